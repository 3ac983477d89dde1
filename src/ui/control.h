#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class TContainer;
class TForm;

using TEvent = std::function<void()>;

/// In pixels at 96 to the inch, from the top left corner of the parent's client area.
struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

/// A native window inside a container. The window belongs to its form, and goes with it. On a page
/// that has never been shown it does not exist yet, and the control keeps its state by itself.
class TControl {
 public:
  TControl() = default;
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  /// Controls take their places in the tab order as they are created.
  void Create(TContainer& parent, const TBounds& bounds, const std::string& caption = "");

  HWND Handle() const { return FHandle; }

 protected:
  /// Makes the control's window or windows, and returns the one that is the control.
  virtual HWND CreateHandle() = 0;

  // What the control's window reports to the container. These run where errors are caught.
  virtual void Command(WORD /*code*/) {}
  virtual LRESULT Notify(const NMHDR& /*notification*/) { return 0; }
  virtual void Draw(const DRAWITEMSTRUCT& /*item*/) {}

  HWND CreateNative(const char* windowClass, DWORD style, const RECT& area,
                    DWORD extendedStyle = 0) const;
  std::string Text() const;
  void SetText(const std::string& text);
  SIZE TextSize() const;

  /// The bounds in the screen's own pixels.
  RECT ScaledBounds() const;
  static void MoveTo(HWND window, const RECT& area);

  TContainer& Parent() const { return *FParent; }
  TForm& Form() const { return *FForm; }

 private:
  friend class TContainer;
  friend class TForm;

  TForm* FForm = nullptr;
  TContainer* FParent = nullptr;
  TBounds FBounds;
  int FId = 0;
  std::string FText;  ///< Counts only until there is a window.
  HWND FHandle = nullptr;
};

/// A control that holds others, and hands each what its window reports. It is a dialog to the
/// system, which therefore looks after the focus and the themed background.
class TContainer : public TControl {
 public:
  ~TContainer() override { Detach(); }

 protected:
  HWND CreateDialogWindow(HWND parent, DWORD style, DWORD extendedStyle);

  /// Holds back the windows of the controls that are created from now on, until they are needed.
  void DeferControls() { FDeferring = true; }
  void CreateDeferredControls();

  /// Stops listening to the window, which still sends messages while it is being destroyed.
  void Detach();

  virtual void CloseRequested() {}

 private:
  friend class TControl;

  static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  TControl* ControlWithId(UINT_PTR id) const;

  std::vector<TControl*> FControls;
  bool FDeferring = false;
};
