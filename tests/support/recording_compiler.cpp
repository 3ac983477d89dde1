// Stands in for windres.exe where a test asks how it was started. It notes that in a file beside
// itself, and then stays for as long as the test does.

#include <string>

#include "core/file_names.h"
#include "win/files.h"
#include "win/owned.h"
#include "win/process.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR commandLine, int show) {
  const std::string note = FolderPart(ExecutablePath()) + "started.txt";
  SystemDisk().Write(note, (show == SW_HIDE ? "hidden in " : "visible in ") + FullPath(".") +
                               " with " + commandLine);
  const TOwned<HANDLE> test(OpenMutexA(SYNCHRONIZE, FALSE, "folio test"));
  WaitForSingleObject(test.get(), INFINITE);
  return 0;
}
