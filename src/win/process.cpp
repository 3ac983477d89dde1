#include "win/process.h"

#include <windows.h>

#include <shellapi.h>

#include "core/command_line.h"
#include "core/errors.h"
#include "win/com.h"
#include "win/late_binding.h"

std::vector<std::string> Arguments() {
  return SplitArguments(GetCommandLineA());
}

std::string ExecutablePath() {
  // A path that does not fit comes back cut short, with no word of the size that it needs.
  for (DWORD size = MAX_PATH;; size *= 2) {
    std::string path(size, '\0');
    path.resize(GetModuleFileNameA(nullptr, path.data(), size));
    if (path.size() < size) return path;
  }
}

void StartHidden(const std::string& program, const std::string& parameters) {
  constexpr INT_PTR kLastErrorCode = 32;
  const TComScope com;
  auto* const execute = SystemFunction<decltype(ShellExecuteA)>("shell32.dll", "ShellExecuteA");
  const auto result = reinterpret_cast<INT_PTR>(
      execute(nullptr, nullptr, program.c_str(), parameters.c_str(), nullptr, SW_HIDE));
  if (result <= kLastErrorCode) throw Exception("Unable to start \"" + program + '"');
}
