// Composes the main window's frame from the built-in pictures at their layout rectangles, for
// reviewing the desk art before the real window can render it: the backdrop, the launchers at
// one animation frame, the drawer in one state, the home page's frames, the save-and-print pad,
// the padlock (faint or full), the texts the window writes over the art, and optionally the
// hot areas outlined.
//
// Usage: compose_desk <output.png> [frame=N] [drawer=<picture>] [pad] [lock=full] [hot] [home=off]
//              [crop=x,y,w,h,zoom]
//        compose_desk <output.png> assistant   (the first-run assistant's pictures in place)
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "assets/ArtStore.h"
#include "assets/AssetCatalogue.h"
#include "assets/PictureCache.h"
#include "framework/PictureImpl.h"
#include "framework/Runtime.h"
#include "platform/SystemServices.h"

namespace {

fw::PicturePtr Get(const char* name) {
  const pd::PictureEntry* e = pd::AssetCatalogue::FindPicture(name);
  if (e == nullptr) {
    std::fprintf(stderr, "no picture %s\n", name);
    std::exit(1);
  }
  fw::PicturePtr pic = pd::PictureCache::Get(e->key);
  if (!pic) {
    std::fprintf(stderr, "picture %s does not load\n", name);
    std::exit(1);
  }
  return pic;
}

// The picture as its accessor gives it (with the mask partner's transparency, if any).
QImage Image(const char* name) {
  return fw::PictureWithAlpha(*Get(name));
}

// The picture composed through another mask picture (white clear, black opaque), the way the
// parents' button draws its padlock.
QImage ThroughMask(const char* name, const char* maskName) {
  QImage pic = fw::PictureImage(*Get(name)).convertToFormat(QImage::Format_ARGB32);
  const QImage mask = fw::PictureImage(*Get(maskName)).convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < pic.height(); ++y) {
    for (int x = 0; x < pic.width(); ++x) {
      QColor c = pic.pixelColor(x, y);
      c.setAlpha(255 - qGray(mask.pixel(x, y)));
      pic.setPixelColor(x, y, c);
    }
  }
  return pic;
}

struct Launcher {
  int x, y;
  std::vector<const char*> frames;
};

