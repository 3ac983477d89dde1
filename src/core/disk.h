#pragma once

#include <optional>
#include <string>
#include <string_view>

/// All that the settings store needs of the file system.
class TDisk {
 public:
  virtual ~TDisk() = default;

  /// The file's whole content, or nothing when no file has that name. Raises EFOpenError.
  virtual std::optional<std::string> Read(const std::string& path) = 0;

  /// Gives the file this content, or raises and leaves it as it was.
  virtual void Write(const std::string& path, std::string_view content) = 0;
};
