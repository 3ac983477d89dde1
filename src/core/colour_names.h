#pragma once

#include <optional>
#include <string_view>

#include "core/picture.h"

/// The colour of an X11 name such as "Light Sky Blue" or "grey40"; case and blanks do not count.
std::optional<TPixel> NamedColour(std::string_view name);
