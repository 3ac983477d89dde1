#include "ui/controls.h"

#include <commctrl.h>

#include <algorithm>

#include "win/code_page.h"

namespace {

constexpr DWORD kEditStyle = WS_TABSTOP | ES_AUTOHSCROLL;

/// The height of a label or a check box that shows this text.
LONG LineHeight(const TForm& form, const SIZE& text) {
  constexpr int kLeast = 14;
  return std::max(text.cy, LONG{form.Scaled(kLeast)});
}

RECT ClientArea(const TControl& control) {
  RECT area{};
  GetClientRect(control.Handle(), &area);
  return area;
}

std::wstring WideText(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return text;
}

}  // namespace

HWND TLabel::CreateHandle() {
  const DWORD style = Alignment == taRightJustify ? SS_RIGHT : SS_LEFTNOWORDWRAP;
  return CreateNative(WC_STATICA, style | SS_NOPREFIX, Area());
}

void TLabel::SetCaption(const std::string& caption) {
  SetText(caption);
  if (Handle()) MoveTo(Handle(), Area());
}

RECT TLabel::Area() const {
  const SIZE text = TextSize();
  RECT area = ScaledBounds();
  area.bottom = area.top + LineHeight(Form(), text);
  if (Alignment == taRightJustify) {
    area.left = std::min(area.left, area.right - text.cx);  // Or its last word would wrap away.
  } else {
    area.right = std::min(area.left + text.cx, ClientArea(Parent()).right);
  }
  return area;
}

HWND TButton::CreateHandle() {
  Form().FButtons.push_back(this);
  return CreateNative(WC_BUTTONA, WS_TABSTOP | BS_PUSHBUTTON | (FEnabled ? 0 : WS_DISABLED),
                      ScaledBounds());
}

void TButton::SetEnabled(bool enabled) {
  FEnabled = enabled;
  if (Handle()) EnableWindow(Handle(), enabled);
}

void TButton::MakeDefault() {
  Form().FDefaultButton = this;
  // For the look alone: the system moves the heavy frame along with the focus, and back here.
  SendMessageA(Form().Handle(), DM_SETDEFID, GetDlgCtrlID(Handle()), 0);
  SendMessageA(Handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void TButton::Click() {
  if (!FEnabled || !Form().TakesInput()) return;
  if (ModalResult != TModalResult::None) Form().ModalResult = ModalResult;
  if (OnClick) OnClick();
}

void TButton::Command(WORD code) {
  if (code == BN_CLICKED) Click();
}

HWND TCheckBox::CreateHandle() {
  constexpr int kBoxAndGap = 20;
  const SIZE text = TextSize();
  RECT area = ScaledBounds();
  area.right = area.left + Form().Scaled(kBoxAndGap) + text.cx;
  area.bottom = area.top + LineHeight(Form(), text);
  HWND box = CreateNative(WC_BUTTONA, WS_TABSTOP | BS_CHECKBOX, area);
  SendMessageA(box, BM_SETCHECK, FChecked, 0);
  return box;
}

void TCheckBox::SetChecked(bool checked) {
  if (checked == FChecked) return;
  FChecked = checked;
  if (Handle()) SendMessageA(Handle(), BM_SETCHECK, checked, 0);
  if (OnChange) OnChange();
}

void TCheckBox::Command(WORD code) {
  if (code == BN_CLICKED) SetChecked(!Checked());
}

HWND TEdit::CreateHandle() {
  HWND edit = CreateNative(WC_EDITA, kEditStyle, ScaledBounds(), WS_EX_CLIENTEDGE);
  SendMessageA(edit, EM_SETLIMITTEXT, 0, 0);  // Lifts the system's own limit.
  return edit;
}

// The system's edit takes any letter, and would go on showing one that Text() cannot give.
void TEdit::Command(WORD code) {
  if (code != EN_CHANGE || !Handle()) return;
  const std::wstring shown = WideText(Handle());
  if (FitsCodePage(shown)) return;
  DWORD caret = 0;
  SendMessageW(Handle(), EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
  const std::size_t newCaret = ToWide(ToAnsi(shown.substr(0, caret))).size();
  SetText(ToAnsi(shown));
  SendMessageW(Handle(), EM_SETSEL, newCaret, static_cast<LPARAM>(newCaret));
  SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
}

HWND TSpinEdit::CreateHandle() {
  ShowNumber();
  HWND edit = CreateNative(WC_EDITA, kEditStyle, ScaledBounds(), WS_EX_CLIENTEDGE);
  SendMessageA(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);  // Room for four digits.
  HWND arrows = CreateNative(UPDOWN_CLASSA, UDS_ALIGNRIGHT | UDS_ARROWKEYS, ScaledBounds());
  SendMessageA(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
  // The arrows only report steps: their own position stays in the middle, clear of both ends.
  SendMessageA(arrows, UDM_SETRANGE32, -TSpinNumber::MaxValue, TSpinNumber::MaxValue);
  return edit;
}

void TSpinEdit::SetValue(std::int32_t value) {
  if (FNumber.SetValue(value)) ShowNumber();
}

void TSpinEdit::Command(WORD code) {
  if (code == EN_CHANGE) FNumber.Type(Text());
}

LRESULT TSpinEdit::Notify(const NMHDR& notification) {
  if (notification.code != static_cast<UINT>(UDN_DELTAPOS)) return 0;
  FNumber.Step(reinterpret_cast<const NMUPDOWN&>(notification).iDelta);
  ShowNumber();
  return TRUE;  // Refuses the change of the arrows' own position.
}

void TSpinEdit::ShowNumber() {
  SetText(std::to_string(Value()));
}

HWND TPanel::CreateHandle() {
  HWND panel = CreateDialogWindow(Parent().Handle(), WS_VISIBLE, WS_EX_STATICEDGE);
  MoveTo(panel, ScaledBounds());
  return panel;
}

HWND TImage::CreateHandle() {
  return CreateNative(WC_STATICA, SS_OWNERDRAW, ClientArea(Parent()));
}

void TImage::SetPicture(TPicture picture) {
  FPicture = std::move(picture);
  if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

void TImage::Draw(const DRAWITEMSTRUCT& item) {
  const COLORREF panel = GetSysColor(COLOR_BTNFACE);
  const TPicture view =
      CentredView(FPicture, item.rcItem.right, item.rcItem.bottom,
                  OpaquePixel(GetRValue(panel), GetGValue(panel), GetBValue(panel)));
  const BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                        .biWidth = view.Width,
                                        .biHeight = -view.Height,  // Negative: from the top down.
                                        .biPlanes = 1,
                                        .biBitCount = 32}};
  SetDIBitsToDevice(item.hDC, 0, 0, view.Width, view.Height, 0, 0, 0, view.Height,
                    view.Pixels.data(), &format, DIB_RGB_COLORS);
}
