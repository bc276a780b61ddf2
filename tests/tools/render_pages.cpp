// Builds the main window offscreen and writes one PNG per activity page, so that the layout of
// every page can be looked at: page-00.png (home) to page-18.png (parents' settings), and the
// first page of the first-run assistant as first-run.png.
//
// Usage: render_pages <output folder> [art folder]
#include <QDir>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/App.h"
#include "app/MainWindowLink.h"
#include "assets/ArtStore.h"
#include "assets/PictureCache.h"
#include "framework/PagePanel.h"
#include "framework/Runtime.h"
#include "mainwindow/backgroundWindow.h"
#include "parental/firstStartWindow.h"
#include "platform/SystemServices.h"
#include "platform/pictures/ResourceFork.h"

namespace {
constexpr int kActivityPages = 19;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder> [art folder]\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  fw::Runtime runtime(argc, argv);
  // The real platform services, as the program installs them.
  pf::SystemServices::Install();
  pf::ResourceFork::Install(argc > 2 ? pd::ArtStore::Make(argv[2]) : pd::ArtStore::Make());
  pd::PictureCache::InstallAsCreationPictures();

  // The panels read the settings record and the version through the application object.
  pd::App app;
  app.Install();
  pd::backgroundWindow::LinkAsMainWindow();
  int failures = 0;
  {
    pd::backgroundWindow& window = pd::backgroundWindow::Get();
    auto* pages = window.Find<fw::PagePanel>("mainPanel");
    if (pages == nullptr) {
      std::fprintf(stderr, "the main window has no page panel\n");
      return 1;
    }
    // The settings as a first start leaves them: every switch off, the standard welcome line.
    app.enablePrefSettings();
    for (int page = 0; page < kActivityPages; ++page) {
      pages->SetValue(page);
      // Paint handlers show or hide labels (the home frames' placeholders) for the next frame:
      // the first grab lets them, the second is the picture.
      window.ContentWidget()->grab();
      const QImage shot = window.ContentWidget()->grab().toImage();
      const QString path = QDir(folder).filePath(QString("page-%1.png").arg(page, 2, 10, QChar('0')));
      if (!shot.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++failures;
      }
    }
    pd::MainWindowLink::Release();

    pd::firstStartWindow& assistant = pd::firstStartWindow::Get();
    const QString path = QDir(folder).filePath("first-run.png");
    if (!assistant.ContentWidget()->grab().toImage().save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      ++failures;
    }
    assistant.Close();
  }
  pd::PictureCache::ReleaseAll();
  return failures == 0 ? 0 : 1;
}

