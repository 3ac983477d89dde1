/*
 * Checks LoadPicture against samples in many formats that share one design, a square of four
 * quarters. Each test takes bytes from SamplePicture, alters them or the file name where needed,
 * and hands them to Load, which writes the file and reads it back. QuartersOf reduces a loaded
 * picture to four pixels for comparison, while bad input must raise EInvalidPicture.
 */
#include "win/pictures.h"

#include <gtest/gtest.h>

#include <array>

#include "core/errors.h"
#include "support/sandbox.h"

namespace {

using TQuarters = std::array<TPixel, 4>;

constexpr TQuarters kSolid = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
// The last quarter is transparent in the samples, so it shows the grey that QuartersOf passes as
// background.
constexpr TQuarters kClear = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF808080};
constexpr TQuarters kMono = {0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};

const struct {
  const char* Name;
  TQuarters Quarters;
  int Side = 48;
} kSamples[] = {
    {"solid24.bmp", kSolid},       {"solid4.bmp", kSolid},     {"solid-rle.bmp", kSolid},
    {"solid-os2.bmp", kSolid},     {"clear.bmp", kClear},      {"mono.bmp", kMono},
    {"solid.png", kSolid},         {"solid16.png", kSolid},    {"clear.png", kClear},
    {"clear8.png", kClear},        {"solid.xpm", kSolid},      {"clear.xpm", kClear},
    {"clear-alpha.ico", kClear},   {"clear-mask.ico", kClear}, {"clear-png.ico", kClear, 256},
    {"clear-several.ico", kClear}, {"solid.ppm", kSolid},      {"solid16.ppm", kSolid},
    {"solid-plain.ppm", kSolid},   {"mono.pbm", kMono},        {"mono-plain.pbm", kMono},
    {"mono16.pgm", kMono},         {"mono-plain.pgm", kMono},
};

/// The four pixels around the middle, on grey.
TQuarters QuartersOf(const TPicture& picture) {
  // With an even side such as 48, a 2 by 2 view straddles the centre and takes one pixel from each
  // quarter.
  const std::vector<TPixel> middle = CentredView(picture, 2, 2, 0xFF808080).Pixels;
  return {middle[0], middle[1], middle[2], middle[3]};
}

class Pictures : public testing::Test {
 protected:
  TPicture Load(const std::string& name, const std::string& content) {
    Spill(Sandbox / name, content);
    // Needs a name, as an unnamed temporary would be destroyed before LoadPicture runs.
    const auto held = HoldOpen(Sandbox / name);  // Another reader is no obstacle.
    return LoadPicture(Sandbox / name);
  }

  TSandbox Sandbox;
};

TEST_F(Pictures, LoadAsAnotherProgramWroteThem) {
  for (const auto& [name, quarters, side] : kSamples) {
    SCOPED_TRACE(name);
    TPicture picture;
    EXPECT_NO_THROW(picture = Load(name, SamplePicture(name)));
    EXPECT_EQ(picture.Width, side);
    EXPECT_EQ(picture.Height, side);
    EXPECT_EQ(QuartersOf(picture), quarters);
  }
}

TEST_F(Pictures, AnIconWithAnUnusedAlphaChannelFollowsItsMask) {
  std::string icon = SamplePicture("clear-alpha.ico");
  // The icon header takes 6 bytes, its directory entry 16 and the bitmap header 40.
  constexpr std::size_t kPixelsAt = 62;
  for (std::size_t pixel = 0; pixel < 48 * 48; ++pixel) icon[kPixelsAt + 4 * pixel + 3] = 0;
  EXPECT_EQ(QuartersOf(Load("a.ico", icon)), kClear);
}

TEST_F(Pictures, FailWhenCutOff) {
  for (const auto& sample : kSamples) {
    const std::string whole = SamplePicture(sample.Name);
    // Samples must exceed 20 bytes, because substr clamps its length and a shorter one would be
    // loaded whole.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{20}, whole.size() / 2, whole.size() - 8}) {
      EXPECT_THROW(Load(sample.Name, whole.substr(0, size)), EInvalidPicture)
          << sample.Name << " cut to " << size;
    }
  }
}

TEST_F(Pictures, FailWhenTheyClaimAnAbsurdSize) {
  const std::pair<const char*, std::size_t> widthAndHeightAt[] = {
      {"solid24.bmp", 18}, {"solid-rle.bmp", 18}, {"solid.png", 16}, {"clear-alpha.ico", 26}};
  for (const auto& [name, offset] : widthAndHeightAt) {
    // Width and height both become 0x00010100, or 65792. The four bytes read the same in either
    // order, so one patch suits little-endian BMP and big-endian PNG. The count of 8 is needed
    // because the literal starts with a null.
    const std::string content = SamplePicture(name).replace(offset, 8, "\0\1\1\0\0\1\1\0", 8);
    EXPECT_THROW(Load(name, content), EInvalidPicture) << name;
  }
}

TEST_F(Pictures, TheExtensionAdmitsAndTheContentDecides) {
  EXPECT_EQ(QuartersOf(Load("a.ICO", SamplePicture("solid24.bmp"))), kSolid);
  EXPECT_EQ(QuartersOf(Load("a.xpm", SamplePicture("clear-mask.ico"))), kClear);
  EXPECT_EQ(QuartersOf(Load("a.Bmp", SamplePicture("clear.xpm"))), kClear);
  EXPECT_EQ(QuartersOf(Load("a.pbm", SamplePicture("solid.ppm"))), kSolid);
  // The name "ico" has no extension, so even a valid icon is refused under it.
  const std::pair<const char*, const char*> refused[] = {
      {"a.ico", "solid.png"}, {"a.png", "solid24.bmp"}, {"a.png", "solid.jpg"},
      {"a.ppm", "solid.xpm"}, {"a.jpg", "solid.jpg"},   {"ico", "clear-mask.ico"}};
  for (const auto& [name, sample] : refused) {
    EXPECT_THROW(Load(name, SamplePicture(sample)), EInvalidPicture) << name << ' ' << sample;
  }
}

}  // namespace
