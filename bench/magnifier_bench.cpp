// The magnifier on the X display in $DISPLAY (an Xvfb 1280 x 1024 x 24 with a window manager):
//   magnifier_bench <path to pippadoon>
// First, in this process: the magnifier panel at the main window's size (643 x 440) in a
// shown window, and the cost of one tick of its timer, measured as the program runs it: the
// square read from the X server, the new picture, the stretched paint and its flush to the
// server. Then the program itself: started with a private HOME, the magnifier page opened
// with xdotool, the pointer moved, and the CPU time it uses over ten seconds with the page
// shown.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// The program with its magnifier page shown: CPU over ten seconds.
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
  std::this_thread::sleep_for(std::chrono::seconds(4));
  // The magnifier button (window 154, 549, 109 x 74) of the main window centred on 1280 x 1024.
  RunAndWait({"xdotool", "mousemove", std::to_string(128 + 154 + 54), std::to_string(128 + 549 + 37), "click", "1"});
  RunAndWait({"xdotool", "mousemove", "700", "400"});
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const double cpu0 = CpuSeconds(pid);
  std::this_thread::sleep_for(std::chrono::seconds(10));
  std::printf("program with the magnifier page shown, CPU over 10 s: %.1f %% of one core\n",
              (CpuSeconds(pid) - cpu0) * 10.0);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  fs::remove_all(home);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: magnifier_bench <path to pippadoon>\n");
    return 2;
  }
  const std::string exe = argv[1];
  {
    fw::Runtime runtime(argc, argv);
    MeasureTicks();
  }
  MeasureProgram(exe);
  return 0;
}
