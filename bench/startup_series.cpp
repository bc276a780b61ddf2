// Start-up of the program against plain toolkit windows, over many runs, on the X display in
// $DISPLAY (a private Xvfb with a window manager):
//   startup_series <path to pippadoon> [runs] [more programs to compare ...]
//   startup_series [--paintings <count>] --frames <folder> <path to pippadoon>
//   startup_series --paintings <count> <path to pippadoon> [runs] [more programs to compare ...]
//   startup_series --paintings photo|photo-24mp|photo-50mp|declared-4096|declared-8160x6120
//                  <path to pippadoon> [runs] [more programs ...]
// Every start is watched by a frame grabber that reads the whole screen from the moment the
// process is started until one picture has stayed unchanged for 1.5 s; the start-up time is from
// starting the process to the first appearance of that settled picture (support/ScreenWatch.h).
// The same rule serves the program and the plain windows, so a frame that still lacks a part
// does not count as the first full frame.
//
// Before the runs it starts the first program once and keeps the whole screen as it settled (the
// program's desk: the backdrop, the main window, the top-edge strip) in an uncompressed file
// (BMP) and in a PNG file. The plain windows are full-screen, as the program's desk is: one
// white, two showing that picture (a label with the picture read from either file). Each run
// starts the plain windows and each program once, in an order turned by one place from run to
// run, so that no one always starts first or after the same neighbour. For each it gives the time
// to the settled picture, the processor time the process's main thread had used then (which
// waiting for a core on a loaded machine does not inflate) and its resident memory once settled.
// Then the medians, and each program's time as a multiple of each plain window's in the same run
// (the load of a shared machine changes from run to run and cancels out of the ratio), with a
// 95 % interval of the median. A start that does not settle within 30 s counts as failed.
// Everything started runs with a private home that is removed afterwards.
//
// `--paintings` starts each program twice in every run, each time in a new private home whose
// documents hold the program's paintings' folder: once empty, once with <count> small paintings
// (JPEG files of 120 x 90 in eight colours) that the bench writes before the clock starts. It
// adds each program's time with the paintings as a multiple of its time with the empty folder
// in the same run. `--paintings photo` puts one photo of 4000 x 3000 (a JPEG of about 5 MB, as a
// camera writes one) in place of the paintings, `photo-24mp` and `photo-50mp` one of 6000 x 4000
// or 8160 x 6120 (today's system cameras and phones), `--paintings declared-4096` one file of
// 3.5 KB that declares a picture of 4096 x 4096 (the start of a JPEG of one colour and its
// end-of-image marker), `declared-8160x6120` the same declaring 8160 x 6120.
//
// `--frames` starts the program once (with `--paintings`, in a home with that many paintings)
// and writes every different picture the screen showed, in order, as PNG files named by their
// time, with how many pixels each still differs from the settled picture and where: what a
// start draws late.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/DocumentKind.h"
#include "app/PreferencesFile.h"
#include "app/ProgramInfo.h"
#include "framework/Picture.h"
#include "framework/PictureFile.h"
#include "support/BigPictures.h"
#include "support/ChildProcess.h"
#include "support/PrivateHome.h"
#include "support/ProcStat.h"
#include "support/RootPixels.h"
#include "support/ScreenWatch.h"
#include "support/Summary.h"

namespace {
using bench_support::ChildProcess;
using bench_support::Clock;
using bench_support::DifferentPixels;
using bench_support::PrivateHome;
using bench_support::ResidentKiB;
using bench_support::RootPixels;
using bench_support::ScreenFrame;
using bench_support::ScreenWatch;
using bench_support::SettledScreen;
using bench_support::Summary;
namespace fs = std::filesystem;

// `--plain-window`: a white full-screen window. `--plain-window <file>`: a full-screen label
// showing the picture in the file.
int PlainWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc > 2) {
    QLabel label;
    label.setPixmap(QPixmap(QString::fromLocal8Bit(argv[2])));
    label.showFullScreen();
    return QApplication::exec();
  }
  QWidget w;
  w.setStyleSheet("background: white");
  w.showFullScreen();
  return QApplication::exec();
}

