#include "ui/open_dialog.h"

#include <commdlg.h>

#include <algorithm>

#include "core/file_names.h"
#include "win/code_page.h"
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

/// Empty when the user cancels, the dialog fails, or the code page cannot hold the name. Only the
/// wide dialog can tell the last: the other hands back a look-alike, which names another file.
std::string TOpenDialog::AskForName(const TForm& owner, const std::string& folder) const {
  std::wstring filter = ToWide(Filter + '|');
  std::ranges::replace(filter, L'|', L'\0');
  const std::wstring wideFolder = ToWide(folder);
  const std::wstring title = ToWide(Title);
  wchar_t name[MAX_PATH] = {};
  if (FileName.size() < MAX_PATH) ToWide(FileName).copy(name, MAX_PATH);

  // No default extension: the system would append it by rules of its own.
  OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                       .hwndOwner = owner.Handle(),
                       .lpstrFilter = filter.c_str(),
                       .lpstrFile = name,
                       .nMaxFile = MAX_PATH,
                       .lpstrInitialDir = folder.empty() ? nullptr : wideFolder.c_str(),
                       .lpstrTitle = title.c_str(),
                       .Flags = OFN_EXPLORER | OFN_ENABLESIZING};
  const TComScope com;
  auto* const show = SystemFunction<decltype(GetOpenFileNameW)>("comdlg32.dll", "GetOpenFileNameW");
  return show(&dialog) && FitsCodePage(name) ? ToAnsi(name) : "";
}
