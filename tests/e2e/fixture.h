#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "support/sandbox.h"
#include "support/tool.h"

/// The edits of the "Version Info" page, in tab order.
enum TField {
  kCompany,
  kOriginalName,
  kFile1,
  kFile2,
  kFile3,
  kFile4,
  kProduct,
  kDescription,
  kProduct1,
  kProduct2,
  kExtra,
  kCopyright,
};

inline constexpr const char* kIconBox = "Program icon";
inline constexpr const char* kManifestBox = "Include XP Manifest";
inline constexpr const char* kVersionBox = "Include Version Information";
inline constexpr const char* kIncrementBox = "Auto-increment build number";
inline constexpr const char* kIconDialog = "Select icon file";
inline constexpr const char* kCopyDialog = "Copy version information from";

/// The finished program, installed in a folder of its own, with a project to work on. The
/// compiler on the search path is at first one that only records how it was started.
class TToolTest : public testing::Test {
 protected:
  TToolTest();
  ~TToolTest() override;

  void UseRealCompiler();
  /// The screen's resolution for the programs that start from now on.
  static void SetPixelsPerInch(DWORD pixels);
  void WriteSettings(const std::string& sections);

  /// Starts the program, in the folder Elsewhere, without waiting for anything.
  void Launch(const std::string& arguments);
  std::string QuotedTarget() const { return '"' + Target + '"'; }

  /// Starts it on the project and waits for the dialog.
  void Open();

  HWND Dialog() const { return Tool->Window("Parchment"); }
  HWND Control(const std::string& caption) const { return ChildWithText(Dialog(), caption); }
  HWND Field(TField field) const { return Fields().at(field); }
  HWND Tabs() const { return Descendants(Dialog(), "SysTabControl32").at(0); }
  std::vector<std::string> FieldTexts() const;
  std::string TextAfter(const std::string& label) const;
  bool IsChecked(const std::string& caption) const;
  int TabCount() const;

  void Toggle(const std::string& caption) const;
  /// Turns to the "Version Info" page, and returns its edits.
  std::vector<HWND> Fields() const;

  /// Clicks the button, and waits for the program to end with code 0.
  void Finish(const std::string& button) const;

  /// Waits for a message box, presses one of its buttons, and returns its text.
  std::string AnswerBox(const std::string& button, const std::string& title = "folio") const;
  static std::string ErrorText(const std::string& message);

  /// Clicks the button and confirms the name in its file dialog, or cancels that for an empty
  /// name. Returns what the name box held at first.
  std::string ChooseFile(const std::string& button, const std::string& title,
                         const std::wstring& name) const;
  void CloseChooser(HWND chooser, int button) const;

  /// Waits until the dialog has handled all that was posted to it so far.
  void Settle() const;

  static std::size_t CompilerStarts() { return ProcessesNamed("windres.exe").size(); }

  TSandbox Home{"Tool files "};
  TSandbox Compilers;
  TSandbox Elsewhere;
  TSandbox Project{"R&D caf\xE9 "};
  const std::string Program = Home / "folio.exe";
  const std::string Target = Project / "demo.exe";
  const std::string Rci = Project / "demo.rci";
  const std::string Rc = Project / "demo.rc";
  const std::string Res = Project / "demo.res";
  std::optional<TTool> Tool;

 private:
  TOwned<HANDLE> FKeepsCompilersWaiting{CreateMutexA(nullptr, TRUE, "folio test")};
};