// What one start gave.
struct Sample {
  double ms = -1;           // to the settled picture's first appearance
  double firstChangeMs = -1;  // to the first change of the screen
  double cpuMs = -1;
  long rssKiB = -1;
  int pictures = 0;
  double grabMs = -1;
  size_t offShot = 0;  // pixels of the settled picture that differ from the desk's picture
};

// A plain window or a program, and what its starts gave.
struct Contestant {
  std::string name;       // in the summary
  std::string shortName;  // in the lines of the runs
  std::vector<std::string> argv;
  bool program = false;  // the program is given a preferences file, as a child's desk has
  int paintings = -1;     // its paintings' folder is made with this many paintings (-1: not made)
  int emptyTwin = -1;     // with paintings: the index in the programs of the same program's empty-folder start
  std::vector<double> ms, cpu, rss;
  int failed = 0;
};

// What `--paintings <name>` puts in the paintings' folder in place of the paintings: one photo
// as a camera writes it, or a small file that only declares a large picture. Made once.
struct BigPicture {
  const char* name;  // on the command line
  const char* held;  // in the summary
  std::string (*make)();
};
const BigPicture kBigPictures[] = {
    {"photo", "a 4000 x 3000 photo", [] { return bench_support::PhotoJpeg(4000, 3000); }},
    {"photo-24mp", "a 6000 x 4000 photo", [] { return bench_support::PhotoJpeg(6000, 4000); }},
    {"photo-50mp", "an 8160 x 6120 photo", [] { return bench_support::PhotoJpeg(8160, 6120); }},
    {"declared-4096", "a 3.5 KB file declaring 4096 x 4096",
     [] { return bench_support::DeclaredJpeg(4096, 4096, 3500); }},
    {"declared-8160x6120", "a 3.5 KB file declaring 8160 x 6120",
     [] { return bench_support::DeclaredJpeg(8160, 6120, 3500); }},
};
const BigPicture* bigPicture = nullptr;  // none: small paintings

const std::string& BigPictureBytes() {
  static const std::string bytes = bigPicture->make();
  return bytes;
}

// Small JPEG paintings in eight colours, written once and copied for every start.
const std::vector<std::string>& PaintingFiles() {
  static const std::vector<std::string> files = [] {
    const fw::Color colours[] = {{200, 40, 40},  {40, 160, 60},  {40, 70, 200},  {230, 190, 40},
                                 {150, 60, 180}, {30, 170, 170}, {240, 120, 30}, {90, 90, 90}};
    std::vector<std::string> out;
    for (const fw::Color& c : colours) {
      fw::PicturePtr pic = fw::Picture::New(120, 90, 32);
      pic->GetGraphics().ForeColor = c;
      pic->GetGraphics().FillRect(0, 0, 120, 90);
      pic->GetGraphics().ForeColor = fw::Color(255, 255, 255);
      pic->GetGraphics().FillOval(30, 15, 60, 60);
      std::optional<std::string> bytes = fw::PictureFile::JpegBytes(pic, 80);
      if (!bytes) {
        std::fprintf(stderr, "cannot make a JPEG painting\n");
        std::abort();
      }
      out.push_back(std::move(*bytes));
    }
    return out;
  }();
  return files;
}

// The program's paintings' folder in `home`, with `count` paintings "painting 1.jpg" and on.
void MakePaintings(const PrivateHome& home, int count) {
  const fs::path folder =
      home.DocumentsFolder() / pd::ProgramInfo::kProductName / pd::KindRow(pd::DocumentKind::kPainting).folder;
  fs::create_directories(folder);
  const std::vector<std::string>& files = PaintingFiles();
  for (int i = 0; i < count; ++i) {
    const fs::path file = folder / ("painting " + std::to_string(i + 1) + ".jpg");
    std::FILE* f = std::fopen(file.c_str(), "wb");
    const std::string& bytes =
        bigPicture == nullptr ? files[static_cast<size_t>(i) % files.size()] : BigPictureBytes();
    if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
      std::abort();
    }
  }
}

