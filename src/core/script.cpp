#include "core/script.h"

#include <span>

#include "core/errors.h"

namespace {

/// A string literal that windres reads back as exactly this text.
std::string Literal(const std::string& text) {
  std::string literal = "\"";
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      literal.append(2, c);  // windres does not take a backslash before a quote.
    } else if (code < 0x20 || code == 0x7F) {
      // Always three octal digits, or a digit that follows would be read as one of them.
      literal += '\\';
      for (const int shift : {6, 3, 0}) literal += static_cast<char>('0' + ((code >> shift) & 7));
    } else {
      literal += c;
    }
  }
  return literal + '"';
}

std::string Joined(std::span<const std::int32_t> numbers, char separator) {
  std::string text;
  for (const std::int32_t number : numbers) {
    if (!text.empty()) text += separator;
    text += std::to_string(number);
  }
  return text;
}

std::string StringValue(const std::string& key, const std::string& value) {
  return "      VALUE " + Literal(key) + ", " + Literal(value);
}

std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string VersionBlock(const TVersionInfo& version) {
  return Lines({
      "1 VERSIONINFO",
      "FILEVERSION " + Joined(version.FileVersion, ','),
      "PRODUCTVERSION " + Joined(version.ProductVersion, ',') + ",0,0",
      "{",
      "  BLOCK \"StringFileInfo\"",
      "  {",
      "    BLOCK \"040904E4\"",
      "    {",
      StringValue("CompanyName", version.CompanyName),
      StringValue("FileVersion", Joined(version.FileVersion, '.')),
      StringValue("FileDescription", version.FileDescription),
      StringValue("LegalCopyright", version.LegalCopyright),
      StringValue("OriginalFilename", version.OriginalFilename),
      StringValue("ProductName", version.ProductName),
      StringValue("ProductVersion",
                  Joined(version.ProductVersion, '.') + ' ' + version.ProductVersionExtra),
      "    }",
      "  }",
      "  BLOCK \"VarFileInfo\"",
      "  {",
      "    VALUE \"Translation\", 1033, 1252",
      "  }",
      "}",
  });
}

void CheckVersionNumber(std::int32_t number) {
  if (number < 0 || number > 0xFFFF) {
    throw Exception("Version number " + std::to_string(number) + " is out of range");
  }
}

}  // namespace

void CheckVersionNumbers(const TVersionInfo& version) {
  for (const std::int32_t number : version.FileVersion) CheckVersionNumber(number);
  for (const std::int32_t number : version.ProductVersion) CheckVersionNumber(number);
}

std::string ScriptText(const TResources& resources) {
  // Paths are quoted because windres ends a bare one at the "~" of a short name.
  std::string script;
  if (resources.IconPath) script += Lines({"MAINICON ICON " + Literal(*resources.IconPath)});
  if (resources.ManifestPath) script += Lines({"1 24 " + Literal(*resources.ManifestPath)});
  if (resources.Version) script += VersionBlock(*resources.Version);
  return script;
}

std::string CompilerParameters(const std::string& rcFile, const std::string& resFile) {
  return "-i \"" + rcFile + "\" -o \"" + resFile + '"';
}
