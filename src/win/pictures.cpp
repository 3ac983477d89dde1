#include "win/pictures.h"

#include <wincodec.h>

#include "core/any_map.h"
#include "core/errors.h"
#include "core/picture_format.h"
#include "core/pixmap.h"
#include "win/com.h"
#include "win/files.h"
#include "win/owned.h"

namespace {

void Check(HRESULT result) {
  if (FAILED(result)) throw EInvalidPicture();
}

/// Takes over the object that a COM call hands out through its last argument.
template <typename TInterface>
TOwned<TInterface*> Obtain(auto call) {
  TInterface* object = nullptr;
  Check(call(&object));
  return TOwned<TInterface*>(object);
}

template <typename TInterface>
TOwned<TInterface*> Instantiate(const CLSID& id) {
  return Obtain<TInterface>([&](TInterface** out) {
    return CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(out));
  });
}

/// The decoder is named, not guessed from the content, which would let in every format that the
/// system knows.
TPicture DecodeWithSystem(const CLSID& decoderClass, std::string content) {
  const TComScope com;
  const auto factory = Instantiate<IWICImagingFactory>(CLSID_WICImagingFactory);
  const auto stream = Obtain<IWICStream>([&](auto out) { return factory->CreateStream(out); });
  Check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(content.data()),
                                     static_cast<DWORD>(content.size())));
  const auto decoder = Instantiate<IWICBitmapDecoder>(decoderClass);
  Check(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand));
  const auto frame =
      Obtain<IWICBitmapFrameDecode>([&](auto out) { return decoder->GetFrame(0, out); });

  UINT width = 0;
  UINT height = 0;
  Check(frame->GetSize(&width, &height));
  TPicture picture = PictureOfSize(width, height);
  picture.Pixels.resize(std::size_t{width} * height);

  const auto converter =
      Obtain<IWICFormatConverter>([&](auto out) { return factory->CreateFormatConverter(out); });
  Check(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                              nullptr, 0, WICBitmapPaletteTypeCustom));
  const UINT stride = width * UINT{sizeof(TPixel)};
  Check(converter->CopyPixels(nullptr, stride, stride * height,
                              reinterpret_cast<BYTE*>(picture.Pixels.data())));
  return picture;
}

}  // namespace

TPicture LoadPicture(const std::string& path) {
  const TPictureKind kind = PictureKindOf(path);
  std::string content = ReadWholeFile(path, TSharing::WithAnyone);
  switch (PictureFormatOf(kind, content)) {
    case TPictureFormat::Pixmap: return DecodePixmap(content);
    case TPictureFormat::AnyMap: return DecodeAnyMap(content);
    case TPictureFormat::Bitmap: return DecodeWithSystem(CLSID_WICBmpDecoder, std::move(content));
    case TPictureFormat::Icon:
      return DecodeWithSystem(CLSID_WICIcoDecoder, IconWithBestImage(content));
    case TPictureFormat::Png:
      CheckPngIsWhole(content);
      return DecodeWithSystem(CLSID_WICPngDecoder, std::move(content));
  }
  throw EInvalidPicture();
}
