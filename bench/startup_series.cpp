// Start-up of the program against a plain toolkit window, over many runs, on the X display in
// $DISPLAY (a private Xvfb 1280x1024 with a window manager):
//   startup_series <path to pippadoon> [runs] [more programs to compare ...]
// Each run starts the plain window (white, 1024 x 768, centred) and then each program in
// turn, and measures for each the time from starting the process to its first full frame and
// its resident memory one second later. It prints every run and then the medians, with each
// program's time as a multiple of the plain window's in the same run, so that the load of a
// shared machine, which changes from run to run, cancels out of the ratio. It also gives the
// processor time the process's main thread had used when its first full frame showed, which
// waiting for a core on a loaded machine does not inflate. A run that shows no full frame
// within 30 s counts as failed and is left out of the medians. The plain window and the
// programs each run with a private home that is removed afterwards.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/PreferencesFile.h"
#include "support/ChildProcess.h"
#include "support/PrivateHome.h"
#include "support/ProcStat.h"
#include "support/RootPixels.h"
#include "support/Summary.h"
#include "support/WaitFor.h"

namespace {
using bench_support::ChildProcess;
using bench_support::Clock;
using bench_support::MainThreadCpuMs;
using bench_support::PrivateHome;
using bench_support::ResidentKiB;
using bench_support::RootPixels;
using bench_support::Summary;
using bench_support::WaitFor;
namespace fs = std::filesystem;

int PlainWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w(nullptr, Qt::FramelessWindowHint);
  w.setStyleSheet("background: white");
  w.setFixedSize(1024, 768);
  w.show();
  return QApplication::exec();
}

struct Sample {
  double ms = -1;
  double cpuMs = -1;
  long rssKiB = -1;
};

// The middle value (of an even count, the mean of the two middle ones); -1 for none.
double Median(const std::vector<double>& v) {
  return Summary(v).Median();
}

// The plain window, with a private home as the program's.
Sample MeasurePlain(const RootPixels& s) {
  PrivateHome home("pippadoon-series-window");
  const int cx = s.Width() / 2, cy = s.Height() / 2;
  const uint32_t before = s.At(cx, cy);
  Sample out;
  const auto start = Clock::now();
  ChildProcess window;
  if (!window.Start({fs::canonical("/proc/self/exe").string(), "--plain-window"}, home.Environment())) return out;
  out.ms = WaitFor(start, [&] { return s.At(cx, cy) != before && s.At(cx, cy) == 0xffffff; });
  out.cpuMs = MainThreadCpuMs(window.Pid());
  std::this_thread::sleep_for(std::chrono::seconds(1));
  out.rssKiB = ResidentKiB(window.Pid());
  window.Stop();
  return out;
}

