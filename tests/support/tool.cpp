/*
 * Starts a program as a process of its own and works it through window messages, as a user would.
 * A TTool holds the process and finds its windows by title; the free functions then read or change
 * single controls by handle. What cannot be waited for directly is polled by WaitUntil, which
 * throws once kPatience has passed. A usual run builds a TTool, asks Window for a dialog, works
 * its controls and reads ExitCode.
 */
#include "support/tool.h"

#include <commctrl.h>
#include <tlhelp32.h>

#include <stdexcept>

#include "core/file_names.h"
#include "support/sandbox.h"

namespace {

// In milliseconds, so one minute.
constexpr DWORD kPatience = 60'000;

BOOL CALLBACK Collect(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

PROCESS_INFORMATION Launch(const std::string& program, const std::string& arguments,
                           const char* folder) {
  // The quotes keep a path with spaces together as the first word of the command line. A null
  // folder lets the program inherit the current one.
  std::string line = '"' + program + "\" " + arguments;
  STARTUPINFOA startup{.cb = sizeof startup};
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder,
                      &startup, &started)) {
    throw std::runtime_error("Cannot start " + program);
  }
  return started;
}

}  // namespace

void WaitUntil(const std::string& what, const std::function<bool()>& condition) {
  for (const DWORD start = GetTickCount(); !condition(); Sleep(1)) {
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32.
    if (GetTickCount() - start > kPatience) throw std::runtime_error("Waited in vain for " + what);
  }
}

std::string TextOf(HWND window) {
  // The extra character makes room for the closing null, which the count returned by WM_GETTEXT
  // leaves out. For "abc" the buffer holds 4 and is cut back to 3.
  std::string text(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0) + 1, '\0');
  text.resize(SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  return text;
}

std::string ClassOf(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::vector<HWND> Descendants(HWND window) {
  std::vector<HWND> windows;
  EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> Descendants(HWND window, const std::string& windowClass) {
  std::vector<HWND> windows = Descendants(window);
  std::erase_if(windows, [&](HWND one) { return ClassOf(one) != windowClass; });
  return windows;
}

HWND ChildWithText(HWND window, const std::string& text) {
  for (HWND child : Descendants(window)) {
    if (TextOf(child) == text) return child;
  }
  throw std::runtime_error("No control shows " + text);
}

void Type(HWND edit, const std::string& text) {
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

void Click(HWND button) {
  // If the click opens a modal box, a sent message would return only after the box is closed, and
  // the caller could not answer it.
  PostMessageA(button, BM_CLICK, 0, 0);
}

void PressKeys(std::initializer_list<BYTE> keys) {
  for (const BYTE key : keys) keybd_event(key, 0, 0, 0);
  // Letting go in reverse order holds a modifier to the last: Ctrl, S is released as S, Ctrl.
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    keybd_event(*key, 0, KEYEVENTF_KEYUP, 0);
  }
}

std::vector<DWORD> ProcessesNamed(const std::string& name) {
  const TOwned<HANDLE> snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  std::vector<DWORD> ids;
  PROCESSENTRY32 entry{.dwSize = sizeof entry};
  for (BOOL more = Process32First(snapshot.get(), &entry); more;
       more = Process32Next(snapshot.get(), &entry)) {
    if (entry.szExeFile == name) ids.push_back(entry.th32ProcessID);
  }
  return ids;
}

TTool::TTool(const std::string& program, const std::string& arguments, const std::string& folder) {
  const PROCESS_INFORMATION started = Launch(program, arguments, folder.c_str());
  FProcess.reset(started.hProcess);
  FThread.reset(started.hThread);
}

TTool::TTool(TAs32Bit, const std::string& program, const std::string& arguments) {
  // The process started here is the script's, so the wanted one has to be found by its file name.
  // It may not exist yet, hence the repeated search until a 32-bit process of that name is held.
  // FThread stays empty, so WhilePaused needs a program started by the other constructor.
  Launch(InSources("tests/support/start-32-bit"), '"' + program + "\" " + arguments, nullptr);
  WaitUntil("the 32-bit process", [&] {
    for (const DWORD id : ProcessesNamed(NamePart(program))) {
      FProcess.reset(OpenProcess(PROCESS_ALL_ACCESS, FALSE, id));
    }
    BOOL is32Bit = FALSE;
    return FProcess && IsWow64Process(Process(), &is32Bit) && is32Bit;
  });
}

TTool::~TTool() {
  TerminateProcess(Process(), 1);
  // Termination is not immediate. Waiting makes sure that the program has let go of its files
  // before a test deletes them.
  WaitForSingleObject(Process(), kPatience);
}

HWND TTool::Find(const std::string& title) const {
  HWND window = nullptr;
  // Passing the last hit back in continues the search behind it, past hidden windows and those of
  // other processes with the same title.
  while ((window = FindWindowExA(nullptr, window, nullptr, title.c_str()))) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == GetProcessId(Process()) && IsWindowVisible(window)) break;
  }
  return window;
}

HWND TTool::Window(const std::string& title) const {
  HWND window = nullptr;
  WaitUntil("the window " + title, [&] {
    // Looking for the program's end in each round reports a crash at once instead of after a
    // minute.
    if (WaitForSingleObject(Process(), 0) == WAIT_OBJECT_0) {
      throw std::runtime_error("The program ended without the window " + title);
    }
    window = Find(title);
    return window != nullptr;
  });
  // WM_NULL does nothing, but sending it returns only when the window's thread handles messages.
  SendMessageA(window, WM_NULL, 0, 0);
  return window;
}

std::vector<std::string> TTool::ItemsOf(HWND list) const {
  // The system carries no list view's message across processes: it must point into the program.
  struct TRequest {
    LVITEMA Item;
    char Text[MAX_PATH];
  };
  // This address is valid in the program and not here, so it is used just to compute pszText and
  // to copy to and fro. The request goes over, the list view fills Text there, and the whole comes
  // back. The layout contains a pointer, so the program must have the same bitness as the test.
  auto* const remote = static_cast<TRequest*>(
      VirtualAllocEx(Process(), nullptr, sizeof(TRequest), MEM_COMMIT, PAGE_READWRITE));
  std::vector<std::string> texts;
  for (int index = 0; index < ListView_GetItemCount(list); ++index) {
    TRequest request{.Item = {.pszText = remote->Text, .cchTextMax = MAX_PATH}};
    WriteProcessMemory(Process(), remote, &request, sizeof request, nullptr);
    SendMessageA(list, LVM_GETITEMTEXTA, index, reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(Process(), remote, &request, sizeof request, nullptr);
    texts.emplace_back(request.Text);
  }
  return texts;
}

DWORD TTool::ExitCode() const {
  DWORD code = 0;
  // The wait has to come first, since GetExitCodeProcess also succeeds for a running program and
  // then gives STILL_ACTIVE.
  if (WaitForSingleObject(Process(), kPatience) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(Process(), &code)) {
    throw std::runtime_error("The program does not end");
  }
  return code;
}

void TTool::WhilePaused(const std::function<void()>& action) const {
  SuspendThread(FThread.get());
  // The action must post and not send, because the suspended thread cannot answer a sent message.
  action();
  ResumeThread(FThread.get());
}
