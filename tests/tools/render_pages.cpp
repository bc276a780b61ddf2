// Builds the main window offscreen and writes one PNG per activity page, so that the layout of
// every page can be looked at: page-00.png (home) to page-18.png (parents' settings).
//
// Usage: render_pages <output folder> [art folder]
#include <QDir>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/ArtStore.h"
#include "assets/PictureCache.h"
#include "framework/PagePanel.h"
#include "framework/Runtime.h"
#include "mainwindow/backgroundWindow.h"
#include "platform/ResourceFork.h"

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
  pf::ResourceFork::Install(argc > 2 ? pd::ArtStore::Make(argv[2]) : pd::ArtStore::Make());

  int failures = 0;
  {
    pd::backgroundWindow& window = pd::backgroundWindow::Get();
    auto* pages = window.Find<fw::PagePanel>("mainPanel");
    if (pages == nullptr) {
      std::fprintf(stderr, "the main window has no page panel\n");
      return 1;
    }
    for (int page = 0; page < kActivityPages; ++page) {
      pages->SetValue(page);
      const QImage shot = window.ContentWidget()->grab().toImage();
      const QString path = QDir(folder).filePath(QString("page-%1.png").arg(page, 2, 10, QChar('0')));
      if (!shot.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++failures;
      }
    }
    pd::backgroundWindow::Release();
  }
  pd::PictureCache::ReleaseAll();
  return failures == 0 ? 0 : 1;
}

