// The magnifier on the X display in $DISPLAY (an Xvfb 1280 x 1024 x 24 with a window manager):
//   magnifier_bench <path to pippadoon>
// First, in this process: the magnifier panel at the main window's size (643 x 440) in a
// shown window, and the cost of one tick of its timer, measured as the program runs it: the
// square read from the X server, the new picture, the stretched paint and its flush to the
// server. Then the program itself: started with a private HOME; its CPU on the home page once
// the desk shows; the magnifier page opened with xdotool and, once it shows the square around
// the pointer, the CPU time it uses over ten seconds with the pointer still and ten more with
// the pointer over the panel.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct Stats {
  std::vector<double> v;
  double Median() {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }
  double P99() {
    std::sort(v.begin(), v.end());
    return v[v.size() * 99 / 100];
  }
};

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv) {
  auto nameOf = [](const std::string& kv) { return kv.substr(0, kv.find('=')); };
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string kv(*e);
    bool replaced = false;
    for (const std::string& extra : extraEnv) replaced |= nameOf(extra) == nameOf(kv);
    if (!replaced) env.push_back(kv);
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp, args;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> a = argv;
  for (auto& s : a) args.push_back(s.data());
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), envp.data()) != 0) return -1;
  return pid;
}

int RunAndWait(const std::vector<std::string>& argv) {
  const pid_t pid = Spawn(argv, {});
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  return status;
}

double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::vector<std::string> fields;
  std::string f;
  for (char ch : all.substr(close + 2)) {
    if (ch == ' ') {
      fields.push_back(f);
      f.clear();
    } else {
      f.push_back(ch);
    }
  }
  return (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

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
  Stats wall, cpu, grab;
  for (int i = 0; i < 1000; ++i) {
    const auto t0 = Clock::now();
    const double c0 = ThreadCpuMs();
    timer.FireForTest();
    QApplication::processEvents();
    cpu.v.push_back(ThreadCpuMs() - c0);
    wall.v.push_back(Ms(Clock::now() - t0));
  }
  fw::PicturePtr square = fw::Picture::New(100, 100, 32);
  for (int i = 0; i < 1000; ++i) {
    const auto t0 = Clock::now();
    pf::ScreenSource::Installed().Grab(500, 400, *square);
    grab.v.push_back(Ms(Clock::now() - t0));
  }
  std::printf("one tick (read, picture, stretched paint, flush): median %.3f ms, p99 %.3f ms (cpu median %.3f ms)\n",
              wall.Median(), wall.P99(), cpu.Median());
  std::printf("the screen read alone (one GetImage of 100 x 100): median %.3f ms, p99 %.3f ms\n", grab.Median(),
              grab.P99());
}

// The screen as the X server holds it.
QImage Screenshot() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->grabWindow(0).toImage() : QImage();
}

// Waits (without a fixed pause as the condition) until `done` holds for a screenshot.
bool WaitForScreen(const std::function<bool(const QImage&)>& done, int timeoutMs) {
  const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (Clock::now() < end) {
    const QImage shot = Screenshot();
    if (!shot.isNull() && done(shot)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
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
  const fs::path home = fs::temp_directory_path() / ("pippadoon-magnifier-bench-" + std::to_string(getpid()));
  fs::remove_all(home);
  fs::create_directories(home / ".config");
  fs::create_directories(home / "Documents");
  pd::PDPreferences prefs;
  prefs.parentPassword = "bench";
  std::ofstream(home / ".config" / pd::PreferencesFile::kFileName) << pd::PreferencesFile::Format(prefs);
  const pid_t pid = Spawn({exe}, {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / ".config").string(),
                                  "XDG_DATA_HOME=" + (home / ".local/share").string(),
                                  "XDG_CACHE_HOME=" + (home / ".cache").string(),
                                  "XDG_STATE_HOME=" + (home / ".local/state").string()});
  if (pid <= 0) {
    std::fprintf(stderr, "could not start %s\n", exe.c_str());
    return;
  }
  auto stop = [&] {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    fs::remove_all(home);
  };
  if (!WaitForScreen([](const QImage& s) { return (s.pixel(kOrigin + QPoint(512, 300)) & 0xffffff) != 0; },
                     90000)) {
    std::fprintf(stderr, "the desk did not show\n");
    stop();
    return;
  }
  // Work that start-up leaves to threads and timers (the note player's sound font, pictures
  // drawn on first use) goes on after the desk shows: wait until a second passes nearly idle.
  const auto settled = Clock::now() + std::chrono::seconds(60);
  while (CpuPercentOver(pid, 1) > 3.0 && Clock::now() < settled) {
  }
  std::printf("program on its home page, settled, CPU over 5 s: %.1f %% of one core\n", CpuPercentOver(pid, 5));
  const QPoint button = CentreOf("magnifyGlassCanvas");
  RunAndWait({"xdotool", "mousemove", std::to_string(button.x()), std::to_string(button.y()), "click", "1"});
  // Outside the window's upper left corner the panel shows a known picture: the corner.
  const QPoint corner = kOrigin - QPoint(20, 20);
  RunAndWait({"xdotool", "mousemove", std::to_string(corner.x()), std::to_string(corner.y())});
  if (!WaitForScreen([&](const QImage& s) { return WrongSamples(s, corner) == 0; }, 30000)) {
    std::fprintf(stderr, "the magnifier page did not show the square around the pointer\n");
    stop();
    return;
  }
  std::printf("program with the magnifier page shown, pointer still, CPU over 10 s: %.1f %% of one core\n",
              CpuPercentOver(pid, 10));
  // Over the panel itself the picture changes with every tick.
  RunAndWait({"xdotool", "mousemove", "700", "400"});
  std::printf("program with the magnifier page shown, pointer over the panel, CPU over 10 s: %.1f %% of one core\n",
              CpuPercentOver(pid, 10));
  stop();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: magnifier_bench <path to pippadoon>\n");
    return 2;
  }
  const std::string exe = argv[1];
  fw::Runtime runtime(argc, argv);
  MeasureTicks();
  MeasureProgram(exe);
  return 0;
}
