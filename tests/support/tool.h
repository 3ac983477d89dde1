// Works a running program from outside, through its windows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "win/owned.h"

/// Raises when the condition has not come true after a long time.
void WaitUntil(const std::string& what, const std::function<bool()>& condition);

std::string TextOf(HWND window);
std::string ClassOf(HWND window);

/// All that lie inside the window, at any depth, from the front to the back.
std::vector<HWND> Descendants(HWND window);
std::vector<HWND> Descendants(HWND window, const std::string& windowClass);

/// Raises when there is none.
HWND ChildWithText(HWND window, const std::string& text);

/// Replaces an edit's text, as selecting all and pasting does.
void Type(HWND edit, const std::string& text);

/// Does not wait for what the click does.
void Click(HWND button);

/// Presses the keys in turn on the real keyboard queue, then lets them go.
void PressKeys(std::initializer_list<BYTE> keys);

std::vector<DWORD> ProcessesNamed(const std::string& name);

/// A running program, which is ended by force if it outlives this object.
class TTool {
 public:
  TTool(const std::string& program, const std::string& arguments, const std::string& folder);

  /// Starts a 32-bit program, which Wine can do only from the Linux side.
  struct TAs32Bit {};
  TTool(TAs32Bit, const std::string& program, const std::string& arguments);

  ~TTool();

  HANDLE Process() const { return FProcess.get(); }

  /// The program's visible window of this title; null when there is none now.
  HWND Find(const std::string& title) const;

  /// Waits for that window to show and to answer.
  HWND Window(const std::string& title) const;

  /// The texts in one of the program's list views.
  std::vector<std::string> ItemsOf(HWND list) const;

  /// Waits for the program's end.
  DWORD ExitCode() const;

  /// Runs the action while the program stands still, so that all it posts is waiting at once.
  void WhilePaused(const std::function<void()>& action) const;

 private:
  TOwned<HANDLE> FProcess;
  TOwned<HANDLE> FThread;
};
