#pragma once

#include <string>
#include <string_view>

/// What a file's extension admits.
enum class TPictureKind { BitmapPixmapOrIcon, Png, AnyMap };

enum class TPictureFormat { Bitmap, Icon, Pixmap, Png, AnyMap };

/// Raises EInvalidPicture for a path without one of the accepted extensions.
TPictureKind PictureKindOf(const std::string& path);

/// Raises EInvalidPicture for content that the kind does not admit.
TPictureFormat PictureFormatOf(TPictureKind kind, std::string_view content);

/// An icon file that holds only the image to preview: the largest, and of equally large ones that
/// with the most data. Raises EInvalidPicture when any image lies outside the file.
std::string IconWithBestImage(std::string_view icon);

/// Raises EInvalidPicture unless the file reaches its closing chunk. The system's decoder stops
/// at the last pixel, and would not notice.
void CheckPngIsWhole(std::string_view png);