// The program with a private home: its first full frame is the main window's art at the
// centre and both far corners, the black backdrop at the screen's corner.
Sample MeasureProgram(const RootPixels& s, const std::string& exe) {
  PrivateHome home("pippadoon-series");
  pd::PDPreferences prefs;
  prefs.parentPassword = "bench";
  home.WriteConfigFile(pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
  const int w = s.Width(), h = s.Height();
  const int cx = w / 2, cy = h / 2;
  const uint32_t before = s.At(cx, cy);
  Sample out;
  const auto start = Clock::now();
  ChildProcess program;
  if (program.Start({exe}, home.Environment())) {
    out.ms = WaitFor(start, [&] {
      return s.At(cx, cy) != before && s.At(cx, cy) != 0 && s.At(0, 0) == 0 &&
             s.At((w - 1024) / 2, (h - 768) / 2) != 0 && s.At((w + 1024) / 2 - 1, (h + 768) / 2 - 1) != 0;
    });
    out.cpuMs = MainThreadCpuMs(program.Pid());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    out.rssKiB = ResidentKiB(program.Pid());
    program.Stop();
  }
  return out;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--plain-window") return PlainWindow(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_series <path to pippadoon> [runs] [more programs ...]\n");
    return 2;
  }
  std::vector<std::string> programs = {argv[1]};
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  for (int i = 3; i < argc; ++i) programs.push_back(argv[i]);
  RootPixels screen;
  if (!screen.Ok()) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  std::vector<double> plainMs, plainCpu, plainRss;
  const size_t n = programs.size();
  std::vector<std::vector<double>> ms(n), ratio(n), cpu(n), cpuRatio(n), rss(n);
  // Each program's first frame over the first program's in the same run: the load of the
  // machine, which the two share within a run, cancels out of it better than out of the ratio
  // to the plain window, so it tells a change from noise in fewer runs.
  std::vector<std::vector<double>> againstFirst(n);
  std::vector<int> failed(n, 0);
  for (int run = 1; run <= runs; ++run) {
    const Sample plain = MeasurePlain(screen);
    std::printf("run %2d  plain %7.1f ms cpu %6.1f ms %6ld KiB", run, plain.ms, plain.cpuMs, plain.rssKiB);
    if (plain.ms < 0) {
      std::printf("  (plain window failed, run skipped)\n");
      continue;
    }
    plainMs.push_back(plain.ms);
    plainCpu.push_back(plain.cpuMs);
    plainRss.push_back(static_cast<double>(plain.rssKiB));
    std::vector<double> runMs(n, -1);
    for (size_t p = 0; p < n; ++p) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const Sample s = MeasureProgram(screen, programs[p]);
      runMs[p] = s.ms;
      std::printf("  | #%zu %7.1f ms (%4.2fx) cpu %6.1f ms %6ld KiB", p + 1, s.ms, s.ms / plain.ms, s.cpuMs,
                  s.rssKiB);
      if (s.ms < 0) {
        ++failed[p];
        continue;
      }
      ms[p].push_back(s.ms);
      ratio[p].push_back(s.ms / plain.ms);
      cpu[p].push_back(s.cpuMs);
      cpuRatio[p].push_back(s.cpuMs / plain.cpuMs);
      rss[p].push_back(static_cast<double>(s.rssKiB));
    }
    for (size_t p = 1; p < n; ++p) {
      if (runMs[0] > 0 && runMs[p] > 0) againstFirst[p].push_back(runMs[p] / runMs[0]);
    }
    std::printf("\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  std::printf("\nmedians over %d runs\n", static_cast<int>(plainMs.size()));
  std::printf("plain window:  first frame %7.1f ms, main thread cpu %6.1f ms, resident %7.0f KiB\n",
              Median(plainMs), Median(plainCpu), Median(plainRss));
  for (size_t p = 0; p < n; ++p) {
    const Summary ratios(ratio[p]);
    std::printf("#%zu %s (%d of %d runs without a full frame)\n", p + 1, programs[p].c_str(), failed[p],
                static_cast<int>(plainMs.size()));
    if (ratios.Empty()) continue;
    std::printf("    first frame %7.1f ms, ratio to plain %4.2f (min %4.2f, max %4.2f)\n", Median(ms[p]),
                ratios.Median(), ratios.Min(), ratios.Max());
    std::printf("    main thread cpu %6.1f ms, ratio to plain %4.2f; resident %7.0f KiB\n", Median(cpu[p]),
                Median(cpuRatio[p]), Median(rss[p]));
    const auto [low, high] = ratios.MedianInterval95();
    std::printf("    ratio to plain: 95 %% interval of the median %4.2f to %4.2f\n", low, high);
    if (p > 0 && !againstFirst[p].empty()) {
      const Summary paired(againstFirst[p]);
      const auto [pairedLow, pairedHigh] = paired.MedianInterval95();
      std::printf("    first frame against #1 in the same runs: %4.3f (95 %% interval %4.3f to %4.3f, %zu runs)\n",
                  paired.Median(), pairedLow, pairedHigh, paired.Count());
    }
  }
  return 0;
}
