#include "ui/form.h"

#include <algorithm>
#include <utility>

#include "ui/application.h"
#include "ui/controls.h"

namespace {

constexpr int kDesignPixelsPerInch = 96;
constexpr DWORD kFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFrameExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_APPWINDOW;

int ScreenPixelsPerInch() {
  const TOwned<HDC> screen(CreateCompatibleDC(nullptr));
  return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

/// The system's eight-point dialog font: the one whose text fits the layout's fixed sizes.
TOwned<HFONT> DialogFont(int pixelsPerInch) {
  const LOGFONTA font{.lfHeight = -MulDiv(8, pixelsPerInch, 72),
                      .lfWeight = FW_NORMAL,
                      .lfCharSet = DEFAULT_CHARSET,
                      .lfFaceName = "MS Shell Dlg 2"};
  return TOwned<HFONT>(CreateFontIndirectA(&font));
}

bool ModifierIsDown() {
  return GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
}

}  // namespace

TForm::TForm(TApplication& application)
    : FApplication(application),
      FPixelsPerInch(ScreenPixelsPerInch()),
      FFont(DialogFont(FPixelsPerInch)) {
  FForm = this;
}

TForm::~TForm() {
  Detach();
}

void TForm::CreateForm(const TBounds& bounds, const std::string& caption) {
  FBounds = bounds;
  FText = caption;
  FHandle = CreateHandle();
  RECT frame = ScaledBounds();
  AdjustWindowRectEx(&frame, kFrameStyle, FALSE, kFrameExtendedStyle);
  OffsetRect(&frame, bounds.Left - frame.left, bounds.Top - frame.top);
  MoveTo(Handle(), frame);
}

HWND TForm::CreateHandle() {
  FWindow.reset(CreateDialogWindow(nullptr, kFrameStyle, kFrameExtendedStyle));
  return FWindow.get();
}

int TForm::Scaled(int pixels) const {
  return MulDiv(pixels, FPixelsPerInch, kDesignPixelsPerInch);
}

void TForm::Show() {
  if (OnShow) OnShow();
  ShowWindow(Handle(), SW_SHOW);
  if (ActiveControl) SetFocus(ActiveControl->Handle());
}

void TForm::Close() {
  if (OnClose) OnClose();
  FApplication.Terminate();
}

void TForm::CloseRequested() {
  if (TakesInput()) Close();
}

bool TForm::TakesInput() const {
  return IsWindowEnabled(Handle()) && !FApplication.Terminated();
}

bool TForm::HandleKeyboard(MSG& message) {
  const bool isKey = message.message == WM_KEYDOWN || message.message == WM_KEYUP;
  if (isKey && message.wParam == VK_RETURN && GetAncestor(message.hwnd, GA_ROOT) == Handle()) {
    HandleEnter(message);
    return true;
  }
  return IsDialogMessageW(Handle(), &message);
}

// Enter acts on its release, and only if the press was ours too: the key that dismisses a box
// comes up, and may repeat, after the form has the focus again.
void TForm::HandleEnter(const MSG& message) {
  if (message.message == WM_KEYDOWN) {
    if ((HIWORD(message.lParam) & KF_REPEAT) == 0) FEnterPressed = !ModifierIsDown();
    return;
  }
  if (!std::exchange(FEnterPressed, false) || ModifierIsDown()) return;
  const auto focused = std::ranges::find(FButtons, message.hwnd, &TButton::Handle);
  TButton* const button = focused != FButtons.end() ? *focused : FDefaultButton;
  if (button) button->Click();
}
