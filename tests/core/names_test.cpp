#include <gtest/gtest.h>

#include "core/command_line.h"
#include "core/file_names.h"

namespace {

TEST(CommandLine, SplitsIntoArguments) {
  const struct {
    const char* Line;
    std::vector<std::string> Arguments;
  } cases[] = {
      {"", {}},
      {R"("C:\Program Files\folio.exe"  )", {}},
      {" folio \t a\x01\x1F b\r\n", {"a", "b"}},
      {R"(folio C:\My Projects\demo.exe)", {R"(C:\My)", R"(Projects\demo.exe)"}},
      {R"(folio "C:\My Projects\" 'a b')", {R"(C:\My Projects\)", "a b"}},
      {R"(folio "it's" 'say "x"' "a''b")", {"it's", R"(say "x")", "a''b"}},
      {R"(folio a"b c"d "never closed)", {"ab cd", "never closed"}},
      {R"(folio "a"" b" c''d e)", {"a b", "cd", "e"}},
      {R"(folio "" '')", {"", ""}},
      {"folio caf\xE9\xA0x", {"caf\xE9\xA0x"}},
  };
  for (const auto& [line, arguments] : cases) EXPECT_EQ(SplitArguments(line), arguments) << line;
}

TEST(FileNames, ComeApartAtTheLastDelimiterAndTheLastDot) {
  const struct {
    std::string Path, Folder, Name, Extension, Replaced;
  } cases[] = {
      {R"(C:\P\demo.exe)", R"(C:\P\)", "demo.exe", "exe", R"(C:\P\demo.rci)"},
      {R"(C:\My.P\demo)", R"(C:\My.P\)", "demo", "", R"(C:\My.P\demo.rci)"},
      {"a.b/demo.tar.EXE", "a.b/", "demo.tar.EXE", "EXE", "a.b/demo.tar.rci"},
      {"C:demo.", "C:", "demo.", "", "C:demo.rci"},
      {".exe", "", ".exe", "exe", ".rci"},
      {"", "", "", "", ".rci"},
  };
  for (const auto& [path, folder, name, extension, replaced] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(FolderPart(path), folder);
    EXPECT_EQ(NamePart(path), name);
    EXPECT_EQ(ExtensionOf(path), extension);
    EXPECT_EQ(ReplaceExtension(path, ".rci"), replaced);
  }
}

}  // namespace
