#include "core/any_map.h"

#include "core/ascii.h"
#include "core/errors.h"

namespace {

class TAnyMapDecoder {
 public:
  explicit TAnyMapDecoder(std::string_view content) : FRest(content) {}

  TPicture Decode() {
    TPicture picture = ReadHeader();
    for (int y = 0; y < picture.Height; ++y) {
      for (int x = 0; x < picture.Width; ++x) picture.Pixels.push_back(ReadPixel(x));
    }
    return picture;
  }

 private:
  enum class TDepth { BlackAndWhite, Grey, Colour };

  TPicture ReadHeader() {
    if (ReadByte() != 'P') throw EInvalidPicture();
    const std::uint32_t variant = ReadByte() - '1';  // P1 to P3 are plain, P4 to P6 raw.
    if (variant >= 6) throw EInvalidPicture();
    FRaw = variant >= 3;
    FDepth = static_cast<TDepth>(variant % 3);

    const std::uint32_t width = ReadNumber();
    const std::uint32_t height = ReadNumber();
    if (FDepth != TDepth::BlackAndWhite) FMaxSample = ReadNumber();
    if (FMaxSample == 0 || FMaxSample > 0xFFFF) throw EInvalidPicture();
    // One character ends the header: a second that looks like white space is a raw sample.
    SkipComment();
    if (!IsWhitespace(static_cast<char>(ReadByte()))) throw EInvalidPicture();
    return PictureOfSize(width, height);
  }

  TPixel ReadPixel(int x) {
    if (FDepth == TDepth::BlackAndWhite) {
      const bool black = FRaw ? ReadRawBit(x) : ReadPlainBit();
      return black ? OpaquePixel(0, 0, 0) : OpaquePixel(255, 255, 255);
    }
    const std::uint32_t first = ReadSample();
    if (FDepth == TDepth::Grey) return OpaquePixel(first, first, first);
    const std::uint32_t second = ReadSample();
    return OpaquePixel(first, second, ReadSample());
  }

  bool ReadRawBit(int x) {
    if (x % 8 == 0) FBits = ReadByte();
    return (FBits & (0x80U >> (x % 8))) != 0;
  }

  bool ReadPlainBit() {
    SkipSeparators();
    const std::uint32_t digit = ReadByte();
    if (digit != '0' && digit != '1') throw EInvalidPicture();
    return digit == '1';
  }

  /// Scaled to 0..255.
  std::uint32_t ReadSample() {
    std::uint32_t sample = FRaw ? ReadByte() : ReadNumber();
    if (FRaw && FMaxSample > 0xFF) sample = sample << 8 | ReadByte();
    if (sample > FMaxSample) throw EInvalidPicture();
    return (sample * 255 + FMaxSample / 2) / FMaxSample;
  }

  std::uint32_t ReadNumber() {
    SkipSeparators();
    const auto number = ParseDigits(TakeWhile(FRest, IsDigit));
    if (!number) throw EInvalidPicture();
    return *number;
  }

  std::uint32_t ReadByte() {
    if (FRest.empty()) throw EInvalidPicture();
    const auto byte = static_cast<unsigned char>(FRest.front());
    FRest.remove_prefix(1);
    return byte;
  }

  bool SkipComment() {
    if (!SkipPrefix(FRest, "#")) return false;
    TakeWhile(FRest, [](char c) { return c != '\n' && c != '\r'; });
    return true;
  }

  void SkipSeparators() {
    do {
      TakeWhile(FRest, IsWhitespace);
    } while (SkipComment());
  }

  std::string_view FRest;
  bool FRaw = false;
  TDepth FDepth = TDepth::BlackAndWhite;
  std::uint32_t FMaxSample = 1;
  std::uint32_t FBits = 0;  ///< The byte of a raw PBM that the current pixel lies in.
};

}  // namespace

TPicture DecodeAnyMap(std::string_view content) {
  return TAnyMapDecoder(content).Decode();
}
