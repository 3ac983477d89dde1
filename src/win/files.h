#pragma once

#include <string>
#include <string_view>

#include "core/disk.h"

/// A folder is not a file.
bool FileExists(const std::string& path);

/// The path resolved against the current folder; empty when the system cannot resolve it.
std::string FullPath(const std::string& path);

enum class TSharing { None, WithAnyone };

/// Raises EFOpenError.
std::string ReadWholeFile(const std::string& path, TSharing sharing);

/// Creates or empties the file, then writes it. Raises as RaiseCreateFailure and
/// RaiseWriteFailure do, with the file closed.
void WriteTextFile(const std::string& path, std::string_view text);

/// The real disk. Its Write raises EFCreateError, or "Disk Full" when it fails part-way.
TDisk& SystemDisk();

/// Changes the process's current folder for as long as it lives, and undoes any other change too.
class TCurrentFolderScope {
 public:
  /// An empty name changes nothing at first.
  explicit TCurrentFolderScope(const std::string& folder);
  ~TCurrentFolderScope();
  TCurrentFolderScope(const TCurrentFolderScope&) = delete;
  TCurrentFolderScope& operator=(const TCurrentFolderScope&) = delete;

 private:
  std::wstring FRemembered;  // Wide, so that the way back is exact whatever the name holds.
};
