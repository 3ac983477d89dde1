#include <gtest/gtest.h>

#include "core/any_map.h"
#include "core/errors.h"
#include "core/picture_format.h"
#include "core/pixmap.h"

namespace {

using namespace std::string_literals;

constexpr TPixel kBlack = 0xFF000000;
constexpr TPixel kWhite = 0xFFFFFFFF;

TEST(AnyMap, DecodesAllSixVariants) {
  const std::pair<std::string, TPicture> cases[] = {
      {"P1\n# a comment\n2 2\n10#another\n0 1", {2, 2, {kBlack, kWhite, kWhite, kBlack}}},
      {"P4 2 2\n\xBF\x40", {2, 2, {kBlack, kWhite, kWhite, kBlack}}},
      {"P2 3 1 4 0 1 4", {3, 1, {kBlack, 0xFF404040, kWhite}}},
      {"P5 2 1 255#comment\n\n#", {2, 1, {0xFF0A0A0A, 0xFF232323}}},
      {"P3\r\n1 1\r\n1000\r\n1000 0 200\r\n", {1, 1, {0xFFFF0033}}},
      {"P6 1 1 65535\n\xFF\xFF\x80\x00\x00\x7F"s, {1, 1, {0xFFFF8000}}},
  };
  for (const auto& [content, picture] : cases) EXPECT_EQ(DecodeAnyMap(content), picture) << content;
}

TEST(AnyMap, RefusesDamagedFiles) {
  for (const char* content :
       {"", "P0 1 1 1 1", "P7 1 1 1 1", "P1 0 1 ", "P1 1 1 2", "P2 1 1 0 0", "P2 1 1 65536 0",
        "P2 1 1 3 4", "P2 2 1 9 1", "P2 -1 1 9 1", "P5 1 1 255xx", "P5 1 1 256 x",
        "P6 65536 65536 255 xyz", "P4 4294967297 1 x"}) {
    EXPECT_THROW(DecodeAnyMap(content), EInvalidPicture) << content;
  }
}

std::string Pixmap(std::initializer_list<std::string> lines) {
  std::string text = "/* XPM */\nstatic char *x[] = {\n/* \"not a line\" } */\n";
  for (const std::string& line : lines) text += '"' + line + "\",\n";
  return text + '}';
}

TEST(Pixmap, UnderstandsEveryWayToGiveAColour) {
  const std::pair<std::string, TPixel> cases[] = {
      {"c #1a2B3c", 0xFF1A2B3C},     {"c #F80", 0xFFFF8800},
      {"c #123456789", 0xFF124578},  {"c #FFFF80001234", 0xFFFF8012},
      {"\tc None", kTransparent},    {"s mask c none", kTransparent},
      {"c AliceBlue", 0xFFF0F8FF},   {"c yellowgreen", 0xFF9ACD32},
      {"c grey50", 0xFF7F7F7F},      {"m white c Dark Slate Grey s edge", 0xFF2F4F4F},
      {"m black g gray100", kWhite},
  };
  for (const auto& [definition, pixel] : cases) {
    EXPECT_EQ(DecodePixmap(Pixmap({"1 1 1 1", ". " + definition, "."})), (TPicture{1, 1, {pixel}}))
        << definition;
  }
}

TEST(Pixmap, DecodesWideSymbolsAndRefusesEveryTruncation) {
  const std::string text =
      Pixmap({"2 2 2 2 0 0 XPMEXT", "   c black", "/* c white", "  /*", "/*  ", "XPMENDEXT"});
  EXPECT_EQ(DecodePixmap(text), (TPicture{2, 2, {kBlack, kWhite, kWhite, kBlack}}));
  for (std::size_t size = 0; size < text.size(); ++size) {
    EXPECT_THROW(DecodePixmap(text.substr(0, size)), EInvalidPicture) << size;
  }
}

TEST(Pixmap, RefusesDamagedFiles) {
  for (const std::string& text : {
           Pixmap({"1 1 1 1", ". c nosuchcolour", "."}),
           Pixmap({"1 1 1 1", ". c #12345", "."}),
           Pixmap({"1 1 1 1", ". c red", "x"}),
           Pixmap({"2 1 1 1", ". c red", "."}),
           Pixmap({"1 2 1 1", ". c red", "."}),
           Pixmap({"5000 5000 1 0", "c red", ""}),
           Pixmap({"1 1 4000000000 1", ". c red", "."}),
           Pixmap({"4000000000 4000000000 1 1", ". c red", "."}),
       }) {
    EXPECT_THROW(DecodePixmap(text), EInvalidPicture) << text;
  }
}

struct TEntry {
  char Width, Height;
  std::string Data;
};

std::string Icon(const std::vector<TEntry>& entries) {
  std::string directory = "\0\0\1\0"s + static_cast<char>(entries.size()) + '\0';
  std::string data;
  for (const TEntry& entry : entries) {
    const auto size = static_cast<char>(entry.Data.size());
    const auto offset = static_cast<char>(6 + 16 * entries.size() + data.size());
    directory += {entry.Width, entry.Height, 0, 0, 1, 0, 32, 0, size, 0, 0, 0, offset, 0, 0, 0};
    data += entry.Data;
  }
  return directory + data;
}

TEST(IconDirectory, ChoosesTheLargestImageThenTheRichest) {
  const std::pair<std::vector<TEntry>, std::size_t> cases[] = {
      {{{16, 16, "aaa"}, {48, 48, "b"}, {32, 32, "ccc"}}, 1},
      {{{32, 32, "a"}, {32, 32, "bb"}, {32, 32, "cc"}}, 1},
      {{{32, 32, "a"}, {64, 32, "bb"}, {32, 64, "cc"}}, 0},
      {{{48, 48, "aa"}, {0, 0, "b"}}, 1},  // Zero stands for 256.
  };
  for (const auto& [entries, best] : cases) {
    EXPECT_EQ(IconWithBestImage(Icon(entries)), Icon({entries[best]}));
  }
}

TEST(IconDirectory, RefusesAnEmptyOneAndEveryTruncation) {
  EXPECT_THROW(IconWithBestImage(Icon({}) + std::string(16, '\0')), EInvalidPicture);
  const std::string icon = Icon({{48, 48, "chosen"}, {16, 16, "not chosen"}});
  for (std::size_t size = 0; size < icon.size(); ++size) {
    EXPECT_THROW(IconWithBestImage(icon.substr(0, size)), EInvalidPicture) << size;
  }
}

TEST(CentredView, PadsCutsAndBlends) {
  const TPixel a = 0xFF00000A, b = 0xFF00000B, c = 0xFF00000C;
  EXPECT_EQ(CentredView({1, 1, {a}}, 4, 1, kWhite), (TPicture{4, 1, {kWhite, a, kWhite, kWhite}}));
  EXPECT_EQ(CentredView({1, 4, {a, b, c, a}}, 1, 1, kWhite), (TPicture{1, 1, {b}}));
  EXPECT_EQ(CentredView({2, 1, {0x00123456, 0x80FF0000}}, 2, 1, kWhite),
            (TPicture{2, 1, {kWhite, 0xFFFF7F7F}}));
}

}  // namespace
