// Start-up of the program against plain toolkit windows, over many runs, on the X display in
// $DISPLAY (a private Xvfb 1280x1024 with a window manager):
//   startup_series <path to pippadoon> [runs] [more programs to compare ...]
// Before the runs it starts the first program once and keeps the picture of its main window
// (1024 x 768 at the centre of the screen) one second after its first full frame, in an
// uncompressed file (BMP) and in a PNG file. Each run then starts three plain windows, one white
// and two showing that picture (a label with the picture read from either file, at the same
// place), and then each program in turn, and measures for each the time from starting the
// process to its first full frame and its resident memory one second later. It prints every run
// and then the medians, with each program's time as a multiple of each plain window's in the
// same run, so that the load of a shared machine, which changes from run to run, cancels out of
// the ratio. It also gives the processor time the process's main thread had used when its first
// full frame showed, which waiting for a core on a loaded machine does not inflate. A run that
// shows no full frame within 30 s counts as failed and is left out of the medians. The plain
// windows and the programs each run with a private home that is removed afterwards.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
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

constexpr int kWindowWidth = 1024, kWindowHeight = 768;

// `--plain-window`: a white window. `--plain-window <file>`: a label showing the picture in the
// file, at the centre of the screen, where the program shows its main window.
int PlainWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc > 2) {
    QLabel label(nullptr, Qt::FramelessWindowHint);
    label.setPixmap(QPixmap(QString::fromLocal8Bit(argv[2])));
    label.setFixedSize(kWindowWidth, kWindowHeight);
    const QRect screen = label.screen()->geometry();
    label.move(screen.x() + (screen.width() - kWindowWidth) / 2, screen.y() + (screen.height() - kWindowHeight) / 2);
    label.show();
    return QApplication::exec();
  }
  QWidget w(nullptr, Qt::FramelessWindowHint);
  w.setStyleSheet("background: white");
  w.setFixedSize(kWindowWidth, kWindowHeight);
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

// The picture the program's main window shows at start-up, and the points where a plain window
// showing it is looked for: the centre and the four corners.
struct Shot {
  QImage image;
  std::vector<std::pair<int, int>> points;  // on the screen
  std::vector<uint32_t> pixels;             // the picture's at those points
};

// A plain window showing the shot, read from `file`.
struct Picture {
  std::string file;
  const Shot* shot;
};

// The white plain window (`picture` null) or the one showing the picture, with a private home
// as the program's.
Sample MeasurePlain(const RootPixels& s, const Picture* picture) {
  PrivateHome home("pippadoon-series-window");
  const int cx = s.Width() / 2, cy = s.Height() / 2;
  const uint32_t before = s.At(cx, cy);
  std::vector<uint32_t> pointsBefore;
  if (picture != nullptr) {
    for (const auto& [x, y] : picture->shot->points) pointsBefore.push_back(s.At(x, y));
  }
  Sample out;
  const auto start = Clock::now();
  ChildProcess window;
  std::vector<std::string> argv = {fs::canonical("/proc/self/exe").string(), "--plain-window"};
  if (picture != nullptr) argv.push_back(picture->file);
  if (!window.Start(argv, home.Environment())) return out;
  if (picture == nullptr) {
    out.ms = WaitFor(start, [&] { return s.At(cx, cy) != before && s.At(cx, cy) == 0xffffff; });
  } else {
    // Every point shows the picture, and one at least has changed (the screen before may
    // share some of its pixels).
    out.ms = WaitFor(start, [&] {
      bool changed = false;
      const Shot& shot = *picture->shot;
      for (size_t i = 0; i < shot.points.size(); ++i) {
        const uint32_t now = s.At(shot.points[i].first, shot.points[i].second);
        if (now != shot.pixels[i]) return false;
        changed = changed || now != pointsBefore[i];
      }
      return changed;
    });
  }
  out.cpuMs = MainThreadCpuMs(window.Pid());
  std::this_thread::sleep_for(std::chrono::seconds(1));
  out.rssKiB = ResidentKiB(window.Pid());
  window.Stop();
  return out;
}

