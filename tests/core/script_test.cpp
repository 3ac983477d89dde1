// The whole script is compared, and compiled, by the tests of the finished program.

#include "core/script.h"

#include "support/raises.h"

namespace {

using testing::HasSubstr;

TEST(Script, HoldsOnlyWhatIsIncluded) {
  EXPECT_EQ(ScriptText({}), "");
  EXPECT_EQ(ScriptText({.IconPath = R"(C:\A~1\b.ico)"}),
            "MAINICON ICON \"C:\\\\A~1\\\\b.ico\"\r\n");
  EXPECT_EQ(ScriptText({.ManifestPath = "x y"}), "1 24 \"x y\"\r\n");

  const std::string version = ScriptText({.Version = TVersionInfo{}});
  EXPECT_TRUE(version.starts_with("1 VERSIONINFO\r\nFILEVERSION 0,0,0,0\r\n"));
  EXPECT_THAT(version, HasSubstr("\"ProductVersion\", \"0.0 \"\r\n"));
}

TEST(Script, EscapesWhatTheCompilerWouldMisread) {
  const std::pair<const char*, std::string> cases[] = {
      {R"(a "b")", R"(a ""b"")"},
      {R"(C:\temp\)", R"(C:\\temp\\)"},
      {"1\r\n2\t\x1A\x7F", R"(1\015\0122\011\032\177)"},
      {"\x80\xA9\xFF '&%", "\x80\xA9\xFF '&%"},
  };
  for (const auto& [text, escaped] : cases) {
    EXPECT_THAT(ScriptText({.Version = TVersionInfo{.CompanyName = text}}),
                HasSubstr("\"CompanyName\", \"" + escaped + "\"\r\n"));
  }
}

TEST(Script, VersionNumbersMustFitSixteenBits) {
  EXPECT_NO_THROW(CheckVersionNumbers({{0, 65535, 12345, 1}, {65535, 0}}));
  EXPECT_THAT(
      [] {
        CheckVersionNumbers({{0, 0, 0, 65536}});
      },
      Raises("Version number 65536 is out of range"));
  EXPECT_THAT(
      [] {
        CheckVersionNumbers({{}, {0, -1}});
      },
      Raises("Version number -1 is out of range"));
}

TEST(Errors, EachSystemErrorHasItsMessage) {
  const std::string unknown = "Unknown Run-Time error : ";
  const std::pair<std::uint32_t, std::string> cases[] = {
      {2, "File not found"}, {3, "Invalid filename"},  {4, "Too many open files"},
      {5, "Access denied"},  {32, "Access denied"},    {6, unknown + "006"},
      {18, unknown + "018"}, {19, unknown + "150"},    {31, unknown + "162"},
      {33, unknown + "033"}, {1224, unknown + "1224"},
  };
  for (const auto& one : cases) {
    EXPECT_THAT([&] { RaiseCreateFailure(one.first); }, Raises(one.second));
  }
}

TEST(Errors, TheBoxAddsAFullStopOnlyWhereOneIsMissing) {
  EXPECT_TRUE(ErrorBoxText("Disk Full").starts_with("Disk Full.\r\rPress"));
  EXPECT_TRUE(ErrorBoxText("Done.").starts_with("Done.\r\rPress"));
  EXPECT_TRUE(ErrorBoxText("").starts_with("\r\rPress"));
}

}  // namespace
