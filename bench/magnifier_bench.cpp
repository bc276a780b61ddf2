// The magnifier on the X display in $DISPLAY (an Xvfb 1280 x 1024 x 24 with a window manager):
//   magnifier_bench <path to pippadoon>
// First, in this process: the magnifier panel at the main window's size (643 x 440) in a
// shown window, and the cost of one tick of its timer, measured as the program runs it: the
// square read from the X server, the new picture, the stretched paint and its flush to the
// server. Then the program itself: started with a private HOME; its CPU on the home page once
// the desk shows; the magnifier page opened with xdotool and, once it shows the square around
// the pointer, the CPU time it uses over ten seconds with the pointer still and ten more with
// the pointer over the panel.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "accessories/magnaWindow.h"
#include "app/PreferencesFile.h"
#include "framework/ClassRegistry.h"
#include "framework/Picture.h"
#include "framework/Runtime.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "mainwindow/RegisterProgramClasses.h"
#include "mainwindow/backgroundWindow.h"
#include "platform/ScreenSource.h"
#include "platform/SystemServices.h"
#include "support/ChildProcess.h"
#include "support/Clocks.h"
#include "support/PrivateHome.h"
#include "support/ProcStat.h"
#include "support/Summary.h"
#include "support/Timings.h"
#include "support/WaitFor.h"

namespace {
using bench_support::ChildProcess;
using bench_support::ChildOptions;
using bench_support::Clock;
using bench_support::CpuSeconds;
using bench_support::PrivateHome;
using bench_support::Summary;
using bench_support::Timings;
using bench_support::WaitFor;

// One tick of the panel's timer in this process, on the real screen.
void MeasureTicks() {
  pd::RegisterProgramClasses();
  fw::Window window;
  window.SetWidth(1024);
  window.SetHeight(768);
  window.AddControl("magnaWindow1", fw::ClassRegistry::New("magnaWindow"));
  auto* panel = window.Find<pd::magnaWindow>("magnaWindow1");
  panel->SetLeft(47);
  panel->SetTop(53);
  panel->SetWidth(643);
  panel->SetHeight(440);
  panel->SetVisible(true);
  window.Construct();
  window.Show();
  for (int i = 0; i < 50; ++i) QApplication::processEvents();
  auto& timer = *panel->Find<fw::Timer>("Timer1");
  timer.SetMode(fw::Timer::kModeMultiple);
  // Warm up, then time ticks: the tick itself and the paint it asks for, flushed to the server.
  for (int i = 0; i < 50; ++i) {
    timer.FireForTest();
    QApplication::processEvents();
  }
  Timings ticks, grabs;
  for (int i = 0; i < 1000; ++i) {
    ticks.Time([&] {
      timer.FireForTest();
      QApplication::processEvents();
    });
  }
  fw::PicturePtr square = fw::Picture::New(100, 100, 32);
  for (int i = 0; i < 1000; ++i) grabs.Time([&] { pf::ScreenSource::Installed().Grab(500, 400, *square); });
  const Summary wall(ticks.Wall()), cpu(ticks.Cpu()), grab(grabs.Wall());
  std::printf("one tick (read, picture, stretched paint, flush): median %.3f ms, p99 %.3f ms (cpu median %.3f ms)\n",
              wall.Percentile(50), wall.Percentile(99), cpu.Percentile(50));
  std::printf("the screen read alone (one GetImage of 100 x 100): median %.3f ms, p99 %.3f ms\n", grab.Percentile(50),
              grab.Percentile(99));
}

// The screen as the X server holds it.
QImage Screenshot() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->grabWindow(0).toImage() : QImage();
}

// Waits (without a fixed pause as the condition) until `done` holds for a screenshot.
bool WaitForScreen(const std::function<bool(const QImage&)>& done, int timeoutMs) {
  return WaitFor(
             Clock::now(),
             [&] {
               const QImage shot = Screenshot();
               return !shot.isNull() && done(shot);
             },
             timeoutMs, 100) >= 0;
}

// The main window, 1024 x 768, centred on the 1280 x 1024 screen; the magnifier panel on it.
const QPoint kOrigin(128, 128);
const QPoint kPanel = kOrigin + QPoint(47, 53);

