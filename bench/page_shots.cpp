// Writes what the program draws, so a change made for speed can be shown to draw the same:
//   page_shots <folder>
// It writes every catalogue picture as rendered from the art (picture-<name>.png, and
// mask-<name>.png for a picture with a mask) and every page of the main window, built
// offscreen with a private home and the application object as start-up leaves it
// (page-<n>.png). Compare two folders with `cmp`. It prints how long each page's first
// showing and paint took (its objects are made then).
#include <stdlib.h>

#include <QImage>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/MainWindowLink.h"
#include "assets/ArtStore.h"
#include "assets/AssetCatalogue.h"
#include "assets/PictureCache.h"
#include "assets/Pictures.h"
#include "framework/FolderItem.h"
#include "framework/PagePanel.h"
#include "framework/PictureImpl.h"
#include "framework/Random.h"
#include "framework/Runtime.h"
#include "mainwindow/backgroundWindow.h"
#include "platform/SystemServices.h"
#include "support/PrivateHome.h"

namespace {
namespace fs = std::filesystem;

bool Save(const QImage& image, const fs::path& path) {
  if (image.save(QString::fromStdString(path.string()), "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: page_shots <folder>\n");
    return 2;
  }
  const fs::path out = fs::absolute(argv[1]);
  fs::create_directories(out);
  const bench_support::PrivateHome home("page_shots");
  home.UseInThisProcess();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  fw::Runtime runtime(argc, argv);
  // The real platform services, as the program installs them.
  pf::SystemServices::Install();
  pd::ArtStore::Install();
  pd::PictureCache::InstallAsCreationPictures();
  bool ok = true;
  for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) {
    fw::PicturePtr pic = pd::PictureCache::Get(e.key);
    if (pic == nullptr) continue;
    ok &= Save(fw::PictureImage(*pic), out / ("picture-" + std::string(e.name) + ".png"));
    if (fw::PicturePtr mask = pic->Mask(false))
      ok &= Save(fw::PictureImage(*mask), out / ("mask-" + std::string(e.name) + ".png"));
  }
  pd::ReleasePictures();
  {
    // What the window's handlers ask of the program, as start-up leaves it: the application
    // object, a random generator and the documents folder with its four empty sub-folders (no
    // paintings for the home page's frames, no notes).
    pd::App app;
    app.Install();
    app.randGlobal = std::make_shared<fw::Random>(1);
    const fs::path docs = home.DocumentsFolder() / "Pippadoon";
    for (const char* sub : {"Write", "Draw", "Paint", "Notes"}) fs::create_directories(docs / sub);
    app.docsFolder = fw::FolderItem::FromPath(docs.string());
    auto& window = pd::backgroundWindow::Get();
    for (int page = 0; page < 19; ++page) {
      // A page's objects are made the first time it shows: how long that showing and its first
      // paint take is what a child waits after the first press of its launcher.
      const auto start = std::chrono::steady_clock::now();
      window.Find<fw::PagePanel>("mainPanel")->SetValue(page);
      QImage shot = window.ContentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      std::printf("page %2d: first showing and paint %6.1f ms\n", page, took.count());
      ok &= Save(shot, out / ("page-" + std::to_string(page) + ".png"));
    }
    pd::backgroundWindow::Release();
  }
  pd::ReleasePictures();
  return ok ? 0 : 1;
}
