// Between the tool's 8-bit texts, in the ANSI code page, and the system's wide ones.
#pragma once

#include <string>
#include <string_view>

std::wstring ToWide(std::string_view text);

/// A letter that the code page lacks becomes a look-alike, or else "?".
std::string ToAnsi(std::wstring_view text);

/// Whether ToAnsi keeps every letter as it is.
bool FitsCodePage(std::wstring_view text);
