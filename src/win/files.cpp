#include "win/files.h"

#include "core/errors.h"
#include "core/file_names.h"
#include "win/owned.h"

namespace {

/// A larger file is neither settings nor an icon, and would not fit into a 32-bit process.
constexpr LONGLONG kMaxFileSize = 256 << 20;

/// Null, with the last error set, when the file cannot be opened.
TOwned<HANDLE> Open(const std::string& path, DWORD access, DWORD disposition, DWORD sharing = 0) {
  HANDLE file = CreateFileA(path.c_str(), access, sharing, nullptr, disposition,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  return TOwned<HANDLE>(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

/// By a file or by a folder.
bool IsTaken(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WriteAll(const TOwned<HANDLE>& file, std::string_view content) {
  const auto size = static_cast<DWORD>(content.size());
  DWORD written = 0;
  if (!WriteFile(file.get(), content.data(), size, &written, nullptr) || written != size) {
    RaiseWriteFailure();
  }
}

/// A network drive may report a failed write only now.
void Close(TOwned<HANDLE>& file) {
  if (!CloseHandle(file.release())) RaiseWriteFailure();
}

/// A new file beside the target. It takes the target's place once it is complete, or vanishes.
class TReplacement {
 public:
  explicit TReplacement(const std::string& target) : FTarget(target) {
    // The name is as short as a settings file's can be, so its path fits wherever that one does.
    for (int attempt = 0; attempt < 1000; ++attempt) {
      FPath = FolderPart(target) + '~' + std::to_string(attempt);
      FFile = Open(FPath, GENERIC_WRITE, CREATE_NEW);
      if (FFile) return;
      if (GetLastError() == ERROR_DISK_FULL) RaiseWriteFailure();
      if (!IsTaken(FPath)) break;
    }
    throw EFCreateError(target);
  }

  ~TReplacement() {
    FFile.reset();
    if (!FKeep) DeleteFileA(FPath.c_str());
  }

  TReplacement(const TReplacement&) = delete;
  TReplacement& operator=(const TReplacement&) = delete;

  void Commit(std::string_view content) {
    WriteAll(FFile, content);
    if (!FlushFileBuffers(FFile.get())) RaiseWriteFailure();
    Close(FFile);
    // ReplaceFile keeps the old file's attributes and permissions, but needs an old file.
    if (!ReplaceFileA(FTarget.c_str(), FPath.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                      nullptr, nullptr)) {
      // With this error the old file is gone already, and the new one is the only copy.
      FKeep = GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT;
      if (!MoveFileExA(FPath.c_str(), FTarget.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        throw EFCreateError(FTarget);
      }
    }
    FKeep = true;
  }

 private:
  std::string FTarget;
  std::string FPath;
  TOwned<HANDLE> FFile;
  bool FKeep = false;
};

class TSystemDisk final : public TDisk {
 public:
  std::optional<std::string> Read(const std::string& path) override {
    if (!FileExists(path)) return std::nullopt;
    return ReadWholeFile(path, TSharing::None);
  }

  void Write(const std::string& path, std::string_view content) override {
    // A rename alone could get past a read-only mark, or a program that holds the file open.
    if (IsTaken(path) && !Open(path, GENERIC_WRITE, OPEN_EXISTING)) throw EFCreateError(path);
    TReplacement(path).Commit(content);
  }
};

}  // namespace

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string FullPath(const std::string& path) {
  const DWORD size = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
  std::string full(size, '\0');
  const DWORD length = GetFullPathNameA(path.c_str(), size, full.data(), nullptr);
  full.resize(length < size ? length : 0);
  return full;
}

std::string ReadWholeFile(const std::string& path, TSharing sharing) {
  const DWORD shared = sharing == TSharing::None ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE;
  const TOwned<HANDLE> file = Open(path, GENERIC_READ, OPEN_EXISTING, shared);
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > kMaxFileSize) {
    throw EFOpenError(path);
  }
  std::string content(size.LowPart, '\0');
  DWORD read = 0;
  if (!ReadFile(file.get(), content.data(), size.LowPart, &read, nullptr) || read != size.LowPart) {
    throw EFOpenError(path);
  }
  return content;
}

void WriteTextFile(const std::string& path, std::string_view text) {
  TOwned<HANDLE> file = Open(path, GENERIC_WRITE, CREATE_ALWAYS);
  if (!file) RaiseCreateFailure(GetLastError());
  WriteAll(file, text);
  Close(file);
}

TDisk& SystemDisk() {
  static TSystemDisk disk;
  return disk;
}

TCurrentFolderScope::TCurrentFolderScope(const std::string& folder)
    : FRemembered(GetCurrentDirectoryW(0, nullptr), L'\0') {
  GetCurrentDirectoryW(static_cast<DWORD>(FRemembered.size()), FRemembered.data());
  if (!folder.empty()) SetCurrentDirectoryA(folder.c_str());
}

TCurrentFolderScope::~TCurrentFolderScope() {
  SetCurrentDirectoryW(FRemembered.c_str());
}
