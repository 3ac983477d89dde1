// Medians of paired runs: the two sides of each comparison take turns, so that whatever else the
// machine does weighs on both. Exits with 1 when a ratio exceeds its limit.

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/xml_config.h"
#include "support/sandbox.h"
#include "support/tool.h"
#include "win/files.h"

namespace {

constexpr int kRounds = 31;

class TSeries {
 public:
  void Add(double value) { FValues.insert(std::ranges::upper_bound(FValues, value), value); }
  double Median() const { return FValues[FValues.size() / 2]; }

  void Time(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }

 private:
  std::vector<double> FValues;
};

struct TProgram {
  std::string Path;
  std::string Target;
  TSeries Start;
  TSeries Memory;
  TSeries OkToExit;

  void Measure(const TSandbox& project) {
    std::optional<TTool> tool;
    HWND window = nullptr;
    Start.Time([&] {
      tool.emplace(Path, Target, project.Folder());
      window = tool->Window("Parchment");
    });
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(tool->Process(), &counters, sizeof counters);
    Memory.Add(static_cast<double>(counters.PeakWorkingSetSize) / (1 << 20));
    if (Target.empty()) return;
    HWND ok = ChildWithText(window, "OK");
    OkToExit.Time([&] {
      Click(ok);
      tool->ExitCode();
    });
  }
};

bool Compare(const char* what, const TSeries& series, const TSeries& yardstick, double limit) {
  const double ratio = series.Median() / yardstick.Median();
  std::printf("%-44s %6.1f ms against %6.1f ms: %5.2f times (limit %g)\n", what, series.Median(),
              yardstick.Median(), ratio, limit);
  return ratio <= limit;
}

bool MeasureProgram() {
  const TSandbox project;
  Copy(InSources("example/demo.rci"), project / "demo.rci");
  Copy(InSources("example/demo.ico"), project / "demo.ico");
  Copy(InBuild("tests/recording_compiler.exe"), project / "windres.exe");

  TProgram empty{InBuild("bench/empty_window.exe"), ""};
  TProgram plain{InBuild("folio.exe"), "new.exe"};
  TProgram full{InBuild("folio.exe"), "demo.exe"};
  for (int round = 0; round < kRounds; ++round) {
    for (TProgram* program : {&empty, &plain, &full}) {
      program->Measure(project);
      WaitUntil("the compiler's end", [] { return ProcessesNamed("windres.exe").empty(); });
    }
  }
  const bool plainIsQuick =
      Compare("Start, new project / empty window", plain.Start, empty.Start, 1.5);
  const bool fullIsQuick =
      Compare("Start, with an icon / empty window", full.Start, empty.Start, 1.5);
  std::printf("Peak memory: %.1f MiB, with an icon %.1f MiB; empty window %.1f MiB\n",
              plain.Memory.Median(), full.Memory.Median(), empty.Memory.Median());
  std::printf("\"OK\" to exit: %.1f ms\n", full.OkToExit.Median());
  return plainIsQuick && fullIsQuick;
}

std::string SettingsWith(int elements) {
  std::string text = "<CONFIG>\n";
  while (elements-- > 0) text += "  <S" + std::to_string(elements) + " a=\"x &amp; y\" b=\"1\"/>\n";
  return text + "</CONFIG>\n";
}

bool MeasureLoading() {
  const TSandbox folder;
  Spill(folder / "small", SettingsWith(10'000));
  Spill(folder / "large", SettingsWith(100'000));
  TSeries small;
  TSeries large;
  for (int round = 0; round < kRounds; ++round) {
    small.Time([&] { TXMLConfig(SystemDisk()).SetFilename(folder / "small"); });
    large.Time([&] { TXMLConfig(SystemDisk()).SetFilename(folder / "large"); });
  }
  return Compare("Loading 100,000 elements / 10,000 elements", large, small, 15);
}

}  // namespace

int main() {
  const bool startsQuickly = MeasureProgram();
  return MeasureLoading() && startsQuickly ? 0 : 1;
}
