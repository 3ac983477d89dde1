#include "core/picture_format.h"

#include <cstdint>

#include "core/ascii.h"
#include "core/errors.h"
#include "core/file_names.h"
#include "core/pixmap.h"

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kIconSignature = "\0\0\1\0"sv;
constexpr std::size_t kIconHeaderSize = 6;
constexpr std::size_t kIconEntrySize = 16;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

std::string_view Slice(std::string_view bytes, std::size_t offset, std::size_t size) {
  if (offset > bytes.size() || size > bytes.size() - offset) throw EInvalidPicture();
  return bytes.substr(offset, size);
}

std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

std::uint32_t LittleEndian(std::string_view bytes) {
  return BigEndian(std::string(bytes.rbegin(), bytes.rend()));
}

struct TIconImage {
  std::string_view Description;  ///< Its directory entry, but for the offset.
  int Width;
  int Height;
  std::string_view Data;
};

TIconImage IconImage(std::string_view icon, std::size_t index) {
  const auto entry = Slice(icon, kIconHeaderSize + index * kIconEntrySize, kIconEntrySize);
  const auto side = [](char byte) { return byte == 0 ? 256 : static_cast<unsigned char>(byte); };
  const std::uint32_t size = LittleEndian(entry.substr(8, 4));
  const std::uint32_t offset = LittleEndian(entry.substr(12, 4));
  return {entry.substr(0, 12), side(entry[0]), side(entry[1]), Slice(icon, offset, size)};
}

bool IsBetter(const TIconImage& image, const TIconImage& best) {
  if (image.Width == best.Width && image.Height == best.Height) {
    return image.Data.size() > best.Data.size();
  }
  return image.Width > best.Width && image.Height > best.Height;
}

}  // namespace

TPictureKind PictureKindOf(const std::string& path) {
  const std::string extension = ToLower(ExtensionOf(path));
  if (extension == "ico" || extension == "bmp" || extension == "xpm") {
    return TPictureKind::BitmapPixmapOrIcon;
  }
  if (extension == "pbm" || extension == "pgm" || extension == "ppm") return TPictureKind::AnyMap;
  if (extension == "png") return TPictureKind::Png;
  throw EInvalidPicture();
}

TPictureFormat PictureFormatOf(TPictureKind kind, std::string_view content) {
  if (kind == TPictureKind::Png) return TPictureFormat::Png;
  if (kind == TPictureKind::AnyMap) return TPictureFormat::AnyMap;
  if (content.starts_with("BM")) return TPictureFormat::Bitmap;
  if (content.starts_with(kIconSignature)) return TPictureFormat::Icon;
  if (IsPixmap(content)) return TPictureFormat::Pixmap;
  throw EInvalidPicture();
}

std::string IconWithBestImage(std::string_view icon) {
  const std::uint32_t count = LittleEndian(Slice(icon, kIconSignature.size(), 2));
  if (count == 0) throw EInvalidPicture();
  TIconImage best = IconImage(icon, 0);
  for (std::size_t index = 1; index < count; ++index) {
    if (const TIconImage image = IconImage(icon, index); IsBetter(image, best)) best = image;
  }
  constexpr std::string_view kCountOfOne = "\1\0"sv;
  constexpr char kOffset[] = {kIconHeaderSize + kIconEntrySize, 0, 0, 0};
  return std::string(kIconSignature)
      .append(kCountOfOne)
      .append(best.Description)
      .append(kOffset, sizeof kOffset)
      .append(best.Data);
}

void CheckPngIsWhole(std::string_view png) {
  if (!SkipPrefix(png, kPngSignature)) throw EInvalidPicture();
  const auto take = [&png](std::size_t size) {
    const std::string_view taken = Slice(png, 0, size);
    png.remove_prefix(size);
    return taken;
  };
  for (std::string_view type; type != "IEND";) {
    const std::uint32_t size = BigEndian(take(4));
    type = take(4);
    take(size);
    take(4);  // The checksum.
  }
}
