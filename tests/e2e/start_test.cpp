// The start, its three checks, and the ways in which the program ends.

#include "e2e/fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Start : public TToolTest {
 protected:
  /// After a failed check the dialog is as it was designed, without "OK", and touches no file.
  void ExpectLimited(const std::string& message, const std::string& project) {
    // Answering the box also returns its text, so one call checks the message and clears the way
    // to the dialog behind it.
    EXPECT_EQ(AnswerBox("&OK"), message);
    EXPECT_EQ(TextAfter("Project:"), project);
    EXPECT_FALSE(IsWindowEnabled(Control("OK")));
    EXPECT_TRUE(IsWindowEnabled(Control("...")));
    EXPECT_FALSE(IsChecked(kManifestBox));
    EXPECT_EQ(TabCount(), 2);
    EXPECT_THAT(FieldTexts(), ElementsAre("", "", "0", "0", "0", "0", "", "", "0", "0", "", ""));
    Finish("Cancel");
    EXPECT_THAT(Project.Names(), IsEmpty());
  }
};

TEST_F(Start, NeedsATargetFirstOfAll) {
  // The compiler is taken away as well, so two checks would fail. Seeing the message about the
  // target proves that this check comes first.
  Remove(Compilers / "windres.exe");
  Launch("");
  ExpectLimited(
      "This tool must be called from the Orbis IDE with \"$(TargetFile)\" as the first parameter.",
      "<untitled>");
}

TEST_F(Start, NeedsTheCompilerNext) {
  // Compiler and manifest are both missing, and the message about the compiler shows which is
  // checked first.
  Remove(Compilers / "windres.exe");
  Remove(Home / "xp.manifest");
  Launch(QuotedTarget());
  ExpectLimited(
      "Cannot find windres.exe. Please add the Corvane binary files folder to the PATH "
      "environment string.",
      "<untitled>");
}

TEST_F(Start, NeedsTheManifestAsAFile) {
  Remove(Home / "xp.manifest");
  // A folder takes the manifest's name, so a check that merely asks whether the name exists would
  // wrongly pass.
  CreateDirectoryA((Home / "xp.manifest").c_str(), nullptr);
  Launch(QuotedTarget());
  // The project's name is shown by now, whereas a missing compiler still leaves "<untitled>".
  ExpectLimited("Cannot find file xp.manifest.", Target);
}

TEST_F(Start, ADamagedSettingsFileEndsItAndStaysUntouched) {
  const struct {
    std::string Content, Message, Answer;
    DWORD ExitCode;
  } cases[] = {
      {"<SETTINGS/>", "XML file has wrong root element name", "&OK", 217},
      {"<CONFIG>\n", "In " + Rci + R"( (line 2 pos 1): Expected "</", found "")", "Cancel", 0},
  };
  // The copy's name has two dots, and the box is expected under "other.name", so just the last
  // extension is cut off.
  Copy(Program, Home / "other.name.exe");
  for (const auto& [content, message, answer, exitCode] : cases) {
    Spill(Rci, content);
    Tool.emplace(Home / "other.name.exe", QuotedTarget(), Elsewhere.Folder());
    EXPECT_EQ(AnswerBox(answer, "other.name"), ErrorText(message));
    EXPECT_EQ(Tool->ExitCode(), exitCode);
    EXPECT_EQ(Slurp(Rci), content);
  }
}

TEST_F(Start, ANewProjectShowsTheDefaultsAndCancelWritesNothing) {
  // Single quotes must work as well as double ones, and a second parameter must not disturb the
  // first.
  Launch('\'' + Target + "' ignored");
  EXPECT_EQ(TextAfter("Project:"), Target);
  EXPECT_FALSE(IsChecked(kIconBox) || IsChecked(kVersionBox));
  EXPECT_TRUE(IsChecked(kManifestBox));
  EXPECT_FALSE(IsWindowEnabled(Control("...")));
  EXPECT_EQ(TabCount(), 1);
  Toggle(kVersionBox);
  EXPECT_THAT(FieldTexts(), ElementsAre("", "demo.exe", "0", "0", "0", "0", "", "", "0", "0", "",
                                        "Copyright \xA9"));
  EXPECT_FALSE(IsChecked(kIncrementBox));
  Finish("Cancel");
  EXPECT_THAT(Project.Names(), IsEmpty());
}

TEST_F(Start, ShowsTheStoredValuesEvenWhereTheyAreSwitchedOff) {
  Spill(Elsewhere / "a.ico", SamplePicture("clear-alpha.ico"));
  // The three spellings 'False', 'false' and 'TRUE' check that case does not matter. The manifest
  // box is the telling one, as it would be ticked by default.
  WriteSettings(
      "<MainIcon Enabled='False' Filename='a.ico'/>"
      "<XPManifest Enabled='false'/>"
      "<VersionInfo CompanyName='\x80\x99' OrigFilename='' FVMajor='12345' FVMinor='-5' "
      "FVBuildMajor='abc' FVBuildMinor='4' ProductName='p' FileDescription='d' PVMajor='5' "
      "PVMinor='6' PVExtra='e' Copyright='c' AutoIncrement='TRUE'/>");
  Open();
  EXPECT_EQ(TextAfter("Filename:"), "");
  EXPECT_FALSE(IsChecked(kManifestBox));
  Toggle(kVersionBox);
  // Numbers are forced into range: 12345 becomes 9999, -5 becomes 0, and 'abc' counts as 0. The
  // stored empty OrigFilename stays empty instead of giving way to the target's name.
  EXPECT_THAT(FieldTexts(),
              ElementsAre("\x80\x99", "", "9999", "0", "0", "4", "p", "d", "5", "6", "e", "c"));
  EXPECT_TRUE(IsChecked(kIncrementBox));
}

/// "OK" has been pressed, and the settings file is read-only.
class FailedClose : public TToolTest {
 protected:
  // The file must be read-only before "OK" is pressed. Each test then begins with the first
  // refusal already answered and the dialog still open.
  FailedClose() {
    WriteSettings("");
    SetReadOnly(Rci, true);
    Open();
    Click(Control("OK"));
    ExpectRefusal();
  }

  void ExpectRefusal() {
    EXPECT_EQ(AnswerBox("&OK"), ErrorText("Unable to create file \"" + Rci + '"'));
  }
};

TEST_F(FailedClose, CanBeTriedAgain) {
  // Posted, because the close brings up a box. A sent message would not return until that box is
  // answered, which is this thread's own next step.
  PostMessageA(Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
  ExpectRefusal();
  SetReadOnly(Rci, false);
  // The file can be written again and no box is expected, so this close can be sent and waited
  // for.
  SendMessageA(Dialog(), WM_CLOSE, 0, 0);
  EXPECT_EQ(Tool->ExitCode(), 0U);
  EXPECT_THAT(Slurp(Rci), HasSubstr("<XPManifest Enabled=\"True\"/>"));
  // One start in all means that the two refused attempts did not reach the compiler.
  EXPECT_EQ(CompilerStarts(), 1U);
}

TEST_F(FailedClose, ThroughCancelEndsTheProgramAllTheSame) {
  // After a refused "OK", "Cancel" meets the same refusal, yet the program ends with code 0 and
  // the file keeps the content it had before.
  Click(Control("Cancel"));
  ExpectRefusal();
  EXPECT_EQ(Tool->ExitCode(), 0U);
  EXPECT_EQ(Slurp(Rci), "<CONFIG></CONFIG>");
}

}  // namespace
