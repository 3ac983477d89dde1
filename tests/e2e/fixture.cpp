/*
 * Sets up a fresh installation of the program for each test and drives its dialog from outside by
 * window messages. The constructor prepares files, search path and registry; Launch() or Open()
 * then starts the program, and the helpers find controls by caption or class. Clicks and posted
 * messages are handled asynchronously, so helpers that change something wait for a visible effect
 * or call Settle() before they return.
 */
#include "e2e/fixture.h"

#include <commctrl.h>
#include <dlgs.h>
#include <shlwapi.h>

TToolTest::TToolTest() {
  Copy(InBuild("folio.exe"), Program);
  Copy(InBuild("xp.manifest"), Home / "xp.manifest");
  Copy(InBuild("tests/recording_compiler.exe"), Compilers / "windres.exe");
  // Programs started later inherit this path, so the only windres.exe they find on it is the
  // recording one.
  SetEnvironmentVariableA("PATH", Compilers.Folder().c_str());
  // The file dialog remembers each program's last folder, and opens there if it is given none.
  SHDeleteKeyA(HKEY_CURRENT_USER, R"(Software\Microsoft\Windows\CurrentVersion\Explorer\ComDlg32)");
  SetPixelsPerInch(96);
}

TToolTest::~TToolTest() {
  // The program goes first, then the compilers it left behind are released and ended. Waiting for
  // each matters because the sandboxes are destroyed right after this body, and a running
  // program's file cannot be deleted.
  Tool.reset();
  SetPixelsPerInch(96);
  ReleaseMutex(FKeepsCompilersWaiting.get());
  for (const DWORD id : ProcessesNamed("windres.exe")) {
    const TOwned<HANDLE> compiler(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id));
    TerminateProcess(compiler.get(), 1);
    WaitForSingleObject(compiler.get(), INFINITE);
  }
}

void TToolTest::UseRealCompiler() {
  SetEnvironmentVariableA("PATH", InSources("scripts/bridge").c_str());
}

void TToolTest::SetPixelsPerInch(DWORD pixels) {
  SHSetValueA(HKEY_CURRENT_USER, R"(Control Panel\Desktop)", "LogPixels", REG_DWORD, &pixels,
              sizeof pixels);
}

void TToolTest::WriteSettings(const std::string& sections) {
  Spill(Rci, "<CONFIG>" + sections + "</CONFIG>");
}

void TToolTest::Launch(const std::string& arguments) {
  // An earlier program held here is destroyed before the new one starts.
  Tool.emplace(Program, arguments, Elsewhere.Folder());
}

void TToolTest::Open() {
  Launch(QuotedTarget());
  Settle();
}

std::vector<std::string> TToolTest::FieldTexts() const {
  std::vector<std::string> texts;
  for (HWND edit : Fields()) texts.push_back(TextOf(edit));
  return texts;
}

std::string TToolTest::TextAfter(const std::string& label) const {
  return TextOf(GetWindow(Control(label), GW_HWNDNEXT));
}

bool TToolTest::IsChecked(const std::string& caption) const {
  return SendMessageA(Control(caption), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int TToolTest::TabCount() const {
  return TabCtrl_GetItemCount(Tabs());
}

void TToolTest::Toggle(const std::string& caption) const {
  Click(Control(caption));
  Settle();
}

std::vector<HWND> TToolTest::Fields() const {
  // Turning the page is a lasting side effect: a test that needs the first page again has to go
  // back itself.
  TabCtrl_SetCurFocus(Tabs(), 1);
  return Descendants(Dialog(), "Edit");
}

void TToolTest::Finish(const std::string& button) const {
  Click(Control(button));
  EXPECT_EQ(Tool->ExitCode(), 0U);
}

std::string TToolTest::AnswerBox(const std::string& button, const std::string& title) const {
  HWND box = Tool->Window(title);
  // The box's icon can be a static control too, so the text is taken from the last one.
  std::string text = TextOf(Descendants(box, "Static").back());
  Click(ChildWithText(box, button));
  WaitUntil("the box to go", [box] { return !IsWindow(box); });
  return text;
}

std::string TToolTest::ErrorText(const std::string& message) {
  return message +
         ".\r\rPress Ok to ignore and risk data corruption.\rPress Cancel to kill the program.";
}

std::string TToolTest::ChooseFile(const std::string& button, const std::string& title,
                                  const std::wstring& name) const {
  Click(Control(button));
  HWND chooser = Tool->Window(title);
  HWND nameBox = Descendants(GetDlgItem(chooser, cmb13), "Edit").at(0);
  std::string offered = TextOf(nameBox);
  // The wide message lets names through that the code page cannot hold.
  SendMessageW(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
  CloseChooser(chooser, name.empty() ? IDCANCEL : IDOK);
  return offered;
}

void TToolTest::CloseChooser(HWND chooser, int button) const {
  Click(GetDlgItem(chooser, button));
  WaitUntil("the file dialog to go", [chooser] { return !IsWindow(chooser); });
  Settle();
}

void TToolTest::Settle() const {
  // Posted messages keep their order, and this one leaves a mark that the program ignores.
  HWND page = Control("Standard");
  // Kept across calls so that each mark is new; a repeated value could match the previous call's
  // and end the wait too early. Sent messages overtake posted ones, so the query sees the old mark
  // until the queue has been worked off.
  static WORD mark = 1000;
  PostMessageA(page, DM_SETDEFID, ++mark, 0);
  WaitUntil("the dialog to settle",
            [page] { return LOWORD(SendMessageA(page, DM_GETDEFID, 0, 0)) == mark; });
}
