// What only the program can do to a control. What the user does is tested on the finished dialog.

#include "ui/controls.h"

#include <commctrl.h>
#include <gmock/gmock.h>

#include "support/tool.h"
#include "ui/application.h"
#include "ui/page_control.h"

namespace {

struct TTestForm : TForm {
  explicit TTestForm(TApplication& application) : TForm(application) {
    CreateForm({0, 0, 200, 200}, "Test");
  }
};

class Controls : public testing::Test {
 protected:
  // Declared before Form, which is built with it and must be destroyed first.
  TApplication Application;
  TTestForm Form{Application};
};

TEST_F(Controls, ACheckBoxReportsEachChangeOnceInsideTheWrite) {
  TCheckBox box;
  box.Create(Form, {});
  std::vector<bool> seen;
  box.OnChange = [&] { seen.push_back(box.Checked()); };
  // Of four writes, the first and third repeat the current state, so two reports remain. The
  // handler reads Checked(), so the new state must be in place before OnChange runs.
  for (const bool checked : {false, true, true, false}) box.SetChecked(checked);
  EXPECT_THAT(seen, testing::ElementsAre(true, false));
}

TEST_F(Controls, ASpinEditKeepsTypedTextUntilItsNumberIsChanged) {
  TSpinEdit spin;
  spin.Create(Form, {0, 0, 50, 22});
  spin.SetValue(7);
  Type(spin.Handle(), "");
  // Writing the value it already has must leave the emptied text alone, while Value() still gives
  // 7. A different number does rewrite the text, with 12000 cut to 9999.
  spin.SetValue(7);
  EXPECT_EQ(TextOf(spin.Handle()), "");
  EXPECT_EQ(spin.Value(), 7);
  spin.SetValue(12000);
  EXPECT_EQ(TextOf(spin.Handle()), "9999");
}

TEST_F(Controls, AnEditHoldsEveryByteAndALongTextBeforeAndAfterItsPageIsShown) {
  TPageControl tabs;
  TTabSheet first, second;
  TEdit edit;
  tabs.Create(Form, {0, 0, 200, 200});
  first.CreatePage(tabs, "First");
  second.CreatePage(tabs, "Second");
  edit.Create(second, {0, 0, 50, 22});
  std::string bytes;
  // Zero is left out because it would end the text.
  for (int code = 0xFF; code >= 1; --code) bytes += static_cast<char>(code);
  edit.SetText(bytes);
  EXPECT_EQ(edit.Text(), bytes);
  // Hiding the first page brings up the second, and the edit's window must then hold the bytes set
  // earlier.
  first.SetTabVisible(false);
  EXPECT_EQ(TextOf(edit.Handle()), bytes);
  // A Windows edit takes 32,767 characters by default, so 40,000 pass only if that limit was
  // raised.
  Type(edit.Handle(), std::string(40'000, 'x'));
  EXPECT_EQ(edit.Text().size(), 40'000U);
}

TEST_F(Controls, AnEditShowsAtOnceWhatItWillGiveAndKeepsTheCaretBehindIt) {
  const struct {
    std::wstring Pasted, Shown;
    std::string Text;
  } cases[] = {
      {L"Łódź Привет", L"[Lódz ??????]", "[L\xF3\x64z ??????]"},
      {L"€ Šé", L"[€ Šé]", "[\x80 \x8A\xE9]"},
  };
  TEdit edit;
  edit.Create(Form, {0, 0, 50, 22});
  for (const auto& [pasted, shown, text] : cases) {
    edit.SetText("[]");
    SendMessageW(edit.Handle(), EM_SETSEL, 1, 1);
    SendMessageW(edit.Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
    wchar_t seen[32] = {};
    GetWindowTextW(edit.Handle(), seen, std::size(seen));
    EXPECT_EQ(seen, shown);
    EXPECT_EQ(edit.Text(), text);
    // The text goes between the brackets, so the caret belongs just before the last one: "[€ Šé]"
    // has 6 characters, which gives 5. Equal start and end mean that nothing is selected.
    const auto caret = shown.size() - 1;
    EXPECT_EQ(SendMessageW(edit.Handle(), EM_GETSEL, 0, 0), MAKELRESULT(caret, caret));
  }
}

TEST_F(Controls, HidingTheShownPageShowsItsNeighbour) {
  TPageControl tabs;
  TTabSheet first, second;
  tabs.Create(Form, {0, 0, 200, 200});
  first.CreatePage(tabs, "First");
  second.CreatePage(tabs, "Second");
  // IsWindowVisible is true only if all parents are visible too, so the form has to be shown.
  Form.Show();
  const auto expectShown = [&](const TTabSheet& page, int place, int count) {
    EXPECT_EQ(IsWindowVisible(first.Handle()), &page == &first);
    EXPECT_EQ(IsWindowVisible(second.Handle()), &page == &second);
    EXPECT_EQ(TabCtrl_GetCurSel(tabs.Handle()), place);
    EXPECT_EQ(TabCtrl_GetItemCount(tabs.Handle()), count);
  };
  first.SetTabVisible(false);
  expectShown(second, 0, 1);
  // Bringing the first page back must not take the front from the second, whose place merely moves
  // from 0 to 1.
  first.SetTabVisible(true);
  expectShown(second, 1, 2);
  second.SetTabVisible(false);
  expectShown(first, 0, 1);
}

}  // namespace
