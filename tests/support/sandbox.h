#pragma once

#include <string>
#include <vector>

#include "win/owned.h"

std::string InSources(const std::string& name);
std::string InBuild(const std::string& name);

/// The content of one of the files of make-pictures.
std::string SamplePicture(const std::string& name);

// Plain file operations that owe nothing to the code under test. They raise when they fail.
std::string Slurp(const std::string& path);
void Spill(const std::string& path, const std::string& content);
void Copy(const std::string& from, const std::string& to);
void Remove(const std::string& path);
void SetReadOnly(const std::string& path, bool readOnly);

/// Keeps the file open as an editor might, letting others read and even delete it, but not write.
TOwned<HANDLE> HoldOpen(const std::string& path);

/// A new, empty folder that vanishes with all that it holds.
class TSandbox {
 public:
  /// The folder's name begins with the stem.
  explicit TSandbox(const std::string& stem = "sandbox");
  ~TSandbox();
  TSandbox(const TSandbox&) = delete;
  TSandbox& operator=(const TSandbox&) = delete;

  std::string operator/(const std::string& name) const { return FFolder + '\\' + name; }
  const std::string& Folder() const { return FFolder; }

  /// Runs a Linux command in the folder, for what Wine cannot do. Raises when it fails.
  void Shell(const std::string& command) const;

  /// Sorted.
  std::vector<std::string> Names() const;

 private:
  std::string FFolder;
};
