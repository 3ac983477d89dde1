#include "ui/control.h"

#include <utility>

#include "core/errors.h"
#include "ui/application.h"
#include "ui/form.h"
#include "win/owned.h"

namespace {

/// Above IDOK and IDCANCEL, which the system sends by itself: Escape must reach no button.
constexpr int kFirstId = 100;

/// Each control is a group of its own, or the arrow keys would lead the focus to labels and panels.
constexpr DWORD kControlStyle = WS_CHILD | WS_GROUP;

HWND Created(HWND window) {
  if (!window) throw Exception("Unable to create a window");
  return window;
}

}  // namespace

void TControl::Create(TContainer& parent, const TBounds& bounds, const std::string& caption) {
  FForm = parent.FForm;
  FParent = &parent;
  FBounds = bounds;
  FId = kFirstId + static_cast<int>(parent.FControls.size());
  FText = caption;
  parent.FControls.push_back(this);
  if (!parent.FDeferring) FHandle = CreateHandle();
}

HWND TControl::CreateNative(const char* windowClass, DWORD style, const RECT& area,
                            DWORD extendedStyle) const {
  HWND window = Created(CreateWindowExA(
      WS_EX_NOPARENTNOTIFY | extendedStyle, windowClass, "", kControlStyle | WS_VISIBLE | style,
      area.left, area.top, area.right - area.left, area.bottom - area.top, FParent->Handle(),
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(FId)), GetModuleHandleA(nullptr), nullptr));
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(FForm->Font()), FALSE);
  // Not given at the creation, which takes a text that begins with 0xFF for a resource's number.
  if (!FText.empty()) SetWindowTextA(window, FText.c_str());
  return window;
}

std::string TControl::Text() const {
  if (!FHandle) return FText;
  std::string text(GetWindowTextLengthA(FHandle) + 1, '\0');
  text.resize(GetWindowTextA(FHandle, text.data(), static_cast<int>(text.size())));
  return text;
}

void TControl::SetText(const std::string& text) {
  if (FHandle) {
    SetWindowTextA(FHandle, text.c_str());
  } else {
    FText = text;
  }
}

SIZE TControl::TextSize() const {
  const std::string text = Text();
  const TOwned<HDC> context(CreateCompatibleDC(nullptr));
  SelectObject(context.get(), FForm->Font());
  SIZE size{};
  GetTextExtentPoint32A(context.get(), text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

RECT TControl::ScaledBounds() const {
  return {FForm->Scaled(FBounds.Left), FForm->Scaled(FBounds.Top),
          FForm->Scaled(FBounds.Left + FBounds.Width), FForm->Scaled(FBounds.Top + FBounds.Height)};
}

void TControl::MoveTo(HWND window, const RECT& area) {
  MoveWindow(window, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

HWND TContainer::CreateDialogWindow(HWND parent, DWORD style, DWORD extendedStyle) {
  struct alignas(DWORD) {
    DLGTEMPLATE Header;
    WORD NoMenuClassOrTitle[3];
  } empty{};
  empty.Header.style = parent ? kControlStyle | style : style;
  empty.Header.dwExtendedStyle = extendedStyle;
  HWND window = Created(CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &empty.Header, parent,
                                                   DialogProcedure, 0));
  SetWindowTextA(window, Text().c_str());
  SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
  return window;
}

INT_PTR CALLBACK TContainer::DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  auto* container = reinterpret_cast<TContainer*>(GetWindowLongPtrA(window, DWLP_USER));
  if (!container) return FALSE;
  bool handled = true;  // A message whose handler raised must not get the default treatment too.
  container->Form().Application().ReportErrors(
      [&] { handled = container->HandleMessage(message, wParam, lParam); });
  return handled;
}

bool TContainer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (TControl* control = ControlWithId(LOWORD(wParam))) control->Command(HIWORD(wParam));
      return true;
    case WM_NOTIFY: {
      const auto& notification = *reinterpret_cast<const NMHDR*>(lParam);
      TControl* control = ControlWithId(notification.idFrom);
      SetWindowLongPtrA(Handle(), DWLP_MSGRESULT, control ? control->Notify(notification) : 0);
      return true;
    }
    case WM_DRAWITEM:
      if (TControl* control = ControlWithId(wParam)) {
        control->Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      }
      return true;
    case WM_CLOSE: CloseRequested(); return true;
    default: return false;
  }
}

TControl* TContainer::ControlWithId(UINT_PTR id) const {
  const UINT_PTR index = id - kFirstId;
  return index < FControls.size() ? FControls[index] : nullptr;
}

void TContainer::CreateDeferredControls() {
  if (!std::exchange(FDeferring, false)) return;
  for (TControl* control : FControls) control->FHandle = control->CreateHandle();
}

void TContainer::Detach() {
  SetWindowLongPtrA(Handle(), DWLP_USER, 0);
}
