/*
 * Gives a test a folder of its own on drive C and plain file operations to prepare and inspect it.
 * A TSandbox claims the folder when built, hands out paths inside it and deletes the whole tree
 * when destroyed. The file operations report failure through Require, which throws, whereas the
 * clean-up in RemoveTree passes over what it cannot delete. Shell leaves Windows for the Linux
 * side and therefore works under Wine alone.
 */
#include "support/sandbox.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/file_names.h"
#include "win/files.h"
#include "win/late_binding.h"

namespace {

void Require(bool succeeded, const std::string& what) {
  if (!succeeded) throw std::runtime_error("Cannot " + what);
}

// The list is empty for a missing folder and for a plain file alike, which lets RemoveTree call
// this on any path.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::ranges::sort(names);
  return names;
}

// Children go first because RemoveDirectoryA takes only empty folders. The attributes are reset
// because a read-only file cannot be deleted.
void RemoveTree(const std::string& path) {
  for (const std::string& name : NamesIn(path)) RemoveTree(path + '\\' + name);
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (!DeleteFileA(path.c_str())) RemoveDirectoryA(path.c_str());
}

}  // namespace

std::string InSources(const std::string& name) {
  return FullPath(SOURCE_FOLDER "/" + name);
}

std::string InBuild(const std::string& name) {
  return FullPath(BUILD_FOLDER "/" + name);
}

std::string SamplePicture(const std::string& name) {
  return Slurp(InBuild("tests/pictures/" + name));
}

std::string Slurp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  Require(file.is_open(), "read " + path);
  std::ostringstream content;
  // Inserting an empty file sets the fail bit of content, so that state says nothing about the
  // reading and is not checked.
  content << file.rdbuf();
  return content.str();
}

void Spill(const std::string& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary);
  // Without the flush, an error could show up as late as the destructor, which would swallow it.
  Require((file << content << std::flush).good(), "write " + path);
}

void Copy(const std::string& from, const std::string& to) {
  Spill(to, Slurp(from));
}

void Remove(const std::string& path) {
  RemoveTree(path);
  // Judges by the outcome, so removing what is already missing succeeds.
  Require(GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES, "remove " + path);
}

void SetReadOnly(const std::string& path, bool readOnly) {
  const DWORD attributes = readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
  Require(SetFileAttributesA(path.c_str(), attributes), "mark " + path);
}

TOwned<HANDLE> HoldOpen(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  Require(file != INVALID_HANDLE_VALUE, "open " + path);
  return TOwned<HANDLE>(file);
}

TSandbox::TSandbox(const std::string& stem) {
  for (int number = 0; number < 10'000; ++number) {
    FFolder = "C:\\" + stem + std::to_string(number);
    // Creation fails if the name is taken, so two tests running at once cannot get the same
    // folder. With C:\sandbox0 present, the next try is C:\sandbox1.
    if (CreateDirectoryA(FFolder.c_str(), nullptr)) return;
  }
  Require(false, "create " + FFolder);
}

TSandbox::~TSandbox() {
  RemoveTree(FFolder);
}

void TSandbox::Shell(const std::string& command) const {
  // For C:\sandbox0 the line begins with cd "$WINEPREFIX/drive_c/sandbox0", so WINEPREFIX must be
  // set. The && makes a failed cd count as a failed command.
  const std::string line = "cd \"$WINEPREFIX/drive_c/" + NamePart(FFolder) + "\" && " + command;
  const char* const arguments[] = {"/bin/sh", "-c", line.c_str(), nullptr};
  auto* const spawn =
      SystemFunction<LONG WINAPI(const char* const*, int wait)>("ntdll.dll", "__wine_unix_spawnvp");
  Require(spawn(arguments, TRUE) == 0, "run " + command);
}

std::vector<std::string> TSandbox::Names() const {
  return NamesIn(FFolder);
}
