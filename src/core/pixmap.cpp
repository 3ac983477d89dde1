#include "core/pixmap.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/ascii.h"
#include "core/colour_names.h"
#include "core/errors.h"

namespace {

template <typename T>
T Required(const std::optional<T>& value) {
  if (!value) throw EInvalidPicture();
  return *value;
}

/// Moves past the terminator and returns what stood before it.
std::string_view TakeThrough(std::string_view& text, std::string_view terminator) {
  const std::size_t end = text.find(terminator);
  if (end == std::string_view::npos) throw EInvalidPicture();
  const std::string_view taken = text.substr(0, end);
  text.remove_prefix(end + terminator.size());
  return taken;
}

/// The array's next string, or nothing at its closing brace. A backslash is an ordinary pixel.
std::optional<std::string_view> TakeString(std::string_view& source) {
  while (!source.starts_with('}')) {
    if (source.empty()) throw EInvalidPicture();
    if (SkipPrefix(source, "\"")) return TakeThrough(source, "\"");
    if (SkipPrefix(source, "/*")) {
      TakeThrough(source, "*/");
    } else {
      source.remove_prefix(1);
    }
  }
  return std::nullopt;
}

std::string_view TakeWord(std::string_view& text) {
  TakeWhile(text, IsWhitespace);
  return TakeWhile(text, [](char c) { return !IsWhitespace(c); });
}

std::uint32_t TakeNumber(std::string_view& text) {
  return Required(ParseDigits(TakeWord(text)));
}

/// One to four digits for each of red, green and blue.
TPixel HexColour(std::string_view digits) {
  const std::size_t width = digits.size() / 3;
  if (width < 1 || width > 4 || digits.size() % 3 != 0) throw EInvalidPicture();
  const auto channel = [&](std::size_t index) {
    const std::uint32_t value = Required(ParseDigits(digits.substr(index * width, width), 16));
    return width == 1 ? value * 0x11 : value >> 4 * (width - 2);
  };
  return OpaquePixel(channel(0), channel(1), channel(2));
}

TPixel Colour(std::string_view value) {
  if (SkipPrefix(value, "#")) return HexColour(value);
  return ToLower(value) == "none" ? kTransparent : Required(NamedColour(value));
}

/// A definition such as "s border m black c dark red" gives a colour for several kinds of display.
TPixel BestColour(std::string_view definition) {
  constexpr std::array<std::string_view, 5> kKeys = {"c", "g", "g4", "m", "s"};  // Best first.
  std::map<std::string_view, std::string> values;
  std::string_view key;
  for (auto word = TakeWord(definition); !word.empty(); word = TakeWord(definition)) {
    if (std::ranges::find(kKeys, word) != kKeys.end()) {
      key = word;
    } else {
      values[key] += word;
    }
  }
  for (const std::string_view display : kKeys) {
    if (values.contains(display)) return Colour(values[display]);
  }
  throw EInvalidPicture();
}

std::string_view TakeSymbol(std::string_view& line, std::size_t length) {
  if (length == 0 || line.size() < length) throw EInvalidPicture();
  const std::string_view symbol = line.substr(0, length);
  line.remove_prefix(length);
  return symbol;
}

}  // namespace

bool IsPixmap(std::string_view content) {
  for (const std::string_view token : {"/*", "XPM", "*/"}) {
    TakeWhile(content, IsWhitespace);
    if (!SkipPrefix(content, token)) return false;
  }
  return true;
}

TPicture DecodePixmap(std::string_view content) {
  std::string_view header = Required(TakeString(content));
  const std::uint32_t width = TakeNumber(header);
  const std::uint32_t height = TakeNumber(header);
  const std::uint32_t colourCount = TakeNumber(header);
  const std::uint32_t symbolLength = TakeNumber(header);
  TPicture picture = PictureOfSize(width, height);

  std::map<std::string_view, TPixel> palette;
  for (std::uint32_t index = 0; index < colourCount; ++index) {
    std::string_view line = Required(TakeString(content));
    const std::string_view symbol = TakeSymbol(line, symbolLength);
    palette[symbol] = BestColour(line);
  }

  for (int y = 0; y < picture.Height; ++y) {
    std::string_view row = Required(TakeString(content));
    for (int x = 0; x < picture.Width; ++x) {
      const auto colour = palette.find(TakeSymbol(row, symbolLength));
      if (colour == palette.end()) throw EInvalidPicture();
      picture.Pixels.push_back(colour->second);
    }
  }

  while (TakeString(content)) {
    // Extensions say nothing about the pixels, but a file without its closing brace is cut off.
  }
  return picture;
}
