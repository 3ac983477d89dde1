// "OK": what it stores and writes, how it starts the compiler, and what becomes of its failures.

#include <windows.h>

#include <commctrl.h>

#include "e2e/fixture.h"
#include "win/files.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OK : public TToolTest {
 protected:
  // With the increment switched on, the build number tells how often "OK" took effect: 42 after
  // one time, 43 after two.
  void OpenAtBuild41() {
    WriteSettings("<VersionInfo Enabled='True' FVBuildMinor='41' AutoIncrement='True'/>");
    Open();
  }

  void ExpectFailure(const std::string& message, const std::string& answer = "&OK") {
    Click(Control("OK"));
    EXPECT_EQ(AnswerBox(answer), ErrorText(message));
    EXPECT_EQ(CompilerStarts(), 0U);
  }

  void ClickAtOnce(const std::string& first, const std::string& second) {
    // The buttons are looked up before the program is paused, so that both clicks are waiting when
    // it resumes and no other step comes between them.
    const std::array buttons = {Control(first), Control(second)};
    Tool->WhilePaused([&] { std::ranges::for_each(buttons, Click); });
  }

  void ExpectCompiledOnceAtBuild(const std::string& number) {
    EXPECT_EQ(Tool->ExitCode(), 0U);
    EXPECT_THAT(Slurp(Rci), HasSubstr("FVBuildMinor=\"" + number + '"'));
    EXPECT_THAT(Slurp(Rc), HasSubstr("FILEVERSION 0,0,0," + number + "\r\n"));
    // This counts running processes, so it relies on the recording compiler still being there
    // after the program has ended.
    EXPECT_EQ(CompilerStarts(), 1U);
  }
};

TEST_F(OK, StartsTheCompilerHiddenAndEndsBeforeIt) {
  Spill(Project / "a.ico", SamplePicture("clear-alpha.ico"));
  Open();
  Toggle(kIconBox);
  ChooseFile("...", kIconDialog, L"a.ico");  // The current folder must come back from this.
  EXPECT_EQ(TextAfter("Filename:"), Project / "a.ico");
  Toggle(kIconBox);
  Finish("OK");
  EXPECT_THAT(Slurp(Rc), testing::StartsWith("1 24 "));  // An unticked icon stays out.
  EXPECT_EQ(CompilerStarts(), 1U);
  // The program does not wait for its compiler, so the record may not exist yet when Finish()
  // returns.
  WaitUntil("the compiler's note", [&] { return FileExists(Compilers / "noted"); });
  EXPECT_EQ(Slurp(Compilers / "started.txt"),
            "hidden in " + Elsewhere.Folder() + " with -i \"" + Rc + "\" -o \"" + Res + '"');
  // The unticked icon also loses its file name in the settings, although one had been chosen.
  EXPECT_EQ(Slurp(Rci),
            "<?xml version=\"1.0\"?>\n<CONFIG>\n  <MainIcon Enabled=\"False\"/>\n"
            "  <XPManifest Enabled=\"True\"/>\n  <VersionInfo Enabled=\"False\"/>\n</CONFIG>\n");
}

TEST_F(OK, LeavesWhatIsSwitchedOffAsItWasStored) {
  WriteSettings(
      "<MainIcon Enabled='True' Filename='gone.ico'/><XPManifest Enabled='False'/>"
      "<VersionInfo Enabled='False' FVBuildMinor='41' AutoIncrement='True'/>");
  // Written with single quotes and without a declaration, so finding the same text afterwards
  // shows that the file was not rewritten at all.
  const std::string stored = Slurp(Rci);
  Spill(Rc, "an earlier script");
  Open();
  Toggle(kVersionBox);
  // Out of range, but neither refused nor stored once the version box is unticked again.
  Type(Field(kFile1), "-5");
  // Field() has turned to the version page, while the box to untick is on the first.
  TabCtrl_SetCurFocus(Tabs(), 0);
  Toggle(kVersionBox);
  Finish("OK");
  EXPECT_EQ(Slurp(Rci), stored);
  // The icon is enabled, but its file was already missing at the start, so it is left out without
  // an error and the old script is emptied.
  EXPECT_EQ(Slurp(Rc), "");
  EXPECT_EQ(CompilerStarts(), 1U);
}

TEST_F(OK, TheIncrementStopsAt9999) {
  OpenAtBuild41();
  Type(Field(kFile4), "9999");
  Click(Control("OK"));
  ExpectCompiledOnceAtBuild("9999");
}

