// Every launcher of the home page clicked on the real program, from the click to its page drawn
// on the screen, first showings against later ones. One command (Release build):
//   build/rel/bench/first_showing_bench build/rel/src/pippadoon [starts] [later showings] [launcher ...]
// It starts its own Xvfb 1280x1024x24 (the display picked with -displayfd) with openbox, and
// on it the program `starts` times (default 5), each time afresh with a private home. Once the
// desk shows and the program is idle, it clicks each launcher in turn (the frame's six
// activities, the four drawers, the clock, the date, the calculator, the dictionary, the
// magnifier and the parents' button) and goes home again with the gallery button; then, for
// the later showings, it goes through all of them again `later showings` times (default 3).
// Launchers named after the counts (drawButCanvas, say) are clicked alone.
//
// A click is the XTEST press and release sent from the bench's own connection (no tool
// started); the clock starts just before the press. The page counts as drawn at the first
// screen read of the page panel's area (675 x 473) that shows what the area shows once it has
// settled. The rule is the same for every page:
// - after the click, the area is read each time the X server reports a drawing (DAMAGE), and
//   each read is stamped when its pixels arrive;
// - settled: nothing drawn anywhere on the screen for 300 ms; then three reads 0, 250 and
//   600 ms later give the settled picture (the last) and the pixels that stay still (those
//   equal in all three: a blinking caret or a clock's hands are left out);
// - drawn: the first read after the click whose still pixels differ from the settled picture
//   in at most 1 % of the still pixels that the click changed (the clock's hands move between
//   a read and the settled picture).
// Before each click the pointer rests on the launcher until its hover animation has ended,
// nothing is drawn for 300 ms and the program uses under 5 % of a core. It prints every
// showing, then per page the medians of the first and the later showings, and the load
// average at the start and the end. With $FIRST_SHOWING_SHOTS naming a folder, it writes each
// page's settled picture at its first showing in the first start there (<launcher>.png).
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/PreferencesFile.h"
#include "mainwindow/backgroundWindow.h"
#include "support/Clocks.h"
#include "support/DeskOnScreen.h"
#include "support/PrivateHome.h"
#include "support/ProcStat.h"
#include "support/RootChanges.h"
#include "support/RootPixels.h"
#include "support/RootPointer.h"
#include "support/Summary.h"
#include "support/XServer.h"

namespace {
using bench_support::Clock;
using bench_support::CpuSeconds;
using bench_support::Ms;
using bench_support::PrivateHome;
using bench_support::RootChanges;
using bench_support::RootPixels;
using bench_support::RootPointer;
using bench_support::Summary;

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;
// The main window, centred on the screen, and its page panel ("mainPanel").
constexpr int kOriginX = (kScreenWidth - 1024) / 2, kOriginY = (kScreenHeight - 768) / 2;
constexpr int kPanelX = kOriginX + 33, kPanelY = kOriginY + 36, kPanelWidth = 675, kPanelHeight = 473;
constexpr int kQuietMs = 300;

struct Launcher {
  const char* control;
  const char* page;
};

constexpr Launcher kLaunchers[] = {
    {"writeButCanvas", "writing"},
    {"paintButCanvas", "painting"},
    {"drawButCanvas", "drawing"},
    {"musicButCanvas", "music keyboard"},
    {"puzzleButCanvas", "puzzle"},
    {"flashcardsButCanvas", "flashcards"},
    {"writingDrawerBut", "writings drawer"},
    {"paintingDrawerBut", "paintings drawer"},
    {"drawingDrawerBut", "drawings drawer"},
    {"noteDrawerBut", "notes"},
    {"clockDisplayText", "clock"},
    {"dateDisplayText", "calendar"},
    {"calculatorBut", "calculator"},
    {"dictionaryBut", "dictionary"},
    {"magnifyGlassCanvas", "magnifier"},
    {"parentsButCanvas", "quit panel"},
};
constexpr const char* kHomeButton = "galleryButCanvas";

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// The centre of the main window's control `name` on the screen.
bool CentreOf(const char* name, int& x, int& y) {
  for (const auto& row : pd::backgroundWindow::Rows()) {
    if (row.name != name) continue;
    x = kOriginX + row.left + row.width / 2;
    y = kOriginY + row.top + row.height / 2;
    return true;
  }
  return false;
}

class Session {
 public:
  Session(RootPixels& screen, RootPointer& pointer, RootChanges& changes, pid_t program)
      : screen_(screen), pointer_(pointer), changes_(changes), program_(program) {}

