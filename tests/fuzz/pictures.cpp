// Each of our own parsers either refuses the content or gives a consistent result.

#include <cstdlib>

#include "core/any_map.h"
#include "core/errors.h"
#include "core/picture_format.h"
#include "core/pixmap.h"

namespace {

void CheckPicture(const TPicture& picture) {
  // Width is widened before the multiplication, so a large product is not cut to the range of int.
  if (picture.Pixels.size() != static_cast<std::size_t>(picture.Width) * picture.Height)
    std::abort();
  // The result is dropped, as the call merely has to survive a picture of any accepted size.
  CentredView(picture, 3, 3, kTransparent);
}

void CheckIcon(const std::string& icon) {
  // The icon is itself a result of this function, so choosing again must change nothing.
  if (IconWithBestImage(icon) != icon) std::abort();
}

void Parse(TPictureKind kind, std::string_view content) {
  switch (PictureFormatOf(kind, content)) {
    case TPictureFormat::AnyMap: return CheckPicture(DecodeAnyMap(content));
    case TPictureFormat::Pixmap: return CheckPicture(DecodePixmap(content));
    case TPictureFormat::Icon: return CheckIcon(IconWithBestImage(content));
    case TPictureFormat::Png: return CheckPngIsWhole(content);
    case TPictureFormat::Bitmap: return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using enum TPictureKind;
  for (const TPictureKind kind : {BitmapPixmapOrIcon, Png, AnyMap}) {
    // One kind's refusal must not keep the next from being tried. Any other exception escapes and
    // counts as a finding.
    try {
      Parse(kind, {data, size});
    } catch (const EInvalidPicture&) {
      // Refusing is a sound answer.
    }
  }
  return 0;
}
