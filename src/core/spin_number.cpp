#include "core/spin_number.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/ascii.h"

namespace {

/// Beyond every 32-bit number, and well within what a float holds.
constexpr double kHuge = 1e10;

std::optional<double> ParseDecimal(std::string_view text) {
  TakeWhile(text, IsWhitespace);
  const bool negative = SkipPrefix(text, "-");
  if (!negative) SkipPrefix(text, "+");
  const std::string_view whole = TakeWhile(text, IsDigit);
  const std::string_view fraction = SkipPrefix(text, ".") ? TakeWhile(text, IsDigit) : "";
  TakeWhile(text, IsWhitespace);
  if (!text.empty() || (whole.empty() && fraction.empty())) return std::nullopt;

  double number = 0;
  for (const char digit : whole) number = std::min(number * 10 + (digit - '0'), kHuge);
  double place = 1;
  for (const char digit : fraction) {
    place /= 10;
    number += (digit - '0') * place;
  }
  return negative ? -number : number;
}

}  // namespace

std::int32_t TSpinNumber::Value() const {
  using TLimits = std::numeric_limits<std::int32_t>;
  return static_cast<std::int32_t>(
      std::clamp<long long>(std::llrint(FNumber), TLimits::min(), TLimits::max()));
}

bool TSpinNumber::SetValue(std::int32_t value) {
  if (value == Value()) return false;
  SetLimited(static_cast<float>(value));
  return true;
}

void TSpinNumber::Type(std::string_view text) {
  if (const auto number = ParseDecimal(text)) FNumber = static_cast<float>(*number);
}

void TSpinNumber::Step(int steps) {
  SetLimited(FNumber + static_cast<float>(steps) * Increment);
}

void TSpinNumber::SetLimited(float number) {
  FNumber = std::clamp<float>(number, MinValue, MaxValue);
}