  // Milliseconds from clicking `control` to its page drawn; -1 when the page never settled.
  // The settled page panel goes to the PNG file `shotFile` when one is named.
  double Show(const char* control, const std::string& shotFile = "") {
    if (!RestOn(control)) return -1;
    const std::vector<uint32_t> before = Panel();
    changes_.WaitForDrawing(0);  // what was drawn before the click is not reported after it
    struct Read {
      double ms;
      std::vector<uint32_t> pixels;
    };
    std::vector<Read> reads;
    const auto click = Clock::now();
    pointer_.Press();
    pointer_.Release();
    // Every drawing until the screen stays still (the first may come late on a busy machine).
    int wait = 15000;
    while (Ms(Clock::now() - click) < 15000 && changes_.WaitForDrawing(wait)) {
      wait = kQuietMs;
      std::vector<uint32_t> pixels = Panel();
      reads.push_back({Ms(Clock::now() - click), std::move(pixels)});
    }
    std::vector<std::vector<uint32_t>> settled;
    for (int pause : {0, 250, 350}) {
      std::this_thread::sleep_for(std::chrono::milliseconds(pause));
      settled.push_back(Panel());
    }
    const std::vector<uint32_t>& final = settled.back();
    if (before.empty() || final.empty()) return -1;
    if (!shotFile.empty()) {
      QImage(reinterpret_cast<const uchar*>(final.data()), kPanelWidth, kPanelHeight, kPanelWidth * 4,
             QImage::Format_RGB32)
          .save(QString::fromStdString(shotFile));
    }
    std::vector<bool> still(final.size(), true);
    for (const auto& s : settled) {
      if (s.size() != final.size()) return -1;
      for (size_t i = 0; i < s.size(); ++i) still[i] = still[i] && s[i] == final[i];
    }
    size_t changed = 0;
    for (size_t i = 0; i < final.size(); ++i) changed += still[i] && before[i] != final[i];
    const size_t allowed = changed / 100;
    for (const Read& r : reads) {
      if (r.pixels.size() != final.size()) continue;
      size_t wrong = 0;
      for (size_t i = 0; i < final.size() && wrong <= allowed; ++i)
        wrong += still[i] && r.pixels[i] != final[i];
      if (wrong <= allowed) return r.ms;
    }
    // Nothing was drawn after the click, or what was drawn never became what settled.
    return changed == 0 && !reads.empty() ? reads.front().ms : -1;
  }

  // Back to the home page with the gallery button, until it has settled.
  bool GoHome() {
    if (!RestOn(kHomeButton)) return false;
    pointer_.Press();
    pointer_.Release();
    return changes_.WaitForDrawing(15000) && changes_.WaitForQuiet(kQuietMs, 15000);
  }

  // The program idle: under 5 % of a core over 200 ms, for at most 60 s (the note player's
  // set-up after the music page's first showing runs for seconds on its own thread).
  void WaitUntilIdle() const {
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < deadline) {
      const double cpu0 = CpuSeconds(program_);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const double cpu1 = CpuSeconds(program_);
      if (cpu0 < 0 || cpu1 < 0 || cpu1 - cpu0 < 0.010) return;
    }
  }

 private:
  // The pointer on the control, its hover animation over, nothing drawn for a while and the
  // program idle.
  bool RestOn(const char* control) {
    int x = 0, y = 0;
    if (!CentreOf(control, x, y)) {
      std::fprintf(stderr, "the main window has no control %s\n", control);
      return false;
    }
    pointer_.MoveTo(x, y);
    changes_.WaitForQuiet(kQuietMs, 15000);
    WaitUntilIdle();
    changes_.WaitForQuiet(kQuietMs, 15000);
    return true;
  }

  std::vector<uint32_t> Panel() const { return screen_.Area(kPanelX, kPanelY, kPanelWidth, kPanelHeight); }

  RootPixels& screen_;
  RootPointer& pointer_;
  RootChanges& changes_;
  pid_t program_;
};

