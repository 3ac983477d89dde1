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

  TSandbox Sandbox;
  const std::string Old = Sandbox / "old";
};

TEST_F(Files, TheDiskReadsFilesOnlyAndSharesNone) {
  EXPECT_EQ(SystemDisk().Read(Old), "old content");
  EXPECT_EQ(SystemDisk().Read(Sandbox / "missing"), std::nullopt);
  EXPECT_EQ(SystemDisk().Read(Sandbox.Folder()), std::nullopt);
  const auto held = HoldOpen(Old);
  EXPECT_THAT([&] { SystemDisk().Read(Old); },
              Raises<EFOpenError>("Unable to open file \"" + Old + '"'));
}

TEST_F(Files, TheDiskReplacesAndCreatesWithoutTouchingOtherFiles) {
  Spill(Sandbox / "~0", "somebody's");
  SystemDisk().Write(Old, "new");
  SystemDisk().Write(Sandbox / "fresh", "a\nb");
  EXPECT_EQ(Slurp(Old), "new");
  EXPECT_EQ(Slurp(Sandbox / "fresh"), "a\nb");
  EXPECT_EQ(Slurp(Sandbox / "~0"), "somebody's");
  EXPECT_THAT(Sandbox.Names(), ElementsAre("fresh", "old", "~0"));
}

TEST_F(Files, AWriteThatFailsPartWayLosesNothingAndLeavesNothing) {
  for (const std::string& path : {Old, Sandbox / "fresh"}) {
    EXPECT_THAT([&] { SystemDisk().Write(path, TooMuch()); }, Raises("Disk Full"));
  }
  EXPECT_EQ(Slurp(Old), "old content");
  EXPECT_THAT(Sandbox.Names(), ElementsAre("old"));
}

TEST_F(Files, WhatCannotBeCreatedIsReportedAndLeftAlone) {
  Spill(Sandbox / "held", "held");
  const auto held = HoldOpen(Sandbox / "held");
  SetReadOnly(Old, true);
  CreateDirectoryA((Sandbox / "folder").c_str(), nullptr);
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
  WriteTextFile(Old, "");
  EXPECT_EQ(Slurp(Old), "");
}

}  // namespace
