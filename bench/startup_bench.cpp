// Start-up, memory and idle CPU of the program, measured on the X display in $DISPLAY (an
// Xvfb with a window manager, say):
//   startup_bench <path to pippadoon> [process id of the X server]
// It prints the time from starting a process to the first full frame of its window, for
// the program (main window centred in front of the black backdrop) and for an empty toolkit
// window in the same run; the program's resident memory after start-up; and the CPU time the
// idle program uses over ten seconds with the big cursor on and off, the pointer still (and,
// given its process id, what the X server uses over the same ten seconds); and the same with the
// desk locked (the standard security) while another client's override-redirect windows (a
// notification over the desk, a tool tip in the black margin) stay up. The empty window
// and the program each run with a private home that is removed afterwards.
#include <QApplication>
#include <QRect>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <thread>

#include "OtherClientPopup.h"
#include "app/PreferencesFile.h"
#include "support/ChildProcess.h"
#include "support/PrivateHome.h"
#include "support/ProcStat.h"
#include "support/RootPixels.h"
#include "support/WaitFor.h"

namespace {
using bench_support::ChildProcess;
using bench_support::Clock;
using bench_support::CpuSeconds;
using bench_support::PrivateHome;
using bench_support::ResidentKiB;
using bench_support::RootPixels;
using bench_support::WaitFor;
namespace fs = std::filesystem;

// The empty window: white, 1024 x 768, centred.
int EmptyWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w(nullptr, Qt::FramelessWindowHint);
  w.setStyleSheet("background: white");
  w.setFixedSize(1024, 768);
  w.show();
  return QApplication::exec();
}

struct Run {
  double firstFrameMs = -1;
  long rssKiB = -1;
  double idleCpuPercent = -1;
  double serverIdleCpuPercent = -1;
};

// How the program runs while it is measured.
struct Setting {
  bool bigCursor = false;
  bool lockedWithPopups = false;  // the desk locked, another client's popups up over it
};

Run MeasureProgram(const std::string& exe, Setting setting, const RootPixels& screen, pid_t server) {
  const int sw = screen.Width(), sh = screen.Height();
  PrivateHome home("pippadoon-bench");
  pd::PDPreferences prefs;
  prefs.parentPassword = "bench";
  prefs.KidFriendlyCursor = setting.bigCursor;
  prefs.UseStandardSecurity = setting.lockedWithPopups;
  home.WriteConfigFile(pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
  const int cx = sw / 2, cy = sh / 2;
  const uint32_t before = screen.At(cx, cy);
  Run run;
  const auto start = Clock::now();
  // Every folder the program could write to lies in the private home.
  ChildProcess program;
  program.Start({exe}, home.Environment());
  const pid_t pid = program.Pid();
  // The first full frame: the centre of the screen and both far corners of the main window
  // show its art (nowhere black there), the screen's corner the black backdrop.
  run.firstFrameMs = WaitFor(start, [&] {
    return screen.At(cx, cy) != before && screen.At(cx, cy) != 0 && screen.At(0, 0) == 0 &&
           screen.At((sw - 1024) / 2, (sh - 768) / 2) != 0 &&
           screen.At((sw + 1024) / 2 - 1, (sh + 768) / 2 - 1) != 0;
  });
  std::vector<std::unique_ptr<testing_support::OtherClientPopup>> popups;
  if (setting.lockedWithPopups) {
    for (QRect area : {QRect(cx + 60, cy, 200, 60), QRect(20, 20, 20, 20)})
      popups.push_back(std::make_unique<testing_support::OtherClientPopup>("", area, 0xff00ff));
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));
  run.rssKiB = ResidentKiB(pid);
  const double cpu0 = CpuSeconds(pid);
  const double serverCpu0 = server > 0 ? CpuSeconds(server) : -1;
  std::this_thread::sleep_for(std::chrono::seconds(10));
  run.idleCpuPercent = (CpuSeconds(pid) - cpu0) * 10.0;  // seconds over 10 s, in per cent
  if (server > 0) run.serverIdleCpuPercent = (CpuSeconds(server) - serverCpu0) * 10.0;
  program.Stop();
  return run;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--empty-window") return EmptyWindow(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_bench <path to pippadoon> [process id of the X server]\n");
    return 2;
  }
  RootPixels screen;
  if (!screen.Ok()) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const int sw = screen.Width(), sh = screen.Height();

  const uint32_t before = screen.At(sw / 2, sh / 2);
  const auto start = Clock::now();
  PrivateHome emptyHome("pippadoon-bench-window");
  ChildProcess empty;
  empty.Start({fs::canonical("/proc/self/exe").string(), "--empty-window"}, emptyHome.Environment());
  const double emptyMs = WaitFor(start, [&] {
    return screen.At(sw / 2, sh / 2) != before && screen.At(sw / 2, sh / 2) == 0xffffff;
  });
  empty.Stop();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  const pid_t server = argc > 2 ? static_cast<pid_t>(std::atol(argv[2])) : 0;
  Run off = MeasureProgram(argv[1], {}, screen, server);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Run on = MeasureProgram(argv[1], {.bigCursor = true}, screen, server);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Run popups = MeasureProgram(argv[1], {.lockedWithPopups = true}, screen, server);

  std::printf("empty toolkit window, first frame:        %8.1f ms\n", emptyMs);
  std::printf("program, first full frame:                %8.1f ms\n", off.firstFrameMs);
  std::printf("program, resident memory after start-up:  %8ld KiB\n", off.rssKiB);
  std::printf("program idle CPU over 10 s, big cursor off: %6.2f %%\n", off.idleCpuPercent);
  std::printf("program idle CPU over 10 s, big cursor on:  %6.2f %%\n", on.idleCpuPercent);
  std::printf("program idle CPU over 10 s, locked, another client's popups up: %6.2f %%\n", popups.idleCpuPercent);
  if (server > 0) {
    std::printf("X server CPU over the same 10 s, big cursor off: %6.2f %%\n", off.serverIdleCpuPercent);
    std::printf("X server CPU over the same 10 s, big cursor on:  %6.2f %%\n", on.serverIdleCpuPercent);
    std::printf("X server CPU over the same 10 s, locked, popups up: %6.2f %%\n", popups.serverIdleCpuPercent);
  }
  std::printf("program (big cursor on), first full frame: %7.1f ms, resident %ld KiB\n", on.firstFrameMs,
              on.rssKiB);
  return 0;
}
