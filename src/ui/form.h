#pragma once

#include "ui/control.h"
#include "win/owned.h"

class TApplication;
class TButton;

enum class TModalResult { None = 0, Ok = 1, Cancel = 2 };

/// The application's one window, in a fixed dialog frame.
class TForm : public TContainer {
 public:
  explicit TForm(TApplication& application);
  ~TForm() override;

  TEvent OnShow;        ///< Before the window first appears.
  TEvent OnClose;       ///< The form stays open when this raises.
  TEvent OnProgramEnd;  ///< However the program ends. An error is dropped: nobody is left to tell.
  TControl* ActiveControl = nullptr;  ///< Has the focus at first.
  TModalResult ModalResult = TModalResult::None;

  void Show();

  /// Raises OnClose, then terminates the application.
  void Close();

  /// False while a box or a file dialog stands over the form, and once it has been closed.
  bool TakesInput() const;

  /// Acts on a message that moves the focus or clicks a button, and says whether it was one.
  bool HandleKeyboard(MSG& message);

  TApplication& Application() const { return FApplication; }
  HFONT Font() const { return FFont.get(); }

  /// From pixels at 96 to the inch to those of the screen.
  int Scaled(int pixels) const;

 protected:
  /// Left and Top place the frame on the screen; Width and Height are the client area's.
  void CreateForm(const TBounds& bounds, const std::string& caption);

 private:
  friend class TButton;

  HWND CreateHandle() override;
  void CloseRequested() override;
  void HandleEnter(const MSG& message);

  TApplication& FApplication;
  int FPixelsPerInch;
  TOwned<HFONT> FFont;
  TOwned<HWND> FWindow;
  std::vector<TButton*> FButtons;
  TButton* FDefaultButton = nullptr;
  bool FEnterPressed = false;
};
