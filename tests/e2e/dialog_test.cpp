// The open dialog: its layout, the keyboard, the icon's preview and "Copy from...".

#include <windows.h>

#include <commctrl.h>
#include <dlgs.h>

#include "e2e/fixture.h"
#include "win/code_page.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// In the client coordinates of the other window.
RECT AreaIn(HWND parent, HWND window) {
  RECT area{};
  GetWindowRect(window, &area);
  // A null source window means screen coordinates, and the rectangle is converted as its two
  // corner points. With a null parent as well the result stays in screen coordinates, which
  // ExpectPixel() relies on.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
  return area;
}

// Names a tab stop by its place within its own parent, so controls on a page count from the page's
// corner and "OK" from the dialog's. Only buttons get their caption added; the text of an edit is
// its content and would change with the test.
std::string Describe(HWND control) {
  const RECT area = AreaIn(GetParent(control), control);
  const std::string place = std::to_string(area.left) + ',' + std::to_string(area.top);
  return ClassOf(control) == "Button" ? TextOf(control) + ' ' + place : place;
}

/// Of the control's text, in the dialog's font at 96 pixels per inch.
LONG TextWidth(HWND control) {
  const LOGFONTA description{.lfHeight = -11, .lfFaceName = "MS Shell Dlg 2"};
  const TOwned<HFONT> font(CreateFontIndirectA(&description));
  // Declared after the font and so destroyed before it, because GDI does not delete a font that is
  // still selected into a context.
  const TOwned<HDC> context(CreateCompatibleDC(nullptr));
  SelectObject(context.get(), font.get());
  const std::string text = TextOf(control);
  SIZE size{};
  GetTextExtentPoint32A(context.get(), text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

class Keyboard : public TToolTest {
 protected:
  // Both boxes start ticked so that the "..." button is enabled and the version page exists, which
  // makes them part of the tab order. The dialog has to be in the foreground to receive simulated
  // keys.
  Keyboard() {
    WriteSettings("<MainIcon Enabled='True'/><VersionInfo Enabled='True'/>");
    Open();
    SetForegroundWindow(Dialog());
  }

  HWND Focus() const {
    // GetFocus() would only see windows of the test's own thread, so the focus is asked of the
    // dialog's thread. The structure's size must be filled in, or the call fails.
    GUITHREADINFO thread{.cbSize = sizeof thread};
    GetGUIThreadInfo(GetWindowThreadProcessId(Dialog(), nullptr), &thread);
    return thread.hwndFocus;
  }

  /// Presses Tab so many times, and tells where that leads. All keys before it are handled by then.
  std::vector<std::string> Tab(int times) const {
    std::vector<std::string> stops;
    while (times-- > 0) {
      HWND before = Focus();
      PressKeys({VK_TAB});
      // Keys are handled asynchronously, so the next one waits until the focus has left the old
      // control. Describing it earlier could report the same stop twice.
      WaitUntil("the focus to move", [&] { return Focus() != before; });
      stops.push_back(Describe(Focus()));
    }
    return stops;
  }
};

TEST_F(Keyboard, TabVisitsEveryControlInItsPlace) {
  EXPECT_EQ(Describe(Focus()), "Program icon 17,17");
  EXPECT_THAT(Tab(6), ElementsAre("... 340,17", "Include XP Manifest 17,146",
                                  "Include Version Information 17,171", "OK 204,351",
                                  "Cancel 297,351", "8,32"));
  // Six tabs have led to the tab control, where the right arrow turns to the version page. The 15
  // stops that follow are its twelve edits, the increment box, "Copy from..." and then "OK" of the
  // dialog.
  PressKeys({VK_RIGHT});
  EXPECT_THAT(Tab(15), ElementsAre("124,15", "124,42", "124,69", "176,69", "228,69", "280,69",
                                   "124,95", "124,121", "124,149", "176,149", "236,149", "124,177",
                                   "Auto-increment build number 124,212", "Copy from... 257,239",
                                   "OK 204,351"));
}

// Each expectation counts the tabs from where the focus was before the arrow key. From "Program
// icon" three tabs lead to "Include Version Information"; had the arrow moved the focus to another
// stop, the count would end elsewhere.
TEST_F(Keyboard, ArrowKeysLeadToNoLabelAndNoPicture) {
  PressKeys({VK_UP});
  EXPECT_EQ(Tab(3).back(), "Include Version Information 17,171");
  PressKeys({VK_DOWN});
  EXPECT_EQ(Tab(1).back(), "OK 204,351");
  PressKeys({VK_LEFT});
  EXPECT_EQ(Tab(1).back(), "Cancel 297,351");
}

TEST_F(Keyboard, ArrowKeysStepANumberAndEnterInAnEditIsOK) {
  Tab(6);
  PressKeys({VK_RIGHT});
  Tab(3);
  // The number starts at 0 and cannot go below it, so the keys give 0, 1, 2, 3 and finally 2.
  for (const BYTE key : {VK_DOWN, VK_UP, VK_UP, VK_UP, VK_DOWN}) PressKeys({key});
  Tab(1);
  for (const BYTE key : {'1', '2', '3', '4', '5'}) PressKeys({key});
  // Typing may exceed the arrows' limit: 12345 is accepted, and the step up then brings it back to
  // 9999.
  PressKeys({VK_UP});
  PressKeys({VK_RETURN});
  EXPECT_EQ(Tool->ExitCode(), 0U);
  EXPECT_THAT(Slurp(Rc), HasSubstr("FILEVERSION 2,9999,0,0"));
}

TEST_F(Keyboard, OnlyAPlainEnterClicksAndItPrefersTheFocusedButton) {
  PressKeys({VK_ESCAPE});
  PressKeys({VK_SHIFT, VK_RETURN});
  PressKeys({VK_CONTROL, VK_RETURN});
  keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);  // As after a box that Enter dismissed.
  // Reaching "Cancel" proves that none of the keys above closed the dialog. The plain Enter that
  // follows must press this button and not "OK", so no script may appear beside the settings.
  EXPECT_EQ(Tab(5).back(), "Cancel 297,351");
  PressKeys({VK_RETURN});
  EXPECT_EQ(Tool->ExitCode(), 0U);
  EXPECT_THAT(Project.Names(), ElementsAre("demo.rci"));
}

TEST_F(Keyboard, EnterDoesNothingWhileOKIsDisabled) {
  // This replaces the program that the constructor opened. Started without a target, it shows a
  // box first, and its new dialog has to be brought to the foreground again.
  Launch("");
  AnswerBox("&OK");
  SetForegroundWindow(Dialog());
  Settle();
  PressKeys({VK_RETURN});
  // The tabs can only arrive if Enter has left the dialog open.
  EXPECT_EQ(Tab(4).back(), "Cancel 297,351");
}

using Layout = TToolTest;

TEST_F(Layout, TheFrameIsFixedAndPathsShowWholeWithTheirAmpersands) {
  // The program runs in the folder Elsewhere, so the relative name in the settings is looked up
  // there.
  Spill(Elsewhere / "a.ico", SamplePicture("clear-alpha.ico"));
  WriteSettings("<MainIcon Enabled='True' Filename='a.ico'/>");
  Open();
  RECT frame{}, client{};
  GetWindowRect(Dialog(), &frame);
  GetClientRect(Dialog(), &client);
  EXPECT_THAT((std::array{frame.left, frame.top, client.right, client.bottom}),
              ElementsAre(292, 149, 400, 381));
  const LONG buttons = WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_SYSMENU;
  // Of these four styles only the system menu may be set, so the window can be closed but neither
  // resized, minimized nor maximized.
  EXPECT_EQ(GetWindowLongA(Dialog(), GWL_STYLE) & buttons, WS_SYSMENU);
  for (const char* label : {"Project:", "Filename:"}) {
    // The path is the sibling that directly follows its label. Without SS_NOPREFIX the ampersand
    // in the project folder's name would turn into an underline, and a client width equal to the
    // text's shows that nothing is cut off.
    HWND path = GetWindow(Control(label), GW_HWNDNEXT);
    EXPECT_TRUE(GetWindowLongA(path, GWL_STYLE) & SS_NOPREFIX);
    EXPECT_EQ(AreaIn(path, path).right, TextWidth(path)) << label;
  }
}

TEST_F(Layout, TheVersionPageHasItsCaptionsAndRoomForFourDigits) {
  Open();
  Toggle(kVersionBox);
  for (const TField number : {kFile1, kFile2, kFile3, kFile4, kProduct1, kProduct2}) {
    Type(Field(number), "8888");
    RECT room{};
    // Windows carries the rectangle across the process boundary for this message, so a pointer
    // into the test's own memory works.
    SendMessageA(Field(number), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
    EXPECT_GT(room.right - room.left, TextWidth(Field(number))) << number;  // The caret too.
  }
  std::vector<std::string> captions;
  // Seven captions serve twelve edits, because the four file numbers share one and so do the three
  // parts of the product version.
  for (HWND label : Descendants(Control("Version Info"), "Static")) {
    captions.push_back(TextOf(label));
  }
  EXPECT_THAT(captions,
              ElementsAre("Company Name:", "Original Filename:", "File Version:", "Product Name:",
                          "File Description:", "Product Version:", "Legal Copyright:"));
}

// Twice the usual 96 pixels per inch has to double everything: the client area of 400 by 381
// becomes 800 by 762, and "OK" moves from 204,351 to 408,702. The value is set before the start,
// since it only reaches programs that start later.
TEST_F(Layout, GrowsWithTheResolution) {
  SetPixelsPerInch(192);
  Open();
  RECT client{};
  GetClientRect(Dialog(), &client);
  const RECT ok = AreaIn(Dialog(), Control("OK"));
  EXPECT_THAT((std::array{client.right, client.bottom, ok.left, ok.top, ok.right, ok.bottom}),
              ElementsAre(800, 762, 408, 702, 558, 752));
}

TEST_F(Layout, EachFileDialogHasItsFilter) {
  const struct {
    int Page;
    const char *Button, *Title, *Description, *Listed;
  } cases[] = {
      {0, "...", kIconDialog, "Icon files (*.ico)", "a.ico"},
      {1, "Copy from...", kCopyDialog, "Resource information files (*.rci)", "demo.rci"},
  };
  WriteSettings("<MainIcon Enabled='True'/><VersionInfo Enabled='True'/>");
  // These lie next to demo.rci as decoys, and each dialog may list just one of the four files. The
  // name a.icon shows that an extension which merely begins with the right letters is not enough.
  for (const char* name : {"a.ico", "a.rc", "a.icon"}) Spill(Project / name, "");
  Open();
  for (const auto& [page, button, title, description, listed] : cases) {
    // For a tab control without button style this also selects the page and notifies the dialog,
    // which TabCtrl_SetCurSel would not do.
    TabCtrl_SetCurFocus(Tabs(), page);
    Click(Control(button));
    HWND chooser = Tool->Window(title);
    EXPECT_EQ(TextOf(GetDlgItem(chooser, cmb1)), description);
    EXPECT_THAT(Tool->ItemsOf(Descendants(chooser, "SysListView32").at(0)), ElementsAre(listed));
    CloseChooser(chooser, IDCANCEL);
  }
}

// Both boxes start unticked, so the first pass switches them on and the second off again. The page
// with the boxes has to stay in view while the other tab comes and goes.
TEST_F(Layout, TheBoxesRuleTheIconButtonAndTheVersionTab) {
  Open();
  for (const bool checked : {true, false}) {
    Toggle(kIconBox);
    Toggle(kVersionBox);
    EXPECT_EQ(IsWindowEnabled(Control("...")), checked);
    EXPECT_EQ(TabCount(), checked ? 2 : 1);
    EXPECT_TRUE(IsWindowVisible(Control(kIconBox)));
  }
}

class Preview : public TToolTest {
 protected:
  Preview() {
    Spill(Project / "logo.ico", SamplePicture("clear-several.ico"));
    Spill(Elsewhere / "large.png", SamplePicture("oversized.png"));
  }

  std::string Pick(const std::string& name) { return ChooseFile("...", kIconDialog, ToWide(name)); }

  /// Waits for the screen to show the colour at this point of the 62 by 62 preview.
  void ExpectPixel(int x, int y, COLORREF colour) {
    // The picture is the last static control on its page, and the null parent gives its place on
    // the screen.
    const RECT preview = AreaIn(nullptr, Descendants(Control("Standard"), "Static").back());
    WaitUntil("the pixel " + std::to_string(x) + ',' + std::to_string(y), [&] {
      // Reading the screen itself checks what was really painted. Painting happens some time after
      // the choice, hence a fresh look on every try.
      const TOwned<HDC> screen(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
      return GetPixel(screen.get(), preview.left + x, preview.top + y) == colour;
    });
  }

  // Shows through wherever the picture is transparent or missing.
  const COLORREF Panel = GetSysColor(COLOR_BTNFACE);
};

TEST_F(Preview, IsCentredUnscaledAndTransparent) {
  WriteSettings("<MainIcon Enabled='True' Filename='large.png'/>");
  Open();
  // A name from the settings is shown as it was stored, while a picked file appears below with its
  // full path.
  EXPECT_EQ(TextAfter("Filename:"), "large.png");
  ExpectPixel(0, 0, RGB(255, 0, 0));
  ExpectPixel(31, 30, RGB(0, 255, 0));
  ExpectPixel(0, 61, RGB(0, 0, 255));

  Pick("logo");
  EXPECT_EQ(TextAfter("Filename:"), Project / "logo.ico");
  // The colours at 7 and 54 fit a picture of 48 pixels in the middle of 62: (62 - 48) / 2 = 7 are
  // left on each side, and 7 + 47 = 54 is its last column.
  ExpectPixel(6, 6, Panel);
  ExpectPixel(7, 7, RGB(255, 0, 0));
  ExpectPixel(54, 7, RGB(0, 255, 0));
  ExpectPixel(40, 40, Panel);
}

TEST_F(Preview, TheFileDialogRemembersItsFolderAndItsName) {
  Open();
  Toggle(kIconBox);
  EXPECT_EQ(Pick(Elsewhere / "large.png"), "");
  // The empty name cancels, so this only reads what the dialog offers and must leave the choice as
  // it was.
  EXPECT_THAT(Pick(""), testing::EndsWith("large.png"));
  EXPECT_EQ(TextAfter("Filename:"), Elsewhere / "large.png");
  Spill(Elsewhere / "second.ico", SamplePicture("clear-mask.ico"));
  // The bare name is found in Elsewhere, so the folder outlasts the cancelled dialog, while the
  // name offered does not.
  EXPECT_EQ(Pick("second"), "");
  EXPECT_EQ(TextAfter("Filename:"), Elsewhere / "second.ico");
}

TEST_F(Preview, ANameThatTheCodePageCannotHoldIsNotTakenForItsLookAlike) {
  // A lossy conversion to the code page would turn the "Č" picked below into "C" and find this
  // file. The earlier choice has to stay instead.
  Spill(Project / "C.ico", SamplePicture("clear-mask.ico"));
  Open();
  Toggle(kIconBox);
  Pick("logo");
  ChooseFile("...", kIconDialog, L"Č.ico");
  EXPECT_EQ(TextAfter("Filename:"), Project / "logo.ico");
}

TEST_F(Preview, AFailedPickSilentlyDropsTheEarlierChoice) {
  Open();
  Toggle(kIconBox);
  Pick("logo");
  ExpectPixel(7, 7, RGB(255, 0, 0));
  Spill(Project / "logo", "a file of exactly the typed name gets no extension");
  // The same typed name now means the new file without extension, which is no picture. No box
  // appears; the path and the preview are simply emptied.
  Pick("logo");
  EXPECT_EQ(TextAfter("Filename:"), "");
  ExpectPixel(7, 7, Panel);
  Finish("OK");
  // The icon stays enabled but without a file name, and the script begins with the manifest,
  // having no icon line.
  EXPECT_THAT(Slurp(Rci), HasSubstr("<MainIcon Enabled=\"True\"/>"));
  EXPECT_THAT(Slurp(Rc), testing::StartsWith("1 24 "));
}

class CopyFrom : public TToolTest {
 protected:
  CopyFrom() {
    Open();
    Toggle(kVersionBox);
    // The same mark in all twelve edits makes any field that a copy leaves alone stand out.
    for (HWND edit : Fields()) Type(edit, "7");
  }

  void Choose(const std::string& name) { ChooseFile("Copy from...", kCopyDialog, ToWide(name)); }
};

TEST_F(CopyFrom, TakesNineValuesAndWritesNothing) {
  const std::string other =
      "<CONFIG><XPManifest Enabled='False'/><VersionInfo Enabled='False' CompanyName='n' "
      "OrigFilename='o' FVMajor='1' FVMinor='20000' FVBuildMajor='3' FVBuildMinor='4' "
      "ProductName='p' FileDescription='d' PVMajor='5' PVMinor='6' PVExtra='e' Copyright='c' "
      "AutoIncrement='True'/></CONFIG>";
  Spill(Project / "other.rci", other);
  Choose("other");
  // The original filename and the last two file numbers keep their 7, and 20000 is cut to 9999.
  // The other file's switches, including its AutoIncrement, are not taken over.
  EXPECT_THAT(FieldTexts(),
              ElementsAre("n", "7", "1", "9999", "7", "7", "p", "d", "5", "6", "e", "c"));
  EXPECT_TRUE(IsChecked(kManifestBox) && IsChecked(kVersionBox) && !IsChecked(kIncrementBox));

  // A file that does not exist counts as one without values, so the same nine fields fall back to
  // their defaults.
  Choose("missing");
  EXPECT_THAT(FieldTexts(),
              ElementsAre("", "7", "0", "0", "7", "7", "", "", "0", "0", "", "Copyright \xA9"));
  Finish("Cancel");
  EXPECT_THAT(Project.Names(), ElementsAre("other.rci"));
  EXPECT_EQ(Slurp(Project / "other.rci"), other);
}

TEST_F(CopyFrom, ANameCountsOnlyIfTheCodePageHoldsItExactly) {
  // In code page 1252 these two bytes are "Š" and "€", the name that is typed in full at the end.
  // The other names contain characters which that page lacks, so they must leave every field at 7.
  Spill(Project / "\x8A\x80.rci", "<CONFIG><VersionInfo CompanyName='n'/></CONFIG>");
  for (const wchar_t* name : {L"日.rci", L"Šťastný Čech.rci"}) {
    ChooseFile("Copy from...", kCopyDialog, name);
    EXPECT_THAT(FieldTexts(), testing::Each("7"));
  }
  ChooseFile("Copy from...", kCopyDialog, L"Š€.rci");
  EXPECT_EQ(TextOf(Field(kCompany)), "n");
}

TEST_F(CopyFrom, ACancelOrADamagedFileChangesNothing) {
  // The empty name cancels the dialog; the damaged file after it is valid XML with the wrong root.
  Choose("");
  Spill(Project / "other.rci", "<Other/>");
  Choose("other.rci");
  EXPECT_EQ(AnswerBox("&OK"), ErrorText("XML file has wrong root element name"));
  EXPECT_THAT(FieldTexts(), testing::Each("7"));
}

}  // namespace
