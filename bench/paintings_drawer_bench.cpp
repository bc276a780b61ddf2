// A click on a painting in the paintings drawer: from the choice of the row to the preview drawn
// and the window painted, for pictures a parent may put in the paintings' folder.
//   paintings_drawer_bench [clicks per picture, default 9]     (offscreen)
// The main window is built offscreen with a private home and the application object as start-up
// leaves it (as bench/page_shots does); the paintings' folder holds, written here before the
// window is built: a painting as the desk saves one (523 x 450), a photo of 4000 x 3000 (a JPEG
// of about 5 MB), a photo of 4096 x 4096, a file of 3.5 KB that declares a picture of
// 4096 x 4096, photos of 6000 x 4000 and 8160 x 6120 (today's system cameras and 50-megapixel
// phones) and a file of 3.5 KB that declares 8160 x 6120 (bench/support/BigPictures.h). Each
// click chooses the row (the list's change handler reads the file and draws the preview) and
// repaints the window at once; between two clicks the choice is taken away. It prints the median, 99th
// percentile and largest wall-clock and processor time of a click on each picture, and the machine's load
// average.
#include <stdlib.h>

#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/DocumentKind.h"
#include "app/ProgramInfo.h"
#include "assets/ArtStore.h"
#include "assets/PictureCache.h"
#include "assets/Pictures.h"
#include "framework/FolderItem.h"
#include "framework/Listbox.h"
#include "framework/Random.h"
#include "framework/Runtime.h"
#include "mainwindow/backgroundWindow.h"
#include "platform/SystemServices.h"
#include "support/BigPictures.h"
#include "support/PrivateHome.h"
#include "support/ProcStat.h"
#include "support/Timings.h"

namespace {
namespace fs = std::filesystem;

struct Case {
  const char* name;  // the file's name, which is its row in the drawer
  std::string bytes;
};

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
      {"painting 523 x 450", bench_support::PhotoJpeg(523, 450)},
      {"photo 4000 x 3000", bench_support::PhotoJpeg(4000, 3000)},
      {"photo 4096 x 4096", bench_support::PhotoJpeg(4096, 4096)},
      {"declares 4096 x 4096", bench_support::DeclaredJpeg(4096, 4096, 3500)},
      {"photo 6000 x 4000", bench_support::PhotoJpeg(6000, 4000)},
      {"photo 8160 x 6120", bench_support::PhotoJpeg(8160, 6120)},
      {"declares 8160 x 6120", bench_support::DeclaredJpeg(8160, 6120, 3500)},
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
    window.paintingDrawerBut_MouseDown(5, 5);
    window.ContentWidget()->repaint();
    if (!window.ContentWidget()->isVisible()) {
      std::fprintf(stderr, "the window is not shown\n");
      return 1;
    }
    auto* list = window.Find<fw::Listbox>("paintLoadList");
    if (list == nullptr) {
      std::fprintf(stderr, "no paintings list\n");
      return 1;
    }
    std::printf("load average %.2f\n", bench_support::LoadAverage());
    for (const Case& c : cases) {
      int row = -1;
      for (int r = 0; r < list->ListCount(); ++r) {
        if (list->Cell(r, 0) == c.name) row = r;
      }
      if (row < 0) {
        std::fprintf(stderr, "no row %s\n", c.name);
        return 1;
      }
      std::printf("%s (%zu bytes):\n", c.name, c.bytes.size());
      bench_support::Timings click;
      for (int i = 0; i < clicks; ++i) {
        list->SetListIndex(-1);
        window.ContentWidget()->repaint();
        click.Time([&] {
          list->SetListIndex(row);
          window.ContentWidget()->repaint();
        });
      }
      click.Print("  a click on its row, to the window painted");
    }
    std::printf("load average %.2f\n", bench_support::LoadAverage());
    pd::backgroundWindow::Release();
  }
  pd::ReleasePictures();
  return 0;
}
