#include "ui/open_dialog.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>

#include "core/file_names.h"
#include "win/com.h"
#include "win/files.h"
#include "win/late_binding.h"

bool TOpenDialog::Run(const TForm& owner) {
  // A relative folder would mean another one once it has become the current folder.
  const std::string folder = FullPath(InitialDir);
  const TCurrentFolderScope scope(folder);
  FileName = FullPath(AskForName(owner, folder));
  if (FileName.empty()) return false;
  InitialDir = FolderPart(FileName);
  if (ExtensionOf(FileName).empty() && !FileExists(FileName)) FileName += DefaultExt;
  return true;
}

/// Empty when the user cancels or the dialog fails.
std::string TOpenDialog::AskForName(const TForm& owner, const std::string& folder) const {
  std::string filter = Filter + '|';
  std::ranges::replace(filter, '|', '\0');
  char name[MAX_PATH] = {};
  if (FileName.size() < sizeof name) FileName.copy(name, FileName.size());

  // No default extension: the system would append it by rules of its own.
  OPENFILENAMEA dialog{.lStructSize = sizeof dialog,
                       .hwndOwner = owner.Handle(),
                       .lpstrFilter = filter.c_str(),
                       .lpstrFile = name,
                       .nMaxFile = sizeof name,
                       .lpstrInitialDir = folder.empty() ? nullptr : folder.c_str(),
                       .lpstrTitle = Title.c_str(),
                       .Flags = OFN_EXPLORER | OFN_ENABLESIZING};
  const TComScope com;
  auto* const show = SystemFunction<decltype(GetOpenFileNameA)>("comdlg32.dll", "GetOpenFileNameA");
  if (!show(&dialog)) return "";
  // A "?" stands for a letter outside the code page, and would make a real file look missing.
  return std::strchr(name, '?') ? "" : name;
}
