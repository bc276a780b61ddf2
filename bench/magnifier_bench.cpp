// The magnifier on the X display in $DISPLAY (an Xvfb 1280 x 1024 x 24 with a window manager):
//   magnifier_bench <path to pippadoon> [process id of the X server]
// First, in this process: the magnifier panel at the main window's size (643 x 440) in a
// shown window, and the cost of one tick of its timer that reads and shows the square: the
// square read from the X server, the new picture, the stretched paint and its flush to the
// server. Then the program itself: started with a private HOME; its CPU on the home page once
// the desk shows; the magnifier page opened with xdotool and, once it shows the square around
// the pointer, the CPU time it (and the X server, given its process id) uses and how often its
// threads wake, over ten seconds with the pointer still; how long a pointer move and another
// client's drawing under the square take to show on the panel; and, with the pointer still over
// the panel itself (the square then shows the panel, whose picture of itself settles), the CPU,
// another client's drawing under the pointer and a move away.
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MagnifierSamples.h"
#include "OtherClientDrawing.h"
#include "accessories/magnaWindow.h"
#include "app/PreferencesFile.h"
#include "framework/ClassRegistry.h"
#include "framework/Picture.h"
#include "framework/Runtime.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "mainwindow/RegisterProgramClasses.h"
#include "mainwindow/backgroundWindow.h"
#include "platform/SystemServices.h"
#include "platform/screen/ScreenChanges.h"
#include "platform/screen/ScreenSource.h"
#include "platform/screen/X11ScreenSource.h"
#include "support/ChildProcess.h"
#include "support/Clocks.h"
#include "support/PrivateHome.h"
#include "support/ProcStat.h"
#include "support/RootPixels.h"
#include "support/Summary.h"
#include "support/Timings.h"
#include "support/WaitFor.h"

namespace {
using bench_support::ChildProcess;
using bench_support::ChildOptions;
using bench_support::Clock;
using bench_support::CpuSeconds;
using bench_support::WakeUps;
using bench_support::PrivateHome;
using bench_support::RootPixels;
using bench_support::Summary;
using bench_support::Timings;
using bench_support::WaitFor;

// A screen whose changes are not watched: every tick reads and shows the square, as a tick
// does whenever the pointer moved or something was drawn under the square.
class UnwatchedScreen : public pf::ScreenChanges {
 public:
  void Watch(int, int, int, int) override {}
  bool Changed() const override { return true; }
  void WakeOnChange(std::function<void()>) override {}
  void Stop() override {}
};

// The real screen, read from the X server, with one pixel of every other read turned: each read
// differs from the one before, so every tick paints, as when the square's picture changes.
class ChangingScreen : public pf::ScreenSource {
 public:
  bool Grab(int left, int top, fw::Picture& into) override {
    if (!screen_.Grab(left, top, into)) return false;
    odd_ = !odd_;
    if (odd_) into.GetRGBSurface().SetPixel(0, 0, fw::Color(1, 2, 3));
    return true;
  }

