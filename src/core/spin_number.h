#pragma once

#include <cstdint>
#include <string_view>

/// The number behind a spin edit. What the program and the arrows give is kept within the range;
/// what the user types is not.
class TSpinNumber {
 public:
  static constexpr std::int32_t MinValue = 0;
  static constexpr std::int32_t MaxValue = 9999;
  static constexpr std::int32_t Increment = 1;

  /// Rounded, a half going to the even neighbour. Beyond 32 bits it is the nearest that fits.
  std::int32_t Value() const;

  /// Returns false, and changes nothing, when Value() is this number already.
  bool SetValue(std::int32_t value);

  /// Takes the number in the box's text; a text that is no decimal number changes nothing.
  void Type(std::string_view text);

  void Step(int steps);

 private:
  void SetLimited(float number);

  float FNumber = 0;
};