struct PageTimes {
  std::vector<double> first, later;
  int failed = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: first_showing_bench <path to pippadoon> [starts] [later showings] [launcher ...]\n");
    return 2;
  }
  const std::string exe = argv[1];
  const int starts = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  const int later = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  std::vector<Launcher> launchers;
  for (const Launcher& l : kLaunchers) {
    if (argc <= 4 || std::find_if(argv + 4, argv + argc, [&](const char* a) {
                       return std::string(a) == l.control;
                     }) != argv + argc) {
      launchers.push_back(l);
    }
  }
  const std::string loadAtStart = LoadAverage();
  // $FIRST_SHOWING_SHOTS: a folder for each page's settled picture at its first showing in the
  // first start, to compare two programs' pages (cmp); the clock's differ by the time.
  const char* shots = std::getenv("FIRST_SHOWING_SHOTS");

  testing_support::XServer x;
  if (!x.Start(kScreenWidth, kScreenHeight) || !x.StartWindowManager()) {
    std::fprintf(stderr, "could not start Xvfb with openbox\n");
    return 1;
  }
  setenv("DISPLAY", x.DisplayName().c_str(), 1);
  RootPixels screen;
  RootPointer pointer;
  RootChanges changes;
  if (!screen.Ok() || !pointer.Ok() || !changes.Ok()) {
    std::fprintf(stderr, "the X server cannot be read, watched (DAMAGE) or driven (XTEST)\n");
    return 1;
  }
  std::map<std::string, PageTimes> times;
  for (int start = 1; start <= starts; ++start) {
    PrivateHome home("pippadoon-first-showing");
    pd::PDPreferences prefs;
    prefs.parentPassword = "bench";
    // Every activity on, as the parents would switch them on: a switched-off launcher does nothing.
    prefs.writeEnabled = prefs.drawEnabled = prefs.paintEnabled = prefs.musicEnabled = prefs.gamesEnabled =
        true;
    prefs.calculatorEnabled = prefs.dictionaryEnabled = prefs.flashcardsEnabled = true;
    home.WriteConfigFile(pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
    std::map<std::string, std::string> env;
    for (const std::string& kv : home.Environment())
      env[kv.substr(0, kv.find('='))] = kv.substr(kv.find('=') + 1);
    const pid_t program = x.StartProgram(exe, {}, env);
    if (program <= 0 || !testing_support::DeskShown(x.WaitForScreen(testing_support::DeskShown, 90000))) {
      std::fprintf(stderr, "start %d: the desk did not show\n", start);
      x.StopProgram(program);
      continue;
    }
    Session session(screen, pointer, changes, program);
    session.WaitUntilIdle();
    std::printf("start %d (load %s)\n", start, LoadAverage().c_str());
    for (int showing = 0; showing <= later; ++showing) {
      std::printf("  %s:", showing == 0 ? "first showings" : "later showings");
      for (const Launcher& l : launchers) {
        const std::string shot = shots != nullptr && start == 1 && showing == 0
                                     ? std::string(shots) + "/" + l.control + ".png"
                                     : std::string();
        const double ms = session.Show(l.control, shot);
        PageTimes& t = times[l.page];
        if (ms < 0) {
          ++t.failed;
        } else {
          (showing == 0 ? t.first : t.later).push_back(ms);
        }
        std::printf(" %s %.1f", l.page, ms);
        std::fflush(stdout);
        if (!session.GoHome()) std::printf(" (home did not settle)");
      }
      std::printf("\n");
    }
    x.StopProgram(program);
  }
  std::printf("\nclick to page drawn, median (min-max) over %d starts, later showings %d per start\n", starts,
              later);
  std::printf("%-18s %26s %26s %7s\n", "page", "first showing ms", "later showings ms", "ratio");
  for (const Launcher& l : launchers) {
    const PageTimes& t = times[l.page];
    const Summary first(t.first), next(t.later);
    std::printf("%-18s %8.1f (%6.1f-%6.1f) %11.1f (%6.1f-%6.1f) %7.2f", l.page, first.Median(), first.Min(),
                first.Max(), next.Median(), next.Min(), next.Max(),
                next.Median() > 0 ? first.Median() / next.Median() : -1.0);
    if (t.failed > 0) std::printf("  (%d showings never settled)", t.failed);
    std::printf("\n");
  }
  std::printf("load average at the start %s, at the end %s (%ld processors)\n", loadAtStart.c_str(),
              LoadAverage().c_str(), sysconf(_SC_NPROCESSORS_ONLN));
  return 0;
}
