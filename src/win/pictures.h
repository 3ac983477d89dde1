#pragma once

#include <string>

#include "core/picture.h"

/// Reads a file of one of the accepted extensions. Raises unless it decodes completely.
TPicture LoadPicture(const std::string& path);
