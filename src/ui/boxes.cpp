#include "ui/boxes.h"

#include "win/owned.h"

namespace {

/// The system's captions follow its language and have no access key; only a hook can reach them.
LRESULT CALLBACK CaptionButtons(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND box = reinterpret_cast<HWND>(wParam);
    // Windows gives a lone OK button the identifier of Cancel, so that Escape works.
    const bool hasOk = SetDlgItemTextA(box, IDOK, "&OK");
    SetDlgItemTextA(box, IDCANCEL, hasOk ? "Cancel" : "&OK");
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

int ShowBox(HWND owner, const std::string& title, const std::string& text, UINT style) {
  const TOwned<HHOOK> hook(
      SetWindowsHookExA(WH_CBT, CaptionButtons, nullptr, GetCurrentThreadId()));
  return MessageBoxA(owner, text.c_str(), title.c_str(), style | MB_SETFOREGROUND);
}

}  // namespace

void ShowMessageBox(HWND owner, const std::string& title, const std::string& text) {
  ShowBox(owner, title, text, MB_OK | MB_ICONINFORMATION);
}

bool ShowErrorBox(HWND owner, const std::string& title, const std::string& text) {
  return ShowBox(owner, title, text, MB_OKCANCEL | MB_ICONERROR) == IDOK;
}