// How many of the square's 100 x 100 samples around `pointer` the panel in `shot` shows
// wrongly (sample (i, j) is screen pixel pointer + (i - 49, j - 49), black off the screen,
// shown at the centre of its enlarged cell): 0 once the magnifier page is up and ticking.
int WrongSamples(const QImage& shot, QPoint pointer) {
  int wrong = 0;
  for (int j = 0; j < 100; ++j) {
    for (int i = 0; i < 100; ++i) {
      const QPoint source = pointer + QPoint(i - 49, j - 49);
      const QRgb expected = shot.rect().contains(source) ? shot.pixel(source) : qRgb(0, 0, 0);
      const QPoint shown = kPanel + QPoint(static_cast<int>((i + 0.5) * 6.43), static_cast<int>((j + 0.5) * 4.4));
      if ((shot.pixel(shown) & 0xffffff) != (expected & 0xffffff)) ++wrong;
    }
  }
  return wrong;
}

QPoint CentreOf(const char* name) {
  for (const auto& row : pd::backgroundWindow::Rows()) {
    if (row.name == name) return kOrigin + QPoint(row.left + row.width / 2, row.top + row.height / 2);
  }
  return {};
}

// The program's CPU over `seconds`, in per cent of one core.
double CpuPercentOver(pid_t pid, int seconds) {
  const double cpu0 = CpuSeconds(pid);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return (CpuSeconds(pid) - cpu0) * 100.0 / seconds;
}

// The program with its magnifier page shown: CPU over ten seconds. Each step waits for what
// it needs on the screen (the desk shown, the page magnifying), so a slow start on a busy
// machine is never counted as the magnifier's work.
void MeasureProgram(const std::string& exe) {
  PrivateHome home("pippadoon-magnifier-bench");
  pd::PDPreferences prefs;
  prefs.parentPassword = "bench";
  home.WriteConfigFile(pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
  ChildProcess program;
  if (!program.Start({exe}, home.Environment())) {
    std::fprintf(stderr, "could not start %s\n", exe.c_str());
    return;
  }
  const pid_t pid = program.Pid();
  // xdotool too runs with the private home.
  auto xdotool = [&](const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildProcess::Run(argv, home.Environment(), ChildOptions{.searchPath = true});
  };
  if (!WaitForScreen([](const QImage& s) { return (s.pixel(kOrigin + QPoint(512, 300)) & 0xffffff) != 0; },
                     90000)) {
    std::fprintf(stderr, "the desk did not show\n");
    program.Stop();
    return;
  }
  // Work that start-up leaves to threads and timers (the note player's sound font, pictures
  // drawn on first use) goes on after the desk shows: wait until a second passes nearly idle.
  const auto settled = Clock::now() + std::chrono::seconds(60);
  while (CpuPercentOver(pid, 1) > 3.0 && Clock::now() < settled) {
  }
  std::printf("program on its home page, settled, CPU over 5 s: %.1f %% of one core\n", CpuPercentOver(pid, 5));
  const QPoint button = CentreOf("magnifyGlassCanvas");
  xdotool({"mousemove", std::to_string(button.x()), std::to_string(button.y()), "click", "1"});
  // Outside the window's upper left corner the panel shows a known picture: the corner.
  const QPoint corner = kOrigin - QPoint(20, 20);
  xdotool({"mousemove", std::to_string(corner.x()), std::to_string(corner.y())});
  if (!WaitForScreen([&](const QImage& s) { return WrongSamples(s, corner) == 0; }, 30000)) {
    std::fprintf(stderr, "the magnifier page did not show the square around the pointer\n");
    program.Stop();
    return;
  }
  std::printf("program with the magnifier page shown, pointer still, CPU over 10 s: %.1f %% of one core\n",
              CpuPercentOver(pid, 10));
  // Over the panel itself the picture changes with every tick.
  xdotool({"mousemove", "700", "400"});
  std::printf("program with the magnifier page shown, pointer over the panel, CPU over 10 s: %.1f %% of one core\n",
              CpuPercentOver(pid, 10));
  program.Stop();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: magnifier_bench <path to pippadoon>\n");
    return 2;
  }
  const std::string exe = argv[1];
  fw::Runtime runtime(argc, argv);
  // The real platform services, as the program installs them.
  pf::SystemServices::Install();
  MeasureTicks();
  MeasureProgram(exe);
  return 0;
}
