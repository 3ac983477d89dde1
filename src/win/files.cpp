#include "win/files.h"

#include "core/errors.h"
#include "win/owned.h"

namespace {

/// A larger file is neither settings nor an icon, and would not fit into a 32-bit process.
constexpr LONGLONG kMaxFileSize = 256 << 20;

/// Null, with the last error set, when the file cannot be opened.
TOwned<HANDLE> Open(const std::string& path, DWORD access, DWORD disposition, DWORD sharing = 0,
                    DWORD flags = FILE_ATTRIBUTE_NORMAL) {
  HANDLE file = CreateFileA(path.c_str(), access, sharing, nullptr, disposition, flags, nullptr);
  return TOwned<HANDLE>(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

std::optional<std::string> ReadAll(HANDLE file) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size) || size.QuadPart > kMaxFileSize) return std::nullopt;
  std::string content(size.LowPart, '\0');
  DWORD read = 0;
  if (!ReadFile(file, content.data(), size.LowPart, &read, nullptr) || read != size.LowPart) {
    return std::nullopt;
  }
  return content;
}

bool WriteAll(HANDLE file, std::string_view content) {
  const auto size = static_cast<DWORD>(content.size());
  DWORD written = 0;
  return WriteFile(file, content.data(), size, &written, nullptr) && written == size;
}

bool Seek(HANDLE file, std::size_t offset) {
  return SetFilePointerEx(file, {.QuadPart = static_cast<LONGLONG>(offset)}, nullptr, FILE_BEGIN);
}

/// Flushes, because a cache or a network drive may report a failed write only then.
bool WriteAt(HANDLE file, std::size_t offset, std::string_view content) {
  return Seek(file, offset) && WriteAll(file, content) && FlushFileBuffers(file);
}

bool CutTo(HANDLE file, std::size_t size) {
  return Seek(file, size) && SetEndOfFile(file);
}

/// Secures the room before it touches an old byte. The settings reader ignores trailing blanks, so
/// the file reads as the old or the new content if the program dies between two steps.
bool Overwrite(HANDLE file, std::size_t oldSize, std::string_view content) {
  std::string padded(content);
  if (padded.size() <= oldSize) {
    padded.resize(oldSize, ' ');
  } else if (oldSize > 0) {  // Blanks alone would read as a damaged file.
    if (!WriteAt(file, oldSize, std::string(padded.size() - oldSize, ' '))) return false;
  }
  return WriteAt(file, 0, padded) && CutTo(file, content.size());
}

/// Where the path is a link, this takes the file behind it; DeleteFile would take the link.
void Delete(const std::string& path) {
  Open(path, DELETE, OPEN_EXISTING, 0, FILE_FLAG_DELETE_ON_CLOSE);
}

class TSystemDisk final : public TDisk {
 public:
  std::optional<std::string> Read(const std::string& path) override {
    if (!FileExists(path)) return std::nullopt;
    return ReadWholeFile(path, TSharing::None);
  }

  // In place: a new file under the old name would part it from its links, and need write access
  // to the folder.
  void Write(const std::string& path, std::string_view content) override {
    constexpr DWORD kAccess = GENERIC_READ | GENERIC_WRITE;
    TOwned<HANDLE> file = Open(path, kAccess, OPEN_EXISTING);
    const bool isNew = !file && GetLastError() == ERROR_FILE_NOT_FOUND;
    if (isNew) file = Open(path, kAccess, OPEN_ALWAYS);  // CREATE_NEW refuses a link to nothing.
    if (!file && GetLastError() == ERROR_DISK_FULL) RaiseWriteFailure();
    const std::optional<std::string> old = file ? ReadAll(file.get()) : std::nullopt;
    if (!old) throw EFCreateError(path);
    if (Overwrite(file.get(), old->size(), content)) return;

    WriteAt(file.get(), 0, *old);
    CutTo(file.get(), old->size());
    file.reset();
    if (isNew) Delete(path);
    RaiseWriteFailure();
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
  std::optional<std::string> content = file ? ReadAll(file.get()) : std::nullopt;
  if (!content) throw EFOpenError(path);
  return std::move(*content);
}

void WriteTextFile(const std::string& path, std::string_view text) {
  TOwned<HANDLE> file = Open(path, GENERIC_WRITE, CREATE_ALWAYS);
  if (!file) RaiseCreateFailure(GetLastError());
  // A network drive may report a failed write only at the close.
  if (!WriteAll(file.get(), text) || !CloseHandle(file.release())) RaiseWriteFailure();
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
