#pragma once

#include <optional>
#include <string_view>

#include "core/picture.h"

/// The colour of an X11 name without its blanks, such as "LightSkyBlue" or "grey40", in any case.
std::optional<TPixel> NamedColour(std::string_view name);
