// XPM: a picture written as a C array of strings.
#pragma once

#include <string_view>

#include "core/picture.h"

/// Whether the content begins with the comment that marks the format.
bool IsPixmap(std::string_view content);

/// Raises EInvalidPicture.
TPicture DecodePixmap(std::string_view content);
