// A click on a painting in the paintings drawer, and opening it: what the window's thread does,
// and when the preview (or the painting page) shows, for pictures a parent may put in the
// paintings' folder.
//   paintings_drawer_bench [clicks per picture, default 9]     (offscreen)
// The main window is built offscreen with a private home and the application object as start-up
// leaves it (as bench/page_shots does); the paintings' folder holds, written here before the
// window is built: a painting as the desk saves one (523 x 450), a photo of 4000 x 3000 (a JPEG
// of about 5 MB), a photo of 4096 x 4096, a file of 3.5 KB that declares a picture of
// 4096 x 4096, photos of 6000 x 4000 and 8160 x 6120 (today's system cameras and 50-megapixel
// phones) and a file of 3.5 KB that declares 8160 x 6120 (bench/support/BigPictures.h: photos
// with a camera's amount of entropy-coded data, not smooth gradients).
//
// For each picture, each click chooses the row (the list's change handler) and repaints the
// window at once: "the click" is that, on the window's thread. The preview is read on a worker;
// the bench then runs the event loop until the preview shows, and prints the time from the click
// to the preview repainted, the window thread's processor time over it, and the most processor
// time the window's thread spent in one turn of its event loop meanwhile (the longest the window
// would not answer, on a machine with a processor free for it). Between two clicks the choice is taken away. For reference it prints what
// the window's thread would spend decoding the preview itself (FolderItem::OpenAsPictureToShow
// at the preview's size), which is what a click cost when the drawer decoded there.
//
// Then, for each picture the painting page takes, opening it: the open button's press, then the
// event loop until the painting page shows (the whole picture read on a worker and put on the
// canvas), the same three figures, and for reference the whole read on the calling thread
// (FolderItem::OpenAsPicture). It prints medians, 99th percentiles and largest values, and the
// machine's load average.
#include <stdlib.h>

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/ActivityPage.h"
#include "app/App.h"
#include "app/DocumentKind.h"
#include "app/ProgramInfo.h"
#include "assets/ArtStore.h"
#include "assets/PictureCache.h"
#include "assets/Pictures.h"
#include "framework/Canvas.h"
#include "framework/FolderItem.h"
#include "framework/Listbox.h"
#include "framework/Random.h"
#include "framework/Runtime.h"
#include "mainwindow/backgroundWindow.h"
#include "platform/SystemServices.h"
#include "support/BigPictures.h"
#include "support/Clocks.h"
#include "support/PrivateHome.h"
#include "support/ProcStat.h"
#include "support/Summary.h"
#include "support/Timings.h"

namespace {
namespace fs = std::filesystem;
using bench_support::Clock;
using bench_support::Ms;
using bench_support::ThreadCpuMs;

struct Case {
  const char* name;  // the file's name, which is its row in the drawer
  std::string bytes;
  bool opens;  // the painting page takes it
};

// What the window's thread did from a step to what it leads to on screen.
struct Follow {
  std::vector<double> wall, cpu, longest;
  void Print(const char* what) const {
    const bench_support::Summary w(wall), c(cpu), l(longest);
    std::printf("%s\n  wall: median %7.3f ms  p99 %7.3f  max %7.3f\n", what, w.Percentile(50), w.Percentile(99),
                w.Max());
    std::printf("  window thread cpu: median %7.3f ms  max %7.3f;  longest turn of its loop: median %7.3f  max %7.3f\n",
                c.Percentile(50), c.Max(), l.Percentile(50), l.Max());
  }
};

// Runs the event loop until `done`, repaints the window, and notes the time since `start` (wall
// and the thread's processor time since `startCpu`) and the longest single turn of the loop, by
// the thread's processor time (a turn that waits for an event spends none while it waits).
template <class Done>
void FollowUntil(Follow& f, Clock::time_point start, double startCpu, QWidget* content, Done done) {
  double longest = 0;
  while (!done()) {
    const double t = ThreadCpuMs();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    longest = std::max(longest, ThreadCpuMs() - t);
  }
  const double t = ThreadCpuMs();
  content->repaint();
  longest = std::max(longest, ThreadCpuMs() - t);
  f.wall.push_back(Ms(Clock::now() - start));
  f.cpu.push_back(ThreadCpuMs() - startCpu);
  f.longest.push_back(longest);
}

}  // namespace