TEST_F(OK, TwoQuickPressesCountOnce) {
  OpenAtBuild41();
  ClickAtOnce("OK", "OK");
  ExpectCompiledOnceAtBuild("42");
}

TEST_F(OK, ACancelQueuedBehindItDoesNotStopIt) {
  // The first click alone has to decide: the build goes from 41 to 42 and is compiled, whatever
  // waits behind it.
  OpenAtBuild41();
  ClickAtOnce("OK", "Cancel");
  ExpectCompiledOnceAtBuild("42");
}

TEST_F(OK, WorksAgainAfterAFailure) {
  Spill(Rc, "an earlier script");
  SetReadOnly(Rc, true);
  OpenAtBuild41();
  ClickAtOnce("OK", "OK");
  EXPECT_EQ(AnswerBox("&OK"), ErrorText("Access denied"));
  // The increment comes before the script is written, so the failed attempt has already used up 42
  // and the next gives 43. One box for two clicks shows that the second was dropped.
  EXPECT_EQ(TextOf(Field(kFile4)), "42");
  EXPECT_EQ(Slurp(Rc), "an earlier script");
  SetReadOnly(Rc, false);
  Click(Control("OK"));
  ExpectCompiledOnceAtBuild("43");
}

TEST_F(OK, EndingFromTheErrorBoxStillWritesWhatWasStored) {
  // A directory of that name makes writing the script fail, after the settings have been stored.
  CreateDirectoryA(Rc.c_str(), nullptr);
  OpenAtBuild41();
  ExpectFailure("Access denied", "Cancel");
  EXPECT_EQ(Tool->ExitCode(), 0U);
  EXPECT_THAT(Slurp(Rci), HasSubstr("FVBuildMinor=\"42\""));
}

TEST_F(OK, RefusesAVersionNumberOutOfRangeBeforeItStoresAnything) {
  OpenAtBuild41();
  const std::string stored = Slurp(Rci);
  Type(Field(kFile2), "-5");
  ExpectFailure("Version number -5 is out of range");
  Type(Field(kFile2), "0");
  Type(Field(kProduct2), "70000");
  ExpectFailure("Version number 70000 is out of range");
  // Neither refusal may count the build up, so the check has to come before the increment.
  EXPECT_EQ(TextOf(Field(kFile4)), "41");
  Finish("Cancel");
  EXPECT_EQ(Slurp(Rci), stored);
  EXPECT_THAT(Project.Names(), ElementsAre("demo.rci"));
}

TEST_F(OK, ReportsAVanishedFileBeforeItTouchesTheScript) {
  Spill(Elsewhere / "a.ico", SamplePicture("clear-alpha.ico"));
  Spill(Rc, "an earlier script");
  WriteSettings("<MainIcon Enabled='True' Filename='a.ico'/>");
  Open();
  // Both files existed when the dialog opened, unlike an icon that is missing from the start. With
  // both gone the icon is the one reported, by the name it has in the settings.
  Remove(Home / "xp.manifest");
  ExpectFailure("Unable to open file \"" + Home / "xp.manifest" + '"');
  Remove(Elsewhere / "a.ico");
  ExpectFailure("Unable to open file \"a.ico\"");
  EXPECT_EQ(Slurp(Rc), "an earlier script");
}

TEST_F(OK, NamesAFileWithoutAShortPathAsItIsHeld) {
  // Wine's short form of "a b" has eight characters, so this path's outgrows its buffer.
  CreateDirectoryA((Elsewhere / "a b").c_str(), nullptr);
  // Each "a b/../" leads back to where it began, so the path still means a.ico. 28 repeats of 7
  // characters make it 201 long, but with 8 characters for each "a b" the short form would need 28
  // * 12 + 5 = 341, more than the 260 of MAX_PATH.
  std::string path = "a.ico";
  while (path.size() < 200) path.insert(0, "a b/../");
  Spill(Elsewhere / "a.ico", SamplePicture("clear-alpha.ico"));
  WriteSettings("<MainIcon Enabled='True' Filename='" + path + "'/>");
  Open();
  Finish("OK");
  EXPECT_THAT(Slurp(Rc), HasSubstr("MAINICON ICON \"" + path + "\"\r\n"));
}

TEST_F(OK, ReportsACompilerThatDoesNotStart) {
  Open();
  Remove(Compilers / "windres.exe");
  ExpectFailure("Unable to start \"" + Compilers / "windres.exe" + '"');
  // The failure leaves the dialog usable, so it can still be closed normally.
  Finish("Cancel");
}

}  // namespace
