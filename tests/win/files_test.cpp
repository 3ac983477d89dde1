/*
 * Tests reading and writing through SystemDisk and WriteTextFile on real files. Each test starts
 * with a new sandbox holding the file "old", acts through the code under test, and judges the
 * result with Slurp and Names, which do not depend on that code. Links, permissions and size
 * limits are set up through the sandbox's Shell, so those tests need Wine.
 */
#include "win/files.h"

#include "support/raises.h"
#include "support/sandbox.h"

namespace {

using testing::ElementsAre;

class Files : public testing::Test {
 protected:
  Files() { Spill(Old, "old content"); }

  /// More than under-wine lets a file hold.
  static std::string TooMuch() { return std::string(17 << 20, 'x'); }

  // Must stay above Old, whose path is made from it.
  TSandbox Sandbox;
  const std::string Old = Sandbox / "old";
};

TEST_F(Files, TheDiskReadsFilesOnlyAndSharesNone) {
  EXPECT_EQ(SystemDisk().Read(Old), "old content");
  EXPECT_EQ(SystemDisk().Read(Sandbox / "missing"), std::nullopt);
  EXPECT_EQ(SystemDisk().Read(Sandbox.Folder()), std::nullopt);
  // The holder lets others read, so the refusal comes from the disk itself asking for the file
  // without sharing. The handle is named to keep it open until the test ends.
  const auto held = HoldOpen(Old);
  EXPECT_THAT([&] { SystemDisk().Read(Old); },
              Raises<EFOpenError>("Unable to open file \"" + Old + '"'));
}

TEST_F(Files, TheDiskCreatesLengthensAndShortensAFile) {
  // The lengths are 3, 13 and 5, so a tail left over from the longer text would show in the last
  // round. The line break must stay a single byte.
  for (const char* content : {"a\nb", "a longer text", "short"}) {
    SystemDisk().Write(Sandbox / "fresh", content);
    EXPECT_EQ(Slurp(Sandbox / "fresh"), content);
  }
  EXPECT_THAT(Sandbox.Names(), ElementsAre("fresh", "old"));
}

TEST_F(Files, AWrittenFileStaysTheSameFileUnderAllItsNames) {
  Sandbox.Shell("ln old hard && ln -s old symbolic");
  for (const char* written : {"symbolic", "hard", "old"}) {
    // Putting a new file in place of the old one would cut a link, and the other names would still
    // show the earlier content.
    SystemDisk().Write(Sandbox / written, written);
    for (const char* name : {"symbolic", "hard", "old"}) EXPECT_EQ(Slurp(Sandbox / name), written);
  }
}

TEST_F(Files, AnExistingFileNeedsNoWriteAccessToItsFolder) {
  Sandbox.Shell("chmod a-w .");
  EXPECT_THROW(SystemDisk().Write(Sandbox / "fresh", "new"), EFCreateError);
  EXPECT_NO_THROW(SystemDisk().Write(Old, "new"));
  // Write access must come back, or the sandbox could not delete its files.
  Sandbox.Shell("chmod u+w .");
  EXPECT_EQ(Slurp(Old), "new");
}

TEST_F(Files, AWriteThatFailsPartWayLosesNothingAndLeavesNothing) {
  // A file that is too large already needs no room, and fails while its bytes are overwritten.
  Sandbox.Shell("touch empty && cp old large && ln -s absent link");
  // 18 MiB is more than the 17 MiB written later, so overwriting needs no more room. The limit is
  // lifted for this one command.
  Sandbox.Shell("prlimit --fsize=unlimited truncate --size=18M large");
  const std::string large = Slurp(Sandbox / "large");
  for (const char* name : {"old", "empty", "large", "link", "fresh"}) {
    EXPECT_THAT([&] { SystemDisk().Write(Sandbox / name, TooMuch()); }, Raises("Disk Full"))
        << name;
  }
  EXPECT_EQ(Slurp(Old), "old content");
  EXPECT_EQ(Slurp(Sandbox / "empty"), "");
  EXPECT_TRUE(Slurp(Sandbox / "large") == large);
  // The rm fails if the link itself is gone, and Shell then raises. The names that remain show
  // that neither "absent" nor "fresh" was left behind.
  Sandbox.Shell("rm link");
  EXPECT_THAT(Sandbox.Names(), ElementsAre("empty", "large", "old"));

  SystemDisk().Write(Old, "new");
  EXPECT_EQ(Slurp(Old), "new");
}

TEST_F(Files, WhatCannotBeCreatedIsReportedAndLeftAlone) {
  Spill(Sandbox / "held", "held");
  const auto held = HoldOpen(Sandbox / "held");
  SetReadOnly(Old, true);
  CreateDirectoryA((Sandbox / "folder").c_str(), nullptr);
  // The messages are those of WriteTextFile, which tells the causes apart, while the disk gives
  // one message for them all. 123 is the Windows error for an invalid name.
  const std::pair<const char*, const char*> cases[] = {
      {"old", "Access denied"},
      {"held", "Access denied"},
      {"folder", "Access denied"},
      {"missing\\a", "Invalid filename"},
      {"a?", "Unknown Run-Time error : 123"},
  };
  for (const auto& [name, textFileMessage] : cases) {
    const std::string path = Sandbox / name;
    EXPECT_THAT([&] { WriteTextFile(path, "new"); }, Raises(textFileMessage)) << name;
    EXPECT_THAT([&] { SystemDisk().Write(path, "new"); },
                Raises<EFCreateError>("Unable to create file \"" + path + '"'));
  }
  EXPECT_EQ(Slurp(Old), "old content");
  EXPECT_THAT(Sandbox.Names(), ElementsAre("folder", "held", "old"));
}

TEST_F(Files, ATextFileCanBeWrittenAgainAfterAFullDisk) {
  EXPECT_THAT([&] { WriteTextFile(Old, TooMuch()); }, Raises<EInOutError>("Disk Full"));
  // A handle left open by the failed write could block this one.
  WriteTextFile(Old, "");
  EXPECT_EQ(Slurp(Old), "");
}

}  // namespace
