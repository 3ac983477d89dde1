// Character rules that, unlike <cctype>, hold in every locale and for every byte.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr bool IsWhitespace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr char ToLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool IsLetter(char c) {
  return ToLower(c) >= 'a' && ToLower(c) <= 'z';
}

inline std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = ToLower(c);
  return lower;
}

/// Removes the prefix from the text, if the text begins with it.
constexpr bool SkipPrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// Removes from the front of the text, and returns, the characters that pass the test.
template <typename TTest>
constexpr std::string_view TakeWhile(std::string_view& text, TTest passes) {
  const auto end = std::find_if_not(text.begin(), text.end(), passes);
  const std::string_view taken(text.begin(), end);
  text.remove_prefix(taken.size());
  return taken;
}

/// The value of a text that consists of digits alone and fits into 32 bits.
inline std::optional<std::uint32_t> ParseDigits(std::string_view digits, int base = 10) {
  std::uint32_t value = 0;
  const char* const end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, value, base);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}
