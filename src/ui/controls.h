#pragma once

#include "core/picture.h"
#include "core/spin_number.h"
#include "ui/control.h"
#include "ui/form.h"

/// One line of text, as wide as it needs. An "&" in it is shown as such.
class TLabel : public TControl {
 public:
  enum TAlignment { taLeftJustify, taRightJustify };

  /// Set before the label is created. A right-justified label keeps its right edge, and grows to
  /// the left if the caption needs more room.
  TAlignment Alignment = taLeftJustify;

  void SetCaption(const std::string& caption);

 private:
  HWND CreateHandle() override;
  RECT Area() const;
};

class TButton : public TControl {
 public:
  TEvent OnClick;
  TModalResult ModalResult = TModalResult::None;  ///< Given to the form before OnClick.

  void SetEnabled(bool enabled);

  /// Enter clicks this button unless another has the focus.
  void MakeDefault();

  /// Does nothing when the user could not click either.
  void Click();

 private:
  HWND CreateHandle() override;
  void Command(WORD code) override;

  bool FEnabled = true;
};

/// As wide as its caption needs.
class TCheckBox : public TControl {
 public:
  TEvent OnChange;  ///< Once for each change of state, before SetChecked returns.

  bool Checked() const { return FChecked; }
  void SetChecked(bool checked);

 private:
  HWND CreateHandle() override;
  void Command(WORD code) override;

  bool FChecked = false;
};

/// Holds 8-bit text, and shows just that.
class TEdit : public TControl {
 public:
  using TControl::SetText;
  using TControl::Text;

 private:
  HWND CreateHandle() override;
  void Command(WORD code) override;
};

/// A number box with arrows, by the rules of TSpinNumber.
class TSpinEdit : public TControl {
 public:
  std::int32_t Value() const { return FNumber.Value(); }
  void SetValue(std::int32_t value);

 private:
  HWND CreateHandle() override;
  void Command(WORD code) override;
  LRESULT Notify(const NMHDR& notification) override;
  void ShowNumber();

  TSpinNumber FNumber;
};

/// A container with a lowered edge of one pixel, which never takes the focus.
class TPanel : public TContainer {
 private:
  HWND CreateHandle() override;
};

/// Fills its parent, and shows a picture centred, unscaled and transparent.
class TImage : public TControl {
 public:
  void SetPicture(TPicture picture);

 private:
  HWND CreateHandle() override;
  void Draw(const DRAWITEMSTRUCT& item) override;

  TPicture FPicture;
};
