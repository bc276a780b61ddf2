// Start-up, memory and idle CPU of the program, measured on the X display in $DISPLAY (an
// Xvfb with a window manager, say):
//   startup_bench <path to pippadoon> [process id of the X server]
// It prints the time from starting a process to the first full frame of its window, for
// the program (main window centred in front of the black backdrop) and for an empty toolkit
// window in the same run; the program's resident memory after start-up; and the CPU time the
// idle program uses over ten seconds with the big cursor on and off, the pointer still (and,
// given its process id, what the X server uses over the same ten seconds).
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/PreferencesFile.h"

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// The pixel at (x, y) of the root window.
uint32_t Pixel(xcb_connection_t* c, xcb_window_t root, int x, int y) {
  auto* r =
      xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, 1, 1, ~0u), nullptr);
  uint32_t v = 0;
  if (r != nullptr && xcb_get_image_data_length(r) >= 4)
    v = *reinterpret_cast<uint32_t*>(xcb_get_image_data(r)) & 0xffffff;
  std::free(r);
  return v;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv) {
  // A variable given in `extraEnv` replaces the inherited one of the same name: with both, the
  // program would read the first (the real HOME) and create folders in the user's home.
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
  posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), envp.data());
  return pid;
}

// Milliseconds from `start` until `ready()` holds (polled every millisecond), or -1.
double WaitFor(Clock::time_point start, const std::function<bool()>& ready, int timeoutMs = 30000) {
  while (Clock::now() - start < std::chrono::milliseconds(timeoutMs)) {
    if (ready()) return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return -1;
}

long ResidentKiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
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
  // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
  return (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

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

Run MeasureProgram(const std::string& exe, bool bigCursor, xcb_connection_t* c, xcb_window_t root, int sw,
                   int sh, pid_t server) {
  const fs::path home = fs::temp_directory_path() / ("pippadoon-bench-" + std::to_string(getpid()));
  fs::remove_all(home);
  fs::create_directories(home / ".config");
  fs::create_directories(home / "Documents");
  pd::PDPreferences prefs;
  prefs.parentPassword = "bench";
  prefs.KidFriendlyCursor = bigCursor;
  std::ofstream(home / ".config" / pd::PreferencesFile::kFileName) << pd::PreferencesFile::Format(prefs);
  const int cx = sw / 2, cy = sh / 2;
  const uint32_t before = Pixel(c, root, cx, cy);
  Run run;
  const auto start = Clock::now();
  // Every folder the program could write to lies in the private home.
  pid_t pid = Spawn({exe}, {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / ".config").string(),
                            "XDG_DATA_HOME=" + (home / ".local/share").string(),
                            "XDG_CACHE_HOME=" + (home / ".cache").string(),
                            "XDG_STATE_HOME=" + (home / ".local/state").string()});
  // The first full frame: the centre of the screen and both far corners of the main window
  // show its art (nowhere black there), the screen's corner the black backdrop.
  run.firstFrameMs = WaitFor(start, [&] {
    return Pixel(c, root, cx, cy) != before && Pixel(c, root, cx, cy) != 0 && Pixel(c, root, 0, 0) == 0 &&
           Pixel(c, root, (sw - 1024) / 2, (sh - 768) / 2) != 0 &&
           Pixel(c, root, (sw + 1024) / 2 - 1, (sh + 768) / 2 - 1) != 0;
  });
  std::this_thread::sleep_for(std::chrono::seconds(2));
  run.rssKiB = ResidentKiB(pid);
  const double cpu0 = CpuSeconds(pid);
  const double serverCpu0 = server > 0 ? CpuSeconds(server) : -1;
  std::this_thread::sleep_for(std::chrono::seconds(10));
  run.idleCpuPercent = (CpuSeconds(pid) - cpu0) * 10.0;  // seconds over 10 s, in per cent
  if (server > 0) run.serverIdleCpuPercent = (CpuSeconds(server) - serverCpu0) * 10.0;
  Stop(pid);
  fs::remove_all(home);
  return run;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--empty-window") return EmptyWindow(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_bench <path to pippadoon> [process id of the X server]\n");
    return 2;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c) != 0) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const int sw = screen->width_in_pixels, sh = screen->height_in_pixels;

  const uint32_t before = Pixel(c, screen->root, sw / 2, sh / 2);
  const auto start = Clock::now();
  pid_t empty = Spawn({fs::canonical("/proc/self/exe").string(), "--empty-window"}, {});
  const double emptyMs = WaitFor(start, [&] {
    return Pixel(c, screen->root, sw / 2, sh / 2) != before &&
           Pixel(c, screen->root, sw / 2, sh / 2) == 0xffffff;
  });
  Stop(empty);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  const pid_t server = argc > 2 ? static_cast<pid_t>(std::atol(argv[2])) : 0;
  Run off = MeasureProgram(argv[1], false, c, screen->root, sw, sh, server);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Run on = MeasureProgram(argv[1], true, c, screen->root, sw, sh, server);

  std::printf("empty toolkit window, first frame:        %8.1f ms\n", emptyMs);
  std::printf("program, first full frame:                %8.1f ms\n", off.firstFrameMs);
  std::printf("program, resident memory after start-up:  %8ld KiB\n", off.rssKiB);
  std::printf("program idle CPU over 10 s, big cursor off: %6.2f %%\n", off.idleCpuPercent);
  std::printf("program idle CPU over 10 s, big cursor on:  %6.2f %%\n", on.idleCpuPercent);
  if (server > 0) {
    std::printf("X server CPU over the same 10 s, big cursor off: %6.2f %%\n", off.serverIdleCpuPercent);
    std::printf("X server CPU over the same 10 s, big cursor on:  %6.2f %%\n", on.serverIdleCpuPercent);
  }
  std::printf("program (big cursor on), first full frame: %7.1f ms, resident %ld KiB\n", on.firstFrameMs,
              on.rssKiB);
  xcb_disconnect(c);
  return 0;
}
