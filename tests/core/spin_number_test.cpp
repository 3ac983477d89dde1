#include "core/spin_number.h"

#include <gtest/gtest.h>

namespace {

TSpinNumber Typed(const std::string& text) {
  TSpinNumber number;
  number.SetValue(7);
  number.Type(text);
  return number;
}

TEST(SpinNumber, TypedNumbersAreRoundedButNotLimited) {
  const std::string huge(400, '9');
  const std::pair<std::string, std::int32_t> cases[] = {
      {"12345", 12345}, {"-5", -5},  {" +12 ", 12},     {"2.5", 2},
      {"3.5", 4},       {"2.51", 3}, {".9", 1},         {"8.", 8},
      {"0." + huge, 1}, {"-0.5", 0}, {huge, INT32_MAX}, {'-' + huge, INT32_MIN},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(Typed(text).Value(), value) << text;
}

TEST(SpinNumber, OtherTextLeavesTheNumber) {
  for (const char* text : {"", "-", ".", "abc", "1 2", "1.2.3", "1e30", "inf", "nan", "0x10"}) {
    EXPECT_EQ(Typed(text).Value(), 7) << text;
  }
}

TEST(SpinNumber, WrittenNumbersAreLimitedUnlessAlreadyHeld) {
  TSpinNumber number = Typed("12345");
  EXPECT_FALSE(number.SetValue(12345));
  EXPECT_EQ(number.Value(), 12345);
  EXPECT_TRUE(number.SetValue(INT32_MAX));
  EXPECT_EQ(number.Value(), 9999);
  EXPECT_TRUE(number.SetValue(-1));
  EXPECT_EQ(number.Value(), 0);
}

TEST(SpinNumber, StepsStayInRange) {
  const std::tuple<const char*, int, std::int32_t> cases[] = {
      {"41", 1, 42}, {"41", -1, 40}, {"9999", 1, 9999}, {"0", -1, 0}, {"12345", -1, 9999}};
  for (const auto& [text, steps, value] : cases) {
    TSpinNumber number = Typed(text);
    number.Step(steps);
    EXPECT_EQ(number.Value(), value) << text;
  }
}

}  // namespace