// The program with a private home: its first full frame is the main window's art at the
// centre and both far corners, the black backdrop at the screen's corner. `shot`, when given,
// receives the main window's picture one second after the first full frame.
Sample MeasureProgram(const RootPixels& s, const std::string& exe, Shot* shot = nullptr) {
  PrivateHome home("pippadoon-series");
  pd::PDPreferences prefs;
  prefs.parentPassword = "bench";
  home.WriteConfigFile(pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
  const int w = s.Width(), h = s.Height();
  const int cx = w / 2, cy = h / 2;
  const int left = (w - kWindowWidth) / 2, top = (h - kWindowHeight) / 2;
  const uint32_t before = s.At(cx, cy);
  Sample out;
  const auto start = Clock::now();
  ChildProcess program;
  if (program.Start({exe}, home.Environment())) {
    out.ms = WaitFor(start, [&] {
      return s.At(cx, cy) != before && s.At(cx, cy) != 0 && s.At(0, 0) == 0 && s.At(left, top) != 0 &&
             s.At(left + kWindowWidth - 1, top + kWindowHeight - 1) != 0;
    });
    out.cpuMs = MainThreadCpuMs(program.Pid());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    out.rssKiB = ResidentKiB(program.Pid());
    if (shot != nullptr && out.ms >= 0) {
      const std::vector<uint32_t> area = s.Area(left, top, kWindowWidth, kWindowHeight);
      if (!area.empty()) {
        shot->image = QImage(reinterpret_cast<const uchar*>(area.data()), kWindowWidth, kWindowHeight,
                             kWindowWidth * 4, QImage::Format_RGB32)
                          .copy();
        shot->points = {{cx, cy},
                        {left, top},
                        {left + kWindowWidth - 1, top},
                        {left, top + kWindowHeight - 1},
                        {left + kWindowWidth - 1, top + kWindowHeight - 1}};
        for (const auto& [x, y] : shot->points) shot->pixels.push_back(area[(y - top) * kWindowWidth + (x - left)]);
      }
    }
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
  // The program's picture, taken from one start of the first program before the runs.
  Shot shot;
  if (MeasureProgram(screen, programs[0], &shot).ms < 0 || shot.points.empty()) {
    std::fprintf(stderr, "%s showed no full frame to take its picture from\n", programs[0].c_str());
    return 1;
  }
  // The picture's files go with this folder, also when the bench ends early.
  const PrivateHome pictures("pippadoon-series-pictures");
  const Picture uncompressed{(pictures.Root() / "picture.bmp").string(), &shot},
      png{(pictures.Root() / "picture.png").string(), &shot};
  for (const Picture* picture : {&uncompressed, &png}) {
    if (!shot.image.save(QString::fromStdString(picture->file))) {
      std::fprintf(stderr, "could not write %s\n", picture->file.c_str());
      return 1;
    }
  }
  // The plain windows: white, and showing the program's picture read from either file.
  struct Plain {
    const char* name;
    const char* shortName;
    const Picture* picture;
    std::vector<double> ms, cpu, rss;
  };
  std::vector<Plain> plains = {{"white plain window", "white", nullptr, {}, {}, {}},
                               {"plain window showing the picture (BMP)", "bmp", &uncompressed, {}, {}, {}},
                               {"plain window showing the picture (PNG)", "png", &png, {}, {}, {}}};
  const size_t n = programs.size();
  std::vector<std::vector<double>> ms(n), cpu(n), rss(n);
  // Per plain window, per program: the ratios in each run.
  std::vector<std::vector<std::vector<double>>> ratio(plains.size(), std::vector<std::vector<double>>(n));
  std::vector<std::vector<std::vector<double>>> cpuRatio = ratio;
  // Each program's first frame over the first program's in the same run: the load of the
  // machine, which the two share within a run, cancels out of it better than out of the ratio
  // to the plain window, so it tells a change from noise in fewer runs.
  std::vector<std::vector<double>> againstFirst(n);
  std::vector<int> failed(n, 0);
  int counted = 0;
  for (int run = 1; run <= runs; ++run) {
    std::vector<Sample> plain;
    std::printf("run %2d", run);
    for (const Plain& window : plains) {
      plain.push_back(MeasurePlain(screen, window.picture));
      std::printf("  %s %7.1f ms cpu %6.1f ms %6ld KiB", window.shortName, plain.back().ms, plain.back().cpuMs,
                  plain.back().rssKiB);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (std::any_of(plain.begin(), plain.end(), [](const Sample& p) { return p.ms < 0; })) {
      std::printf("  (a plain window failed, run skipped)\n");
      continue;
    }
    ++counted;
    for (size_t k = 0; k < plains.size(); ++k) {
      plains[k].ms.push_back(plain[k].ms);
      plains[k].cpu.push_back(plain[k].cpuMs);
      plains[k].rss.push_back(static_cast<double>(plain[k].rssKiB));
    }
    std::vector<double> runMs(n, -1);
    for (size_t p = 0; p < n; ++p) {
      const Sample s = MeasureProgram(screen, programs[p]);
      runMs[p] = s.ms;
      std::printf("  | #%zu %7.1f ms cpu %6.1f ms %6ld KiB", p + 1, s.ms, s.cpuMs, s.rssKiB);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (s.ms < 0) {
        ++failed[p];
        continue;
      }
      ms[p].push_back(s.ms);
      cpu[p].push_back(s.cpuMs);
      rss[p].push_back(static_cast<double>(s.rssKiB));
      for (size_t k = 0; k < plains.size(); ++k) {
        ratio[k][p].push_back(s.ms / plain[k].ms);
        cpuRatio[k][p].push_back(s.cpuMs / plain[k].cpuMs);
      }
    }
    for (size_t p = 1; p < n; ++p) {
      if (runMs[0] > 0 && runMs[p] > 0) againstFirst[p].push_back(runMs[p] / runMs[0]);
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  std::printf("\nmedians over %d runs\n", counted);
  for (const Plain& window : plains) {
    std::printf("%s:  first frame %7.1f ms, main thread cpu %6.1f ms, resident %7.0f KiB\n", window.name,
                Median(window.ms), Median(window.cpu), Median(window.rss));
  }
  for (size_t p = 0; p < n; ++p) {
    std::printf("#%zu %s (%d of %d runs without a full frame)\n", p + 1, programs[p].c_str(), failed[p], counted);
    if (ms[p].empty()) continue;
    std::printf("    first frame %7.1f ms, main thread cpu %6.1f ms, resident %7.0f KiB\n", Median(ms[p]),
                Median(cpu[p]), Median(rss[p]));
    for (size_t k = 0; k < plains.size(); ++k) {
      const Summary ratios(ratio[k][p]);
      const auto [low, high] = ratios.MedianInterval95();
      std::printf("    to the %s: first frame %4.2f (95 %% interval of the median %4.2f to %4.2f; min %4.2f, max %4.2f),"
                  " main thread cpu %4.2f\n",
                  plains[k].name, ratios.Median(), low, high, ratios.Min(), ratios.Max(), Median(cpuRatio[k][p]));
    }
    if (p > 0 && !againstFirst[p].empty()) {
      const Summary paired(againstFirst[p]);
      const auto [pairedLow, pairedHigh] = paired.MedianInterval95();
      std::printf("    first frame against #1 in the same runs: %4.3f (95 %% interval %4.3f to %4.3f, %zu runs)\n",
                  paired.Median(), pairedLow, pairedHigh, paired.Count());
    }
  }
  return 0;
}