// Starts `who` and watches the screen until it settles; `before` is the empty desk.
Sample Measure(const ScreenWatch& watch, const std::vector<uint32_t>& before, const Contestant& who,
               const std::vector<uint32_t>* shot, std::vector<ScreenFrame>* frames = nullptr,
               std::vector<uint32_t>* settled = nullptr) {
  PrivateHome home(who.program ? "pippadoon-series" : "pippadoon-series-window");
  if (who.program) {
    pd::PDPreferences prefs;
    prefs.parentPassword = "bench";
    home.WriteConfigFile(pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
  }
  if (who.paintings >= 0) {
    MakePaintings(home, who.paintings);
    // The files on the disk before the clock starts, not written back while the program starts.
    const int fd = ::open(home.Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      ::syncfs(fd);
      ::close(fd);
    }
  }
  Sample out;
  const auto start = Clock::now();
  ChildProcess child;
  if (!child.Start(who.argv, home.Environment())) return out;
  SettledScreen s = watch.WatchStart(start, child.Pid(), before, 1500, 30000, frames, 64);
  out.ms = s.firstMs;
  out.firstChangeMs = s.firstChangeMs;
  out.cpuMs = s.cpuMs;
  out.pictures = s.pictures;
  out.grabMs = s.grabIntervalMs;
  out.rssKiB = ResidentKiB(child.Pid());
  if (shot != nullptr) out.offShot = DifferentPixels(s.pixels, *shot);
  if (settled != nullptr) *settled = std::move(s.pixels);
  child.Stop();
  return out;
}

QImage ImageOf(const std::vector<uint32_t>& pixels, int w, int h) {
  return QImage(reinterpret_cast<const uchar*>(pixels.data()), w, h, w * 4, QImage::Format_RGB32).copy();
}

// One start of `exe`; every different picture it showed goes to `folder`.
int WriteFrames(const RootPixels& screen, const std::string& folder, const std::string& exe, int paintings) {
  const ScreenWatch watch(screen);
  std::vector<uint32_t> before;
  if (!watch.Grab(before)) return 1;
  Contestant program{"program", "prog", {exe}, true, paintings, -1, {}, {}, {}, 0};
  std::vector<ScreenFrame> frames;
  std::vector<uint32_t> settled;
  const Sample s = Measure(watch, before, program, nullptr, &frames, &settled);
  if (s.ms < 0) {
    std::fprintf(stderr, "%s did not settle\n", exe.c_str());
    return 1;
  }
  fs::create_directories(folder);
  const int w = screen.Width(), h = screen.Height();
  std::printf("settled picture first at %.1f ms (first change %.1f ms, %d pictures, a grab every %.1f ms)\n", s.ms,
              s.firstChangeMs, s.pictures, s.grabMs);
  for (const ScreenFrame& f : frames) {
    int left = w, top = h, right = -1, bottom = -1;
    size_t off = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
        if (f.pixels[i] == settled[i]) continue;
        ++off;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    char name[64];
    std::snprintf(name, sizeof name, "%07.1f-ms.png", f.ms);
    ImageOf(f.pixels, w, h).save(QString::fromStdString((fs::path(folder) / name).string()));
    if (off == 0) {
      std::printf("%s  the settled picture\n", name);
    } else {
      std::printf("%s  %zu pixels differ from the settled picture, within %d,%d to %d,%d\n", name, off, left, top,
                  right, bottom);
    }
  }
  return 0;
}

void PrintRatio(const char* against, const std::vector<double>& ratios, const std::vector<double>& cpuRatios) {
  const Summary r(ratios);
  const auto [low, high] = r.MedianInterval95();
  std::printf("    to the %s: %4.2f (95 %% interval of the median %4.2f to %4.2f; min %4.2f, max %4.2f),"
              " main thread cpu %4.2f\n",
              against, r.Median(), low, high, r.Min(), r.Max(), Summary(cpuRatios).Median());
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--plain-window") return PlainWindow(argc, argv);
  RootPixels screen;
  if (!screen.Ok()) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  // `--paintings <count>` goes before the other arguments.
  int paintings = -1;
  if (argc > 2 && std::string(argv[1]) == "--paintings") {
    const std::string what = argv[2];
    for (const BigPicture& big : kBigPictures) {
      if (what == big.name) bigPicture = &big;
    }
    paintings = bigPicture != nullptr ? 1 : std::max(0, std::atoi(argv[2]));
    argc -= 2;
    argv += 2;
  }
  if (argc == 4 && std::string(argv[1]) == "--frames") return WriteFrames(screen, argv[2], argv[3], paintings);
  if (argc < 2) {
    std::fprintf(
        stderr,
        "usage: startup_series <path to pippadoon> [runs] [more programs ...]\n"
        "       startup_series --paintings <count> <path to pippadoon> [runs] [more programs ...]\n"
        "       startup_series --paintings photo|photo-24mp|photo-50mp|declared-4096|declared-8160x6120\n"
        "                      <path to pippadoon> [runs] [more ...]\n"
        "       startup_series [--paintings <count>] --frames <folder> <path to pippadoon>\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  const ScreenWatch watch(screen);
  const int w = screen.Width(), h = screen.Height();
  // The empty desk: what the screen shows with nothing started. Each start waits for it.
  std::vector<uint32_t> desk;
  if (!watch.Grab(desk)) {
    std::fprintf(stderr, "cannot read the screen\n");
    return 2;
  }

  const std::string self = fs::canonical("/proc/self/exe").string();
  std::vector<Contestant> programs;
  for (int i = 1; i < argc; ++i) {
    if (i == 2) continue;
    if (paintings < 0) {
      programs.push_back({argv[i], "#" + std::to_string(programs.size() + 1), {argv[i]}, true, -1, -1, {}, {}, {}, 0});
      continue;
    }
    const int empty = static_cast<int>(programs.size());
    programs.push_back({std::string(argv[i]) + ", empty paintings' folder", "#" + std::to_string(empty + 1),
                        {argv[i]}, true, 0, -1, {}, {}, {}, 0});
    const std::string held =
        bigPicture != nullptr ? bigPicture->held : std::to_string(paintings) + " paintings";
    programs.push_back({std::string(argv[i]) + ", " + held,
                        "#" + std::to_string(empty + 2), {argv[i]}, true, paintings, empty, {}, {}, {}, 0});
  }
  // The program's settled desk, from one start of the first program before the runs.
  std::vector<uint32_t> shot;
  if (Measure(watch, desk, programs[0], nullptr, nullptr, &shot).ms < 0) {
    std::fprintf(stderr, "%s did not settle: no picture to show in the plain windows\n", programs[0].name.c_str());
    return 1;
  }
  // The picture's files go with this folder, also when the bench ends early.
  const PrivateHome pictures("pippadoon-series-pictures");
  const std::string bmp = (pictures.Root() / "desk.bmp").string(), png = (pictures.Root() / "desk.png").string();
  for (const std::string& file : {bmp, png}) {
    if (!ImageOf(shot, w, h).save(QString::fromStdString(file))) {
      std::fprintf(stderr, "could not write %s\n", file.c_str());
      return 1;
    }
  }
  std::vector<Contestant> plains = {
      {"white full-screen window", "white", {self, "--plain-window"}, false, -1, -1, {}, {}, {}, 0},
      {"full-screen window showing the desk (BMP)", "bmp", {self, "--plain-window", bmp}, false, -1, -1, {}, {}, {}, 0},
      {"full-screen window showing the desk (PNG)", "png", {self, "--plain-window", png}, false, -1, -1, {}, {}, {}, 0}};
  std::vector<Contestant*> all;
  for (Contestant& c : plains) all.push_back(&c);
  for (Contestant& c : programs) all.push_back(&c);
  const size_t n = all.size(), firstProgram = plains.size();

  // Per program, per plain window: the ratios in each run.
  std::vector<std::vector<std::vector<double>>> ratio(programs.size(),
                                                      std::vector<std::vector<double>>(plains.size()));
  auto cpuRatio = ratio;
  // Each program's time over the first program's in the same run: the load, which the two share
  // within a run, cancels out of it better than out of the ratio to a plain window.
  std::vector<std::vector<double>> againstFirst(programs.size());
  // With paintings: each program's time over its own empty-folder start in the same run.
  std::vector<std::vector<double>> againstEmpty(programs.size());
  std::vector<double> grabMs, loads;
  std::vector<std::vector<double>> programFirstChange(programs.size()), offShot(programs.size());
  int desksMissed = 0;
  for (int run = 0; run < runs; ++run) {
    std::vector<Sample> got(n);
    loads.push_back(bench_support::LoadAverage());
    std::printf("run %2d load %5.2f", run + 1, loads.back());
    for (size_t k = 0; k < n; ++k) {
      const size_t who = (k + static_cast<size_t>(run)) % n;
      if (!watch.WaitForPicture(desk, 5000)) ++desksMissed;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      got[who] = Measure(watch, desk, *all[who], who >= firstProgram ? &shot : nullptr);
      const Sample& s = got[who];
      std::printf("  %s %7.1f ms (first change %6.1f) cpu %6.1f ms %6ld KiB", all[who]->shortName.c_str(), s.ms,
                  s.firstChangeMs, s.cpuMs, s.rssKiB);
      if (who >= firstProgram) std::printf(" off %zu px", s.offShot);
      if (s.grabMs > 0) grabMs.push_back(s.grabMs);
      std::fflush(stdout);
    }
    std::printf("\n");
    for (size_t k = 0; k < n; ++k) {
      if (got[k].ms < 0) {
        ++all[k]->failed;
        continue;
      }
      all[k]->ms.push_back(got[k].ms);
      all[k]->cpu.push_back(got[k].cpuMs);
      all[k]->rss.push_back(static_cast<double>(got[k].rssKiB));
    }
    for (size_t p = 0; p < programs.size(); ++p) {
      const Sample& s = got[firstProgram + p];
      if (s.ms < 0) continue;
      programFirstChange[p].push_back(s.firstChangeMs);
      offShot[p].push_back(static_cast<double>(s.offShot));
      for (size_t k = 0; k < plains.size(); ++k) {
        if (got[k].ms < 0) continue;
        ratio[p][k].push_back(s.ms / got[k].ms);
        cpuRatio[p][k].push_back(s.cpuMs / got[k].cpuMs);
      }
      if (p > 0 && got[firstProgram].ms > 0) againstFirst[p].push_back(s.ms / got[firstProgram].ms);
      const int twin = programs[p].emptyTwin;
      if (twin >= 0 && got[firstProgram + static_cast<size_t>(twin)].ms > 0)
        againstEmpty[p].push_back(s.ms / got[firstProgram + static_cast<size_t>(twin)].ms);
    }
  }
  const Summary load(loads);
  std::printf("\nmedians over %d runs at load average %.2f to %.2f (median %.2f) on %ld processors; a grab of the"
              " whole screen every %.1f ms; the empty desk not back within 5 s before %d starts\n",
              runs, load.Min(), load.Max(), load.Median(), sysconf(_SC_NPROCESSORS_ONLN), Summary(grabMs).Median(),
              desksMissed);
  for (const Contestant* c : all) {
    std::printf("%s %s: settled picture first at %7.1f ms, main thread cpu %6.1f ms, resident %7.0f KiB"
                " (%d of %d starts did not settle)\n",
                c->shortName.c_str(), c->name.c_str(), Summary(c->ms).Median(), Summary(c->cpu).Median(),
                Summary(c->rss).Median(), c->failed, runs);
  }
  for (size_t p = 0; p < programs.size(); ++p) {
    std::printf("#%zu %s: first change of the screen at %7.1f ms; the settled picture differs from the desk's"
                " picture in %.0f pixels\n",
                p + 1, programs[p].name.c_str(), Summary(programFirstChange[p]).Median(), Summary(offShot[p]).Median());
    for (size_t k = 0; k < plains.size(); ++k) PrintRatio(plains[k].name.c_str(), ratio[p][k], cpuRatio[p][k]);
    if (p > 0 && !againstFirst[p].empty()) {
      const Summary paired(againstFirst[p]);
      const auto [low, high] = paired.MedianInterval95();
      std::printf("    against #1 in the same runs: %4.3f (95 %% interval %4.3f to %4.3f, %zu runs)\n", paired.Median(),
                  low, high, paired.Count());
    }
    if (!againstEmpty[p].empty()) {
      const Summary paired(againstEmpty[p]);
      const auto [low, high] = paired.MedianInterval95();
      std::printf("    against the same program with an empty paintings' folder in the same runs: %4.3f (95 %% interval"
                  " %4.3f to %4.3f, min %4.3f, max %4.3f, %zu runs)\n",
                  paired.Median(), low, high, paired.Min(), paired.Max(), paired.Count());
    }
  }
  return 0;
}