 private:
  pf::X11ScreenSource screen_;
  bool odd_ = false;
};

// One tick of the panel's timer in this process, on the real screen.
void MeasureTicks() {
  pf::ScreenChanges::Install(std::make_shared<UnwatchedScreen>());
  pf::ScreenSource::Install(std::make_shared<ChangingScreen>());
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
  timer.SetMode(fw::Timer::kModeOff);
  pf::ScreenChanges::Install(nullptr);
  pf::ScreenSource::Install(nullptr);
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

int WrongSamples(const QImage& shot, QPoint pointer) {
  return testing_support::WrongSamples(shot, kPanel, pointer);
}

QPoint CentreOf(const char* name) {
  for (const auto& row : pd::backgroundWindow::Rows()) {
    if (row.name == name) return kOrigin + QPoint(row.left + row.width / 2, row.top + row.height / 2);
  }
  return {};
}

// What the program (and the X server, when its process id is known) use over `seconds`: CPU
// in per cent of one core, and the program's wake-ups per second.
struct Usage {
  double programCpu = 0, serverCpu = -1, wakeUpsPerSecond = 0;
};

Usage UsageOver(pid_t program, pid_t server, int seconds) {
  const double cpu0 = CpuSeconds(program), serverCpu0 = server > 0 ? CpuSeconds(server) : 0;
  const long wakeUps0 = WakeUps(program);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  Usage u;
  u.programCpu = (CpuSeconds(program) - cpu0) * 100.0 / seconds;
  if (server > 0) u.serverCpu = (CpuSeconds(server) - serverCpu0) * 100.0 / seconds;
  u.wakeUpsPerSecond = static_cast<double>(WakeUps(program) - wakeUps0) / seconds;
  return u;
}

void PrintUsage(const char* what, const Usage& u) {
  std::printf("%s, over 10 s: program %.2f %% of one core, %.0f wake-ups/s", what, u.programCpu, u.wakeUpsPerSecond);
  if (u.serverCpu >= 0) std::printf("; X server %.2f %%", u.serverCpu);
  std::printf("\n");
}

// Milliseconds until the panel's sample (i, j) shows `colour`, read from the screen every
// millisecond; -1 after two seconds.
double MsUntilSampleShows(const RootPixels& screen, int i, int j, uint32_t colour, Clock::time_point from) {
  const QPoint at = testing_support::MagnifiedSampleAt(kPanel, i, j);
  return WaitFor(from, [&] { return screen.At(at.x(), at.y()) == colour; }, 2000, 1);
}

void PrintLatency(const char* what, const std::vector<double>& ms) {
  std::vector<double> shown;
  int missed = 0;
  for (double m : ms) {
    if (m < 0) {
      ++missed;
    } else {
      shown.push_back(m);
    }
  }
  if (shown.empty()) {
    std::printf("%s: never shown\n", what);
    return;
  }
  const Summary s(shown);
  std::printf("%s: median %.1f ms, max %.1f ms over %zu", what, s.Percentile(50), s.Percentile(100), shown.size());
  if (missed > 0) std::printf(" (%d not shown within 2 s)", missed);
  std::printf("\n");
}

// The program with its magnifier page shown. Each step waits for what it needs on the screen
// (the desk shown, the page magnifying), so a slow start on a busy machine is never counted as
// the magnifier's work.
void MeasureProgram(const std::string& exe, pid_t server) {
  PrivateHome home("pippadoon-magnifier-bench");
  pd::PDPreferences prefs;
  prefs.parentPassword = "bench";
  home.WriteConfigFile(pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
  RootPixels screen;
  if (!screen.Ok()) {
    std::fprintf(stderr, "no X display\n");
    return;
  }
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
  auto moveTo = [&](QPoint p) { xdotool({"mousemove", std::to_string(p.x()), std::to_string(p.y())}); };
  // The timed moves warp the pointer over a connection of the bench's own, so that the time
  // counted is the program's and not that of starting a helper program.
  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> pointerConnection(xcb_connect(nullptr, nullptr),
                                                                                   xcb_disconnect);
  auto warpTo = [&](QPoint p) {
    xcb_connection_t* c = pointerConnection.get();
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_warp_pointer(c, XCB_NONE, root->root, 0, 0, 0, 0, int16_t(p.x()), int16_t(p.y()));
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // the server has done it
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
  while (UsageOver(pid, 0, 1).programCpu > 3.0 && Clock::now() < settled) {
  }
  PrintUsage("program on its home page, settled", UsageOver(pid, server, 10));
  const QPoint button = CentreOf("magnifyGlassCanvas");
  xdotool({"mousemove", std::to_string(button.x()), std::to_string(button.y()), "click", "1"});
  // Outside the window's upper left corner the panel shows a known picture: the corner.
  const QPoint corner = kOrigin - QPoint(20, 20);
  moveTo(corner);
  if (!WaitForScreen([&](const QImage& s) { return WrongSamples(s, corner) == 0; }, 30000)) {
    std::fprintf(stderr, "the magnifier page did not show the square around the pointer\n");
    program.Stop();
    return;
  }
  PrintUsage("magnifier page shown, pointer still", UsageOver(pid, server, 10));

  // A pointer move, from the backdrop (black) to a point of the window's art of another colour,
  // and back: until the panel's centre sample (the pointer's own pixel) shows the new colour.
  // The square follows one tick late: the pointer is read after the square.
  QPoint art;
  for (QPoint candidate : {kOrigin + QPoint(900, 700), kOrigin + QPoint(950, 100), kOrigin + QPoint(100, 700)}) {
    if (screen.At(candidate.x(), candidate.y()) != 0) {
      art = candidate;
      break;
    }
  }
  std::vector<double> moves;
  for (int k = 0; k < 20 && !art.isNull(); ++k) {
    const QPoint to = k % 2 == 0 ? art : corner;
    const uint32_t colour = screen.At(to.x(), to.y());
    const auto from = Clock::now();
    warpTo(to);
    moves.push_back(MsUntilSampleShows(screen, 49, 49, colour, from));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // lets the magnifier come to rest
  }
  PrintLatency("pointer move (warped by another client) to the panel showing the new square", moves);

  // The pointer still on the backdrop; another client draws white, then black again, into the
  // backdrop in the square's upper left part: until the panel's sample there shows it.
  moveTo(corner);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const QRect drawn(corner - QPoint(40, 40), QSize(20, 20));
  std::vector<double> changes;
  for (int k = 0; k < 20; ++k) {
    const uint32_t colour = k % 2 == 0 ? 0xffffffu : 0u;
    const auto from = Clock::now();
    if (!testing_support::FillAsAnotherClient("", drawn, colour)) break;
    changes.push_back(MsUntilSampleShows(screen, 19, 19, colour, from));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  PrintLatency("another client drawing under the square to the panel showing it", changes);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  PrintUsage("magnifier page shown, pointer still again", UsageOver(pid, server, 10));

  // Over the panel itself: the square holds the panel's own picture. Once the picture of the
  // picture has settled (the panel shows the square as it is), the CPU with the pointer still
  // there; then another client fills the middle of the square under the pointer, alternately
  // white and red, until the panel's sample (40, 40) shows it (its cell lies outside the filled
  // rectangle; the whole square then soon holds that colour); and a move from there to the
  // window's art.
  const QPoint over = kPanel + QPoint(321, 220);
  moveTo(over);
  if (!WaitForScreen([&](const QImage& s) { return WrongSamples(s, over) == 0; }, 30000)) {
    std::fprintf(stderr, "the picture over the panel did not settle\n");
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  PrintUsage("magnifier page shown, pointer still over the panel", UsageOver(pid, server, 10));
  const QRect underPointer(over - QPoint(15, 15), QSize(30, 30));
  std::vector<double> overChanges;
  for (int k = 0; k < 20; ++k) {
    const uint32_t colour = k % 2 == 0 ? 0xffffffu : 0xff0000u;
    const auto from = Clock::now();
    if (!testing_support::FillAsAnotherClient("", underPointer, colour)) break;
    overChanges.push_back(MsUntilSampleShows(screen, 40, 40, colour, from));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  PrintLatency("another client drawing under the square over the panel to the panel showing it", overChanges);
  // Before each move the panel shows one colour other than the art's: over the panel its
  // picture of itself keeps the colour of the pointer's sample, which would otherwise still be
  // the art's from the move before.
  std::vector<double> movesOut;
  for (int k = 0; k < 10 && !art.isNull(); ++k) {
    moveTo(over);
    const uint32_t colour = screen.At(art.x(), art.y());
    const uint32_t before = colour != 0x00ff00u ? 0x00ff00u : 0x0000ffu;
    if (!testing_support::FillAsAnotherClient("", underPointer, before) ||
        MsUntilSampleShows(screen, 40, 40, before, Clock::now()) < 0) {
      continue;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // settles and rests over the panel
    const auto from = Clock::now();
    warpTo(art);
    movesOut.push_back(MsUntilSampleShows(screen, 49, 49, colour, from));
  }
  PrintLatency("pointer move (warped) from over the panel to the panel showing the new square", movesOut);
  moveTo(over);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  PrintUsage("magnifier page shown, pointer still over the panel again", UsageOver(pid, server, 10));
  program.Stop();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: magnifier_bench <path to pippadoon> [process id of the X server]\n");
    return 2;
  }
  const std::string exe = argv[1];
  const pid_t server = argc > 2 ? static_cast<pid_t>(std::atol(argv[2])) : 0;
  fw::Runtime runtime(argc, argv);
  // The real platform services, as the program installs them.
  pf::SystemServices::Install();
  MeasureTicks();
  MeasureProgram(exe, server);
  return 0;
}
