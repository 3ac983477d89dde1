#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/disk.h"
#include "core/xml.h"

/// The settings store: one settings file, held in memory. A path such as "MainIcon/Enabled"
/// names elements below the root and, last, an attribute.
class TXMLConfig {
 public:
  static constexpr std::string_view RootName = "CONFIG";

  explicit TXMLConfig(TDisk& disk);

  /// Loads the file; a missing or empty one gives an empty store.
  /// Raises EFOpenError, EXMLReadError or EXMLConfigError.
  void SetFilename(const std::string& path);

  std::string ReadText(std::string_view path, const std::string& fallback) const;
  std::int32_t ReadInteger(std::string_view path, std::int32_t fallback) const;
  bool ReadBoolean(std::string_view path, bool fallback) const;

  void WriteText(std::string_view path, const std::string& value);
  void WriteInteger(std::string_view path, std::int32_t value);
  void WriteBoolean(std::string_view path, bool value);

  /// Writes the file if a value changed; the destructor never does. When this raises, the store
  /// is as it was, and can be released again.
  void Release();

 private:
  TDisk& FDisk;
  std::string FFilename;
  TXMLDocument FDocument;
  bool FModified = false;
};
