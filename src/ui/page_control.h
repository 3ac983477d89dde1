#pragma once

#include "ui/control.h"

class TPageControl;

class TTabSheet : public TContainer {
 public:
  /// Adds the page, with a visible tab, behind those that the page control has already.
  void CreatePage(TPageControl& pageControl, const std::string& caption);

  void SetTabVisible(bool visible);

 private:
  friend class TPageControl;

  HWND CreateHandle() override;

  TPageControl* FPageControl = nullptr;
  bool FTabVisible = false;
};

/// A row of tabs. Its pages are its siblings, as the system's property sheets have it. They must
/// lie in front of it, so it has to be sent to the back once its parent is complete.
class TPageControl : public TControl {
 public:
  /// The tab order is a ring: last in it, the tabs still come just before their pages.
  void SendToBack();

 private:
  friend class TTabSheet;

  HWND CreateHandle() override;
  LRESULT Notify(const NMHDR& notification) override;

  void InsertTab(TTabSheet& page);
  void RemoveTab(TTabSheet& page);
  void ShowPage(TTabSheet* page);
  int PlaceOf(const TTabSheet& page) const;
  TTabSheet* PageAt(int place) const;
  RECT PageArea() const;

  std::vector<TTabSheet*> FPages;
  TTabSheet* FActivePage = nullptr;
};
