// The resource script, and the command line on which the resource compiler is given it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct TVersionInfo {
  std::array<std::int32_t, 4> FileVersion{};
  std::array<std::int32_t, 2> ProductVersion{};
  std::string ProductVersionExtra;
  std::string CompanyName;
  std::string FileDescription;
  std::string LegalCopyright;
  std::string OriginalFilename;
  std::string ProductName;
};

/// What a script declares; whatever is absent is left out.
struct TResources {
  std::optional<std::string> IconPath;
  std::optional<std::string> ManifestPath;
  std::optional<TVersionInfo> Version;
};

/// Raises for a number that does not fit the 16 bits of a version resource, which the compiler
/// would silently turn into another.
void CheckVersionNumbers(const TVersionInfo& version);

std::string ScriptText(const TResources& resources);

std::string CompilerParameters(const std::string& rcFile, const std::string& resFile);
