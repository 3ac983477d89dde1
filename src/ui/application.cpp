#include "ui/application.h"

#include <commctrl.h>

#include "core/errors.h"
#include "core/file_names.h"
#include "ui/boxes.h"
#include "win/process.h"

namespace {

std::string Title() {
  return ReplaceExtension(NamePart(ExecutablePath()), "");
}

}  // namespace

TApplication::TApplication() {
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&classes);
}

// Messages take the wide calls throughout: the others can garble a typed double-byte letter.
void TApplication::RunMessageLoop() {
  MSG message{};
  while (!FTerminated && GetMessageW(&message, nullptr, 0, 0) > 0) {
    HandleMessage(message);
    if (FMainForm->ModalResult == TModalResult::Cancel) Terminate();
  }
}

void TApplication::HandlePendingMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) HandleMessage(message);
}

void TApplication::HandleMessage(MSG& message) {
  ReportErrors([&] {
    if (FMainForm->HandleKeyboard(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  });
}

void TApplication::Terminate() {
  // Not WM_QUIT, which would also dismiss an error box that is still to come.
  FTerminated = true;
  PostMessageA(nullptr, WM_NULL, 0, 0);  // A sent message runs inside GetMessage: wake that.
}

void TApplication::Inform(const std::string& text) const {
  ShowMessageBox(BoxOwner(), Title(), text);
}

void TApplication::ShowError(const std::string& message) {
  if (ShowErrorBox(BoxOwner(), Title(), ErrorBoxText(message))) return;
  // The handlers that wait below this box on the stack must not go on, so nothing returns.
  RaiseProgramEnd();
  ExitProcess(0);
}

void TApplication::RaiseProgramEnd() {
  try {
    if (FMainForm && FMainForm->OnProgramEnd) FMainForm->OnProgramEnd();
  } catch (const std::exception&) {
    // The program must end all the same.
  }
}

/// A box that a hidden window owns would get no button on the taskbar.
HWND TApplication::BoxOwner() const {
  return FMainForm && IsWindowVisible(FMainForm->Handle()) ? FMainForm->Handle() : nullptr;
}
