// From the dialog to a compiled .res, through the real GNU windres; and the 32-bit program.

#include "e2e/fixture.h"
#include "win/files.h"

namespace {

using testing::HasSubstr;

// Copying the bytes avoids a misaligned read. A value that runs past the end keeps zeros in its
// missing bytes, and an offset beyond the end throws.
template <typename T>
T ReadAt(const std::string& bytes, std::size_t offset) {
  T value{};
  bytes.copy(reinterpret_cast<char*>(&value), sizeof value, offset);
  return value;
}

/// The data of the first resource of this type in a .res file.
std::string Resource(const std::string& res, LPCSTR type) {
  // Each entry starts with the size of its data and the size of its header, followed by its type,
  // whose number is at offset 10.
  for (std::size_t entry = 0; entry < res.size();) {
    const auto size = ReadAt<DWORD>(res, entry);
    const std::size_t data = entry + ReadAt<DWORD>(res, entry + 4);
    if (MAKEINTRESOURCEA(ReadAt<WORD>(res, entry + 10)) == type) return res.substr(data, size);
    // The next entry starts at a multiple of four: data that ends at 37 is followed by an entry at
    // 40.
    entry = (data + size + 3) / 4 * 4;
  }
  throw std::runtime_error("The resource is missing");
}

// The result points into the block, so the block has to outlive it. VersionText() copies the text
// and is free of that.
template <typename T>
const T* VersionValue(const std::string& block, const std::wstring& path) {
  void* value = nullptr;
  UINT size = 0;
  if (!VerQueryValueW(block.data(), path.c_str(), &value, &size)) {
    throw std::runtime_error("The version value is missing");
  }
  return static_cast<const T*>(value);
}

std::wstring VersionText(const std::string& block, const std::wstring& key) {
  // The key joins the language 0x0409 and the code page 0x04E4, the 1033 and 1252 of the script's
  // "Translation" value.
  return VersionValue<wchar_t>(block, L"\\StringFileInfo\\040904E4\\" + key);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text. Otherwise doubling a backslash would find its own
  // result again and never end.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The script holds short paths with doubled backslashes. The check for "~" makes sure that the
// file system really gave a short name, without which the comparison would not test the
// shortening.
std::string InScript(const std::string& path) {
  char shortPath[MAX_PATH] = {};
  GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
  EXPECT_THAT(shortPath, HasSubstr("~"));
  return '"' + Replaced(shortPath, "\\", "\\\\") + '"';
}

class Product : public TToolTest {
 protected:
  Product() {
    // The search path has to change before the program starts, since it is inherited at that
    // moment.
    UseRealCompiler();
    Spill(Icon, SamplePicture("clear-alpha.ico"));
  }

  void Launch32Bit() {
    // Overwrites the program that the base class installed, so this must come before the start.
    Copy(InBuild("../win32/folio.exe"), Program);
    Tool.emplace(TTool::TAs32Bit(), Program, QuotedTarget());
  }

  std::string CompiledResources() {
    // The program ends before its compiler does, so the file can appear later than Finish()
    // returns.
    WaitUntil("the compiled resources", [&] { return FileExists(Res); });
    return Slurp(Res);
  }

  /// Fills in everything for a new project, presses "OK", and checks all three files.
  void WorkThroughANewProject() {
    Toggle(kIconBox);
    ChooseFile("...", kIconDialog, L"demo.ico");
    Toggle(kVersionBox);
    // The ampersand and the quotation marks below are chosen because settings and script escape
    // them differently: the first writes &amp; and &quot;, the second leaves the ampersand alone
    // and doubles the quotation marks.
    Type(Field(kCompany), "Alpha & Beta");
    Type(Field(kFile1), "1");
    Type(Field(kFile2), "2");
    Type(Field(kFile3), "3");
    Type(Field(kFile4), "4");
    Type(Field(kProduct), "Demo");
    Type(Field(kDescription), "The \"demo\" program");
    Type(Field(kProduct1), "6");
    Type(Field(kProduct2), "7");
    Type(Field(kExtra), "beta");
    // With the increment ticked, the 4 typed above is stored and compiled as 5.
    Toggle(kIncrementBox);
    Finish("OK");
    ExpectSettings();
    ExpectScript();
    ExpectResources();
  }

  void ExpectSettings() {
    EXPECT_EQ(Slurp(Rci),
              "<?xml version=\"1.0\"?>\n"
              "<CONFIG>\n"
              "  <MainIcon Enabled=\"True\" Filename=\"" +
                  Replaced(Icon, "&", "&amp;") +
                  "\"/>\n"
                  "  <XPManifest Enabled=\"True\"/>\n"
                  "  <VersionInfo Enabled=\"True\" CompanyName=\"Alpha &amp; Beta\""
                  " OrigFilename=\"demo.exe\" FVMajor=\"1\" FVMinor=\"2\" FVBuildMajor=\"3\""
                  " FVBuildMinor=\"5\" ProductName=\"Demo\""
                  " FileDescription=\"The &quot;demo&quot; program\" PVMajor=\"6\" PVMinor=\"7\""
                  " PVExtra=\"beta\" Copyright=\"Copyright \xA9\" AutoIncrement=\"True\"/>\n"
                  "</CONFIG>\n");
  }

  void ExpectScript() {
    const std::string script =
        "MAINICON ICON " + InScript(Icon) + "\n1 24 " + InScript(Home / "xp.manifest") + R"(
1 VERSIONINFO
FILEVERSION 1,2,3,5
PRODUCTVERSION 6,7,0,0
{
  BLOCK "StringFileInfo"
  {
    BLOCK "040904E4"
    {
      VALUE "CompanyName", "Alpha & Beta"
      VALUE "FileVersion", "1.2.3.5"
      VALUE "FileDescription", "The ""demo"" program"
      VALUE "LegalCopyright", "Copyright @"
      VALUE "OriginalFilename", "demo.exe"
      VALUE "ProductName", "Demo"
      VALUE "ProductVersion", "6.7 beta"
    }
  }
  BLOCK "VarFileInfo"
  {
    VALUE "Translation", 1033, 1252
  }
}
)";
    EXPECT_EQ(Slurp(Rc), Replaced(Replaced(script, "\n", "\r\n"), "@", "\xA9"));
  }

  void ExpectResources() {
    const std::string res = CompiledResources();
    // An .ico file begins with a header of 6 bytes and 16 bytes for each picture, so 22 for a
    // single one. The compiled RT_ICON resource holds the picture data without them.
    constexpr std::size_t kIconDirectorySize = 22;
    EXPECT_EQ(Resource(res, RT_ICON), Slurp(Icon).substr(kIconDirectorySize));
    EXPECT_EQ(Resource(res, RT_MANIFEST), Slurp(InSources("resources/xp.manifest")));

    const std::string version = Resource(res, RT_VERSION);
    const auto* numbers = VersionValue<VS_FIXEDFILEINFO>(version, L"\\");
    // Each value packs two numbers of 16 bits, the first in the high half: 3 and 5 give 0x30005.
    EXPECT_THAT((std::array{numbers->dwFileVersionMS, numbers->dwFileVersionLS,
                            numbers->dwProductVersionMS, numbers->dwProductVersionLS}),
                testing::ElementsAre(0x10002, 0x30005, 0x60007, 0));
    const std::pair<const wchar_t*, const wchar_t*> texts[] = {
        {L"CompanyName", L"Alpha & Beta"},
        {L"FileVersion", L"1.2.3.5"},
        {L"FileDescription", L"The \"demo\" program"},
        {L"LegalCopyright", L"Copyright \u00A9"},
        {L"OriginalFilename", L"demo.exe"},
        {L"ProductName", L"Demo"},
        {L"ProductVersion", L"6.7 beta"},
    };
    for (const auto& [key, text] : texts) EXPECT_EQ(VersionText(version, key), text);
  }

  const std::string Icon = Project / "demo.ico";
};

TEST_F(Product, CompilesANewProject) {
  Open();
  WorkThroughANewProject();
}

// Every text holds something that a script or a preprocessor could misread, such as a backslash
// before the closing quotation mark, a comment's beginning or a line that starts like a directive.
TEST_F(Product, CompilesAwkwardTextsExactly) {
  // The line break and the control characters reach the program through the settings file instead
  // of being typed.
  WriteSettings("<VersionInfo Enabled='True' FileDescription='a\r\n#error\t1\x1A\x7F'/>");
  Open();
  Type(Field(kCompany), R"(C:\temp\)");
  // The three bytes are the euro, trademark and opening quotation marks of code page 1252,
  // compared below as Unicode. The escaped question mark keeps the literal from containing a
  // trigraph.
  Type(Field(kProduct), "\x80\x99\x93 /* WIN32 // ?\?/ %s");
  Type(Field(kCopyright), R"("\""'")");
  Type(Field(kFile3), "12345");
  // The highest value that fits into 16 bits. The limit of 9999 for arrows and increment does not
  // apply to typed numbers.
  Type(Field(kFile4), "65535");
  Finish("OK");
  const std::string version = Resource(CompiledResources(), RT_VERSION);
  EXPECT_EQ(VersionText(version, L"CompanyName"), LR"(C:\temp\)");
  EXPECT_EQ(VersionText(version, L"FileDescription"), L"a\r\n#error\t1\x1A\x7F");
  EXPECT_EQ(VersionText(version, L"ProductName"), L"\u20AC\u2122\u201C /* WIN32 // ?\?/ %s");
  EXPECT_EQ(VersionText(version, L"LegalCopyright"), LR"("\""'")");
  EXPECT_EQ(VersionText(version, L"FileVersion"), L"0.0.12345.65535");
}

TEST_F(Product, The32BitProgramCompilesANewProject) {
  Launch32Bit();
  WorkThroughANewProject();
}

// Exceptions unwind differently in 32-bit code.
TEST_F(Product, The32BitProgramBringsErrorsToTheErrorBox) {
  WriteSettings("<MainIcon Enabled='True' Filename='missing.ico'/>");
  CreateDirectoryA(Rc.c_str(), nullptr);
  Launch32Bit();
  // "OK" returns to the dialog, so the same failure can be provoked again. "Cancel" then ends the
  // program, still with code 0 and with the settings stored.
  for (const char* answer : {"&OK", "Cancel"}) {
    Click(Control("OK"));
    EXPECT_EQ(AnswerBox(answer), ErrorText("Access denied"));
  }
  EXPECT_EQ(Tool->ExitCode(), 0U);
  EXPECT_THAT(Slurp(Rci), HasSubstr("<XPManifest Enabled=\"True\"/>"));
}

}  // namespace
