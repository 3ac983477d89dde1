#include "core/picture.h"

#include "core/errors.h"

namespace {

/// 128 MiB of pixels: about what a 32-bit process can count on in one piece.
constexpr std::uint64_t kMaxPixels = 1 << 25;

TPixel Blend(TPixel front, TPixel back) {
  const std::uint32_t alpha = front >> 24;
  const auto channel = [&](int shift) {
    return ((front >> shift & 0xFF) * alpha + (back >> shift & 0xFF) * (255 - alpha) + 127) / 255;
  };
  return OpaquePixel(channel(16), channel(8), channel(0));
}

TPixel PixelAt(const TPicture& picture, int x, int y) {
  if (x < 0 || x >= picture.Width || y < 0 || y >= picture.Height) return kTransparent;
  return picture.Pixels[static_cast<std::size_t>(y) * picture.Width + x];
}

}  // namespace

TPicture PictureOfSize(std::uint32_t width, std::uint32_t height) {
  const std::uint64_t pixels = std::uint64_t{width} * height;
  if (pixels == 0 || pixels > kMaxPixels) throw EInvalidPicture();
  return {static_cast<int>(width), static_cast<int>(height), {}};
}

TPicture CentredView(const TPicture& picture, int width, int height, TPixel background) {
  const int left = (width - picture.Width) / 2;
  const int top = (height - picture.Height) / 2;
  TPicture view{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      view.Pixels.push_back(Blend(PixelAt(picture, x - left, y - top), background));
    }
  }
  return view;
}
