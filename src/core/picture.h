#pragma once

#include <cstdint>
#include <vector>

/// 0xAARRGGBB, not premultiplied.
using TPixel = std::uint32_t;

constexpr TPixel kTransparent = 0;

constexpr TPixel OpaquePixel(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return 0xFF000000 | red << 16 | green << 8 | blue;
}

struct TPicture {
  int Width = 0;
  int Height = 0;
  std::vector<TPixel> Pixels;  ///< Row by row from the top.

  bool operator==(const TPicture&) const = default;
};

/// A picture whose pixels a decoder has yet to append. Raises EInvalidPicture for a size of zero
/// or an absurd one, so that a file's claim alone cannot exhaust the memory.
TPicture PictureOfSize(std::uint32_t width, std::uint32_t height);

/// What a box of this size and colour shows with the picture centred in it, unscaled.
TPicture CentredView(const TPicture& picture, int width, int height, TPixel background);
