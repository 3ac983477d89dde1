// Stands in for windres.exe where a test asks how it was started. It notes that in a file beside
// itself, and then stays for as long as the test does.

#include <string>

#include "core/file_names.h"
#include "win/files.h"
#include "win/owned.h"
#include "win/process.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR commandLine, int show) {
  const std::string folder = FolderPart(ExecutablePath());
  WriteTextFile(folder + "started.txt", (show == SW_HIDE ? "hidden in " : "visible in ") +
                                            FullPath(".") + " with " + commandLine);
  WriteTextFile(folder + "noted", "");  // Only now is the note complete and closed.
  const TOwned<HANDLE> test(OpenMutexA(SYNCHRONIZE, FALSE, "folio test"));
  WaitForSingleObject(test.get(), INFINITE);
  return 0;
}
