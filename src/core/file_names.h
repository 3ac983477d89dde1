// Windows file names, taken apart as text: nothing here looks at the disk.
#pragma once

#include <string>

/// Everything up to and including the last backslash, slash or colon.
std::string FolderPart(const std::string& path);

/// Everything after the folder part.
std::string NamePart(const std::string& path);

/// What follows the last dot of the name part; empty when it has none.
std::string ExtensionOf(const std::string& path);

/// The new extension includes its dot, and is appended when the path has none to replace.
std::string ReplaceExtension(const std::string& path, const std::string& extension);