void Text(QPainter& p, const QRect& r, const QString& text, const char* family, int size, QColor colour,
          Qt::Alignment align) {
  QFont font(family);
  font.setPixelSize(size + size / 3);  // points at 96 dpi
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(r, align | Qt::AlignTop, text);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output.png> [frame=N] [drawer=<picture>] [pad] [lock=full] [hot]\n",
                 argv[0]);
    return 2;
  }
  int frame = 1;
  std::string drawer = "allclosed";
  bool pad = false, lockFull = false, hot = false, home = true;
  QRect crop(0, 0, 1024, 768);
  int zoom = 1;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("frame=", 0) == 0) frame = std::atoi(arg.c_str() + 6);
    if (arg.rfind("drawer=", 0) == 0) drawer = arg.substr(7);
    if (arg == "pad") pad = true;
    if (arg == "lock=full") lockFull = true;
    if (arg == "hot") hot = true;
    if (arg == "home=off") home = false;
    int cx, cy, cw, ch, cz;
    if (std::sscanf(arg.c_str(), "crop=%d,%d,%d,%d,%d", &cx, &cy, &cw, &ch, &cz) == 5) {
      crop = QRect(cx, cy, cw, ch);
      zoom = cz;
    }
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  fw::Runtime runtime(argc, argv);
  // The real platform services, as the program installs them.
  pf::SystemServices::Install();
  pf::ResourceFork::Install(pd::ArtStore::Make(pd::ArtStore::BuiltInArtFolder()));

  if (std::string(argc > 2 ? argv[2] : "") == "assistant") {
    // The first-run assistant's first and third steps side by side: its green window with the
    // welcome picture at (8, 169) and the lock picture at (20, 100).
    QImage steps(2 * 635 + 10, 423, QImage::Format_RGB32);
    steps.fill(Qt::white);
    QPainter a(&steps);
    for (int step = 0; step < 2; ++step) {
      const int left = step * 645;
      a.fillRect(left, 0, 635, 423, QColor(0x66, 0x99, 0x66));
      Text(a, QRect(left + 20, 12, 416, 24),
           step == 0 ? "Welcome To Pippadoon!" : "Parent Settings & Quitting", "Comic Sans MS", 16, Qt::white,
           Qt::AlignLeft);
      if (step == 0) a.drawImage(left + 8, 169, Image("welcomeScreen1Bk"));
      if (step == 1) a.drawImage(left + 20, 100, Image("firstStartParentLockScreen"));
    }
    a.end();
    pd::PictureCache::ReleaseAll();
    pf::ResourceFork::Install(nullptr);
    return steps.save(QString::fromStdString(argv[1]), "PNG") ? 0 : 1;
  }

  QImage window(1024, 768, QImage::Format_RGB32);
  QPainter p(&window);
  p.drawImage(0, 0, Image("dmmainbck3"));

  if (home) {
    // Home page: the two paintings are missing, so each shows its grey question mark.
    Text(p, QRect(103, 292, 151, 111), "?", "Comic Sans MS", 60, QColor(0xC7, 0xC7, 0xC7), Qt::AlignHCenter);
    Text(p, QRect(408, 119, 206, 154), "?", "Comic Sans MS", 130, QColor(0xC7, 0xC7, 0xC7), Qt::AlignHCenter);
    Text(p, QRect(56, 61, 627, 40), "Welcome to Pippadoon", "Comic Sans MS", 24, QColor(255, 0, 0),
         Qt::AlignLeft);
    p.drawImage(356, 61, Image("galleryFrame1Up"));
    p.drawImage(47, 247, Image("frame2Up"));
  }

  const std::vector<Launcher> launchers = {
      {774, 68, {"wfr1", "wfr2", "wfr3", "wfr4", "wfr5", "wfr6", "wfr7"}},
      {775, 190, {"drawf1", "drawf2", "drawf3", "drawf4", "drawf5", "drawf6b", "drawf7a", "drawf8"}},
      {775, 293, {"paintf1", "paintf2", "paintf3", "paintf4", "paintf5", "paintf6", "paintf7"}},
      {776, 422, {"musicf1", "musicf2", "musicf3", "musicf4", "musicf5", "musicf6"}},
      {778,
       500,
       {"puzzlef1", "puzzlef2", "puzzlef3", "puzzlef4", "puzzlef5", "puzzlef6", "puzzlef7", "puzzlef8"}},
      {885, 492, {"flashcard1", "flashcard2", "flashcard3", "flashcard4", "flashcard5", "flashcard6"}},
  };
  for (const Launcher& l : launchers) {
    const int k = (frame - 1) % int(l.frames.size());
    p.drawImage(l.x, l.y, Image(l.frames[size_t(k)]));
  }
  p.drawImage(0, 626, Image(drawer.c_str()));

  Text(p, QRect(514, 568, 110, 41), "10:42 AM", "Courier", 16, QColor(0xFF, 0x7E, 0x00), Qt::AlignHCenter);
  Text(p, QRect(405, 549, 48, 47), "14", "Verdana", 16, QColor(0, 0, 0), Qt::AlignHCenter);
  Text(p, QRect(750, 9, 230, 25), "Hints...", "Comic Sans MS", 14, QColor(255, 255, 255), Qt::AlignHCenter);

  if (pad) p.drawImage(754, 602, Image("saveAndPrintActive5"));
  p.drawImage(984, 0, ThroughMask("parentLockFullUp", lockFull ? "parentLockMask" : "parentLockTrans2"));

  if (hot) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 200, 255), 1, Qt::DashLine));
    for (const QRect& r :
         {QRect(154, 549, 109, 74), QRect(289, 568, 67, 55), QRect(42, 512, 96, 114), QRect(671, 540, 64, 60),
          QRect(514, 568, 110, 41), QRect(405, 549, 48, 47), QRect(33, 36, 675, 473), QRect(13, 628, 348, 60),
          QRect(364, 628, 344, 60), QRect(13, 689, 348, 67), QRect(364, 689, 344, 67),
          QRect(890, 603, 134, 122), QRect(755, 650, 130, 112), QRect(750, 9, 230, 25)}) {
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
  }
  p.end();
  pd::PictureCache::ReleaseAll();
  pf::ResourceFork::Install(nullptr);
  window = window.copy(crop).scaled(crop.width() * zoom, crop.height() * zoom);
  if (!window.save(QString::fromStdString(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
