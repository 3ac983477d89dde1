#pragma once

#include <string_view>

#include "core/picture.h"

/// Decodes a portable any-map: PBM, PGM or PPM, plain or raw. Raises EInvalidPicture.
TPicture DecodeAnyMap(std::string_view content);