int main(int argc, char** argv) {
  const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const bench_support::PrivateHome home("paintings_drawer_bench");
  home.UseInThisProcess();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  fw::Runtime runtime(argc, argv);
  pf::SystemServices::Install();
  pd::ArtStore::Install();
  pd::PictureCache::InstallAsCreationPictures();
  const std::vector<Case> cases = {
      {"painting 523 x 450", bench_support::PhotoJpeg(523, 450), true},
      {"photo 4000 x 3000", bench_support::PhotoJpeg(4000, 3000), true},
      {"photo 4096 x 4096", bench_support::PhotoJpeg(4096, 4096), true},
      {"declares 4096 x 4096", bench_support::DeclaredJpeg(4096, 4096, 3500), true},
      {"photo 6000 x 4000", bench_support::PhotoJpeg(6000, 4000), false},
      {"photo 8160 x 6120", bench_support::PhotoJpeg(8160, 6120), false},
      {"declares 8160 x 6120", bench_support::DeclaredJpeg(8160, 6120, 3500), false},
  };
  const fs::path docs = home.DocumentsFolder() / pd::ProgramInfo::kProductName;
  for (const char* sub : {"Write", "Draw", "Paint", "Notes"}) fs::create_directories(docs / sub);
  const fs::path paint = docs / pd::KindRow(pd::DocumentKind::kPainting).folder;
  for (const Case& c : cases) home.WriteFile(paint / c.name, c.bytes);
  {
    pd::App app;
    app.Install();
    app.randGlobal = std::make_shared<fw::Random>(1);
    app.docsFolder = fw::FolderItem::FromPath(docs.string());
    auto& window = pd::backgroundWindow::Get();
    window.Show();
    QWidget* content = window.ContentWidget();
    while (window.HomePaintingsWaiting()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.paintingDrawerBut_MouseDown(5, 5);
    content->repaint();
    if (!content->isVisible()) {
      std::fprintf(stderr, "the window is not shown\n");
      return 1;
    }
    auto* list = window.Find<fw::Listbox>("paintLoadList");
    auto* preview = window.Find<fw::Canvas>("paintLoadPreviewCanvas");
    if (list == nullptr || preview == nullptr) {
      std::fprintf(stderr, "no paintings list or preview\n");
      return 1;
    }
    auto rowOf = [&](const char* name) {
      for (int r = 0; r < list->ListCount(); ++r) {
        if (list->Cell(r, 0) == name) return r;
      }
      std::fprintf(stderr, "no row %s\n", name);
      std::exit(1);
    };
    const auto reading = [&] { return window.PaintingsDrawerReading(); };
    std::printf("load average %.2f\n", bench_support::LoadAverage());
    for (const Case& c : cases) {
      std::printf("%s (%zu bytes):\n", c.name, c.bytes.size());
      const fw::FolderItemPtr file = fw::FolderItem::FromPath((paint / c.name).string());
      bench_support::Timings click;
      Follow shown;
      bench_support::Timings before;
      for (int i = 0; i < clicks; ++i) {
        list->SetListIndex(-1);
        content->repaint();
        const auto start = Clock::now();
        const double startCpu = ThreadCpuMs();
        click.Time([&] {
          list->SetListIndex(rowOf(c.name));
          content->repaint();
        });
        FollowUntil(shown, start, startCpu, content, [&] { return !reading(); });
        before.Time([&] { file->OpenAsPictureToShow(preview->Width(), preview->Height()); });
      }
      click.Print("  the click on its row, to the window painted (the window's thread)");
      shown.Print("  from the click to the preview painted");
      before.Print("  for reference: the preview decoded on the calling thread");
    }
    for (const Case& c : cases) {
      if (!c.opens) continue;
      std::printf("opening %s:\n", c.name);
      const fw::FolderItemPtr file = fw::FolderItem::FromPath((paint / c.name).string());
      bench_support::Timings press;
      Follow opened;
      bench_support::Timings before;
      for (int i = 0; i < clicks; ++i) {
        window.paintingDrawerBut_MouseDown(5, 5);
        list->SetListIndex(rowOf(c.name));
        while (reading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        content->repaint();
        const auto start = Clock::now();
        const double startCpu = ThreadCpuMs();
        press.Time([&] {
          window.paintOpenBut_MouseDown(5, 5);
          content->repaint();
        });
        FollowUntil(opened, start, startCpu, content, [&] { return !reading(); });
        if (window.CurrentPage() != pd::ActivityPage::kPainting) {
          std::fprintf(stderr, "%s did not open\n", c.name);
          return 1;
        }
        before.Time([&] { file->OpenAsPicture(); });
      }
      press.Print("  the open button's press, to the window painted (the window's thread)");
      opened.Print("  from the press to the painting page painted");
      before.Print("  for reference: the whole picture decoded on the calling thread");
    }
    std::printf("load average %.2f\n", bench_support::LoadAverage());
    pd::backgroundWindow::Release();
  }
  pd::ReleasePictures();
  return 0;
}
