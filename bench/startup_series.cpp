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
// within 30 s counts as failed and is left out of the medians.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QWidget>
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

#include "app/PreferencesFile.h"

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

uint32_t Pixel(xcb_connection_t* c, xcb_window_t root, int x, int y) {
  auto* r =
      xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, 1, 1, ~0u), nullptr);
  uint32_t v = 0;
  if (r != nullptr && xcb_get_image_data_length(r) >= 4)
    v = *reinterpret_cast<uint32_t*>(xcb_get_image_data(r)) & 0xffffff;
  std::free(r);
  return v;
}

// Starts `argv` with the inherited environment, `extraEnv` replacing variables of the same name.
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
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), envp.data()) != 0) return -1;
  return pid;
}

double WaitFor(Clock::time_point start, const std::function<bool()>& ready, int timeoutMs = 30000) {
  while (Clock::now() - start < std::chrono::milliseconds(timeoutMs)) {
    if (ready()) return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return -1;
}

// Processor time of the process's main thread so far, in milliseconds (-1 when unknown).
double MainThreadCpuMs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  double ns = -1;
  if (!(in >> ns)) return -1;
  return ns / 1e6;
}

long ResidentKiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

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

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class Screen {
 public:
  Screen() : c_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(c_) == 0) {
      xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
      root_ = s->root;
      w_ = s->width_in_pixels;
      h_ = s->height_in_pixels;
    }
  }
  ~Screen() { xcb_disconnect(c_); }
  bool Ok() const { return xcb_connection_has_error(c_) == 0; }
  uint32_t At(int x, int y) const { return Pixel(c_, root_, x, y); }
  int W() const { return w_; }
  int H() const { return h_; }

 private:
  xcb_connection_t* c_;
  xcb_window_t root_ = 0;
  int w_ = 0, h_ = 0;
};

Sample MeasurePlain(const Screen& s) {
  const int cx = s.W() / 2, cy = s.H() / 2;
  const uint32_t before = s.At(cx, cy);
  Sample out;
  const auto start = Clock::now();
  pid_t pid = Spawn({fs::canonical("/proc/self/exe").string(), "--plain-window"}, {});
  if (pid < 0) return out;
  out.ms = WaitFor(start, [&] { return s.At(cx, cy) != before && s.At(cx, cy) == 0xffffff; });
  out.cpuMs = MainThreadCpuMs(pid);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  out.rssKiB = ResidentKiB(pid);
  Stop(pid);
  return out;
}

// The program with a private home: its first full frame is the main window's art at the
// centre and both far corners, the black backdrop at the screen's corner.
Sample MeasureProgram(const Screen& s, const std::string& exe) {
  const fs::path home = fs::temp_directory_path() / ("pippadoon-series-" + std::to_string(getpid()));
  fs::remove_all(home);
  fs::create_directories(home / ".config");
  fs::create_directories(home / "Documents");
  pd::PDPreferences prefs;
  prefs.parentPassword = "bench";
  std::ofstream(home / ".config" / pd::PreferencesFile::kFileName) << pd::PreferencesFile::Format(prefs);
  const int cx = s.W() / 2, cy = s.H() / 2;
  const uint32_t before = s.At(cx, cy);
  Sample out;
  const auto start = Clock::now();
  pid_t pid = Spawn({exe}, {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / ".config").string(),
                            "XDG_DATA_HOME=" + (home / ".local/share").string(),
                            "XDG_CACHE_HOME=" + (home / ".cache").string(),
                            "XDG_STATE_HOME=" + (home / ".local/state").string()});
  if (pid >= 0) {
    out.ms = WaitFor(start, [&] {
      return s.At(cx, cy) != before && s.At(cx, cy) != 0 && s.At(0, 0) == 0 &&
             s.At((s.W() - 1024) / 2, (s.H() - 768) / 2) != 0 &&
             s.At((s.W() + 1024) / 2 - 1, (s.H() + 768) / 2 - 1) != 0;
    });
    out.cpuMs = MainThreadCpuMs(pid);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    out.rssKiB = ResidentKiB(pid);
    Stop(pid);
  }
  fs::remove_all(home);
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
  Screen screen;
  if (!screen.Ok()) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  std::vector<double> plainMs, plainCpu, plainRss;
  const size_t n = programs.size();
  std::vector<std::vector<double>> ms(n), ratio(n), cpu(n), cpuRatio(n), rss(n);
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
    for (size_t p = 0; p < n; ++p) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const Sample s = MeasureProgram(screen, programs[p]);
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
    std::printf("\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  std::printf("\nmedians over %d runs\n", static_cast<int>(plainMs.size()));
  std::printf("plain window:  first frame %7.1f ms, main thread cpu %6.1f ms, resident %7.0f KiB\n",
              Median(plainMs), Median(plainCpu), Median(plainRss));
  for (size_t p = 0; p < n; ++p) {
    auto sorted = ratio[p];
    std::sort(sorted.begin(), sorted.end());
    std::printf("#%zu %s (%d of %d runs without a full frame)\n", p + 1, programs[p].c_str(), failed[p],
                static_cast<int>(plainMs.size()));
    if (sorted.empty()) continue;
    std::printf("    first frame %7.1f ms, ratio to plain %4.2f (min %4.2f, max %4.2f)\n", Median(ms[p]),
                Median(ratio[p]), sorted.front(), sorted.back());
    std::printf("    main thread cpu %6.1f ms, ratio to plain %4.2f; resident %7.0f KiB\n", Median(cpu[p]),
                Median(cpuRatio[p]), Median(rss[p]));
  }
  return 0;
}
