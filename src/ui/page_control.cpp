#include "ui/page_control.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <algorithm>

void TTabSheet::CreatePage(TPageControl& pageControl, const std::string& caption) {
  FPageControl = &pageControl;
  Create(pageControl.Parent(), {}, caption);
  pageControl.FPages.push_back(this);
  SetTabVisible(true);
  MoveTo(Handle(), pageControl.PageArea());
}

HWND TTabSheet::CreateHandle() {
  HWND page = CreateDialogWindow(Parent().Handle(), DS_CONTROL, WS_EX_CONTROLPARENT);
  DeferControls();  // Most runs never show the second page, whose windows slow the start the most.
  EnableThemeDialogTexture(page, ETDT_ENABLETAB);
  return page;
}

void TTabSheet::SetTabVisible(bool visible) {
  if (visible == FTabVisible) return;
  FTabVisible = visible;
  if (visible) {
    FPageControl->InsertTab(*this);
  } else {
    FPageControl->RemoveTab(*this);
  }
}

HWND TPageControl::CreateHandle() {
  return CreateNative(WC_TABCONTROLA, WS_TABSTOP | WS_CLIPSIBLINGS, ScaledBounds());
}

void TPageControl::SendToBack() {
  SetWindowPos(Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT TPageControl::Notify(const NMHDR& notification) {
  if (notification.code == static_cast<UINT>(TCN_SELCHANGE)) {
    ShowPage(PageAt(TabCtrl_GetCurSel(Handle())));
  }
  return 0;
}

void TPageControl::InsertTab(TTabSheet& page) {
  std::string caption = page.Text();
  TCITEMA tab{.mask = TCIF_TEXT, .pszText = caption.data()};
  SendMessageA(Handle(), TCM_INSERTITEMA, PlaceOf(page), reinterpret_cast<LPARAM>(&tab));
  ShowPage(FActivePage ? FActivePage : &page);
}

void TPageControl::RemoveTab(TTabSheet& page) {
  const int place = PlaceOf(page);
  TabCtrl_DeleteItem(Handle(), place);
  ShowPage(FActivePage == &page ? PageAt(std::max(place - 1, 0)) : FActivePage);
}

void TPageControl::ShowPage(TTabSheet* page) {
  if (FActivePage && FActivePage != page) {
    // The system would leave the focus, and so the typing, on a control that is out of sight.
    if (IsChild(FActivePage->Handle(), GetFocus())) SetFocus(Handle());
    ShowWindow(FActivePage->Handle(), SW_HIDE);
  }
  FActivePage = page;
  if (!page) return;
  page->CreateDeferredControls();
  TabCtrl_SetCurSel(Handle(), PlaceOf(*page));
  ShowWindow(page->Handle(), SW_SHOWNA);
}

int TPageControl::PlaceOf(const TTabSheet& page) const {
  return static_cast<int>(std::count_if(FPages.begin(), std::ranges::find(FPages, &page),
                                        [](const TTabSheet* one) { return one->FTabVisible; }));
}

TTabSheet* TPageControl::PageAt(int place) const {
  for (TTabSheet* page : FPages) {
    if (page->FTabVisible && PlaceOf(*page) == place) return page;
  }
  return nullptr;
}

RECT TPageControl::PageArea() const {
  RECT area = ScaledBounds();
  TabCtrl_AdjustRect(Handle(), FALSE, &area);
  return area;
}
