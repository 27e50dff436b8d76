// Start-up as the user waits for it: from exec to the main window's first
// frame, and the peak resident memory by then, of the program
// (bench/first_frame.cpp) and of an anchor started in turn
// (bench/bare_frame.cpp): a window with the Main Menu page's widgets, or a
// bare window of the same size, plain or with one line of text.
// The children run on the platform QT_QPA_PLATFORM names (offscreen unless
// set) with settings, data and runtime folders of their own.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "paired.h"

namespace plenivar {
namespace {

struct Start {
  double seconds = 0;
  double peakKiB = 0;
};

// Runs the probe and waits for its report.
Start StartProbe(const char* binary, const char* mode) {
  int channel[2];
  if (pipe(channel) != 0) throw std::runtime_error("no pipe");
  const auto begin = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(channel[1], STDOUT_FILENO);
    close(channel[0]);
    close(channel[1]);
    execl(binary, binary, mode, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(channel[1]);
  std::string report;
  char buffer[64];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) {
    report.append(buffer, n);
    if (report.find('\n') != std::string::npos) break;
  }
  const auto end = std::chrono::steady_clock::now();
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (report.empty()) throw std::runtime_error(std::string("no first frame from ") + mode);
  return {std::chrono::duration<double>(end - begin).count(), std::stod(report)};
}

// A fresh folder under the system's temporary one, removed when the benchmark ends.
class PrivateHome {
 public:
  PrivateHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plenivar-startup-XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern;
  }
  ~PrivateHome() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void UsePrivateFolders() {
  static const PrivateHome privateHome;
  const std::filesystem::path& home = privateHome.Path();
  for (const char* name : {"config", "data", "runtime"})
    std::filesystem::create_directories(home / name);
  std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
  // A program running on this machine must not take the probe for its second start.
  setenv("USER", home.filename().c_str(), 1);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

// Arg: the anchor, 0 for the Main Menu page's widgets, 1 for the bare window,
// 2 for the bare window with a line of text.
void BM_StartUp(benchmark::State& state) {
  UsePrivateFolders();
  constexpr const char* kAnchors[] = {"menu", "bare", "text"};
  const char* anchorMode = kAnchors[state.range(0)];
  bench::Paired paired(state);
  std::vector<double> peak;
  std::vector<double> anchorPeak;
  for (auto _ : state) {
    Start ours;
    Start bare;
    paired.Time([&] { ours = StartProbe(PLENIVAR_FIRST_FRAME, "program"); },
                [&] { bare = StartProbe(PLENIVAR_BARE_FRAME, anchorMode); });
    peak.push_back(ours.peakKiB);
    anchorPeak.push_back(bare.peakKiB);
  }
  paired.Report(1e-3, "ms");
  const double ours = bench::Median(peak) / 1024;
  const double anchor = bench::Median(anchorPeak) / 1024;
  state.counters["ours_MB"] = ours;
  state.counters["anchor_MB"] = anchor;
  state.counters["memory_ratio"] = ours / anchor;
}
BENCHMARK(BM_StartUp)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plenivar

BENCHMARK_MAIN();
