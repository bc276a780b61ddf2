// Composes the activity panels' pictures on the desk at their layout rectangles, for reviewing
// the art of panels whose controls are drawn by code still to come: the drawing page's tool bar
// with tool 3 pressed (3), the flashcards' card-making page (8), the two puzzles (9), the analogue clock (10), the music keyboard's slider marks (14),
// the dictionary (15) and the picture library (16). Fields, sliders and lists are sketched as
// plain shapes in their own colours; every picture is the real one, with its mask.
//
// Usage: compose_panels <output folder>   (writes panels-03.png ... panels-16.png)
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "assets/ArtStore.h"
#include "assets/AssetCatalogue.h"
#include "assets/PictureCache.h"
#include "framework/PictureImpl.h"
#include "framework/Runtime.h"
#include "platform/SystemServices.h"

namespace {

fw::PicturePtr Get(const std::string& name) {
  const pd::PictureEntry* e = pd::AssetCatalogue::FindPicture(name);
  if (e == nullptr) {
    std::fprintf(stderr, "no picture %s\n", name.c_str());
    std::exit(1);
  }
  fw::PicturePtr pic = pd::PictureCache::Get(e->key);
  if (!pic) {
    std::fprintf(stderr, "picture %s does not load\n", name.c_str());
    std::exit(1);
  }
  return pic;
}

// The picture as its accessor gives it (with its mask partner's transparency, if any).
QImage Image(const std::string& name) {
  return fw::PictureWithAlpha(*Get(name));
}

// The picture through a mask picture (white clear, black opaque), as the users that choose a
// mask by state draw it.
QImage ThroughMask(const std::string& name, const std::string& maskName) {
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

void Text(QPainter& p, const QRect& r, const QString& text, int size, QColor colour,
          Qt::Alignment align = Qt::AlignLeft) {
  QFont font("Comic Sans MS");
  font.setPixelSize(size + size / 3);
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(r, align | Qt::AlignTop, text);
}

void Field(QPainter& p, const QRect& r, QColor back) {
  p.fillRect(r, back);
  p.setPen(QColor(120, 120, 120));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

void Slider(QPainter& p, const QRect& r) {
  p.setPen(QPen(QColor(150, 150, 160), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(r.left() + 4, r.center().y(), r.right() - 4, r.center().y());
  p.setPen(QPen(QColor(60, 60, 80), 1));
  p.setBrush(QColor(240, 240, 245));
  p.drawEllipse(QPoint(r.left() + r.width() / 2, r.center().y()), 7, 7);
}

void DrawingBar(QPainter& p) {
  // The bar paints every tool up, then copies the current tool's cell from the pressed picture.
  const QPoint o(48, 67);
  p.drawImage(48, 49, Image("dToolsTop"));
  p.drawImage(o, Image("dToolbarUp"));
  const int tool = 3;
  const QRect cell(52 * (tool % 2), 51 * (tool / 2), 52, 52);
  p.drawImage(o + cell.topLeft(), Image("dToolsDown").copy(cell));
}

void Flashcards(QPainter& p) {
  const QPoint o(52, 50);
  p.translate(o);
  Text(p, QRect(122, 53, 160, 20), "Question #1...", 18, QColor(0xD3, 0x00, 0xE8));
  p.drawImage(62, 63, ThroughMask("flashcardQuestionIconUp", "flashcardQuestionIconMask"));
  Field(p, QRect(122, 77, 449, 34), QColor(0xCA, 0xAD, 0xFF));
  Text(p, QRect(175, 147, 100, 20), "Answer...", 18, QColor(0xFF, 0x73, 0x00));
  p.drawImage(115, 156, ThroughMask("answerUp", "answerMaskDisabled"));
  Field(p, QRect(175, 170, 357, 34), QColor(0xFD, 0xE4, 0xAB));
  p.drawImage(281, 246, Image("nextButUp"));
  p.fillRect(16, 352, 614, 2, QColor(180, 180, 180));
  p.drawImage(16, 370, Image("scissorsUp"));
  p.drawImage(88, 370, Image("flashcardReviewUp"));
  p.drawImage(490, 360, Image("flashcardGoButUp"));
  // The other pages' buttons, to the right of the add button, for comparison.
  int x = 446;
  for (const char* name : {"flashcardsBackToMainUp", "flashcardsEditQsUp", "notesDeleteUp",
                           "flashcardCorrectAnswerUp"}) {
    p.drawImage(x, 236, Image(name));
    x += 52;
  }
  p.drawImage(446, 292, Image("flashQuizQNextUp"));
  p.resetTransform();
}

void Puzzles(QPainter& p) {
  // Left: a shuffled board; right: the board solved, the gap at the bottom right.
  const std::vector<int> shuffled = {5, 1, 3, 4, 9, 2, 7, 8, 16, 6, 11, 12, 13, 10, 14, 15};
  for (const QPoint& panel : {QPoint(96, 68), QPoint(405, 216)}) {
    const bool solved = panel.x() > 100;
    const QPoint board = panel + QPoint(18, 17);
    p.fillRect(QRect(board, QSize(205, 205)), QColor(255, 255, 255));
    for (int cell = 0; cell < 16; ++cell) {
      const int value = solved ? cell + 1 : shuffled[size_t(cell)];
      const std::string name = value == 16 ? "empty" : "brick" + std::to_string(value);
      p.drawImage(board.x() + 1 + 51 * (cell % 4), board.y() + 1 + 51 * (cell / 4), Image(name));
    }
  }
}

void Clock(QPainter& p) {
  const QPoint o(49, 198);
  p.drawImage(o, ThroughMask("ClockPic", "ClockMask"));
  // The control's hands at 10:10: hour hand 30 long and 4 wide, minute hand 47 long and 3 wide.
  const QPointF c = o + QPointF(64, 64);
  auto hand = [&](double degreesFromTwelve, double length, double width) {
    const double a = (90 - degreesFromTwelve) * M_PI / 180;
    p.setPen(QPen(QColor(0, 0, 0), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(length * std::cos(a), -length * std::sin(a)));
  };
  hand(305, 30, 4);
  hand(60, 47, 3);
  p.setBrush(QColor(255, 0, 0));
  p.drawEllipse(c, 4, 4);
  Text(p, QRect(183, 236, 510, 60), "10:10:00 AM", 40, QColor(0, 0, 0));
}

void Keyboard(QPainter& p) {
  const QPoint o(101, 272);
  p.translate(o);
  p.drawImage(25, 9, Image("musicNoteUp"));
  Slider(p, QRect(59, 15, 200, 16));
  p.drawImage(310, 14, Image("megaphoneSmallUp"));
  Slider(p, QRect(338, 15, 145, 16));
  p.drawImage(495, 11, Image("keyboardMegaphoneUp"));
  // The keys are the panel's own drawing; a plain sketch of them below the marks.
  for (int k = 0; k < 21; ++k) {
    p.setPen(QColor(60, 60, 80));
    p.setBrush(Qt::white);
    p.drawRect(10 + k * 25, 45, 25, 110);
  }
  for (int k = 0; k < 20; ++k) {
    if (k % 7 == 2 || k % 7 == 6) continue;
    p.fillRect(10 + k * 25 + 17, 45, 16, 65, QColor(30, 30, 40));
  }
  p.resetTransform();
}

void Dictionary(QPainter& p) {
  const QPoint o(56, 55);
  p.translate(o);
  p.drawImage(0, 0, Image("dictWindowBack2"));
  Text(p, QRect(18, 3, 36, 35), "C", 20, Qt::white, Qt::AlignHCenter);
  Text(p, QRect(75, 9, 533, 35), "Type a word...", 18, Qt::white, Qt::AlignRight);
  Field(p, QRect(118, 78, 403, 49), QColor(0xFF, 0x0D, 0x1C));
  Text(p, QRect(124, 82, 390, 40), "cat", 32, Qt::white);
  Field(p, QRect(20, 147, 588, 273), QColor(0x94, 0x0D, 0x1C));
  Text(p, QRect(30, 155, 560, 30), "A small furry animal ...", 16, Qt::white);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(QColor(235, 235, 235));
  p.drawRoundedRect(QRect(533, 78, 75, 49), 6, 6);
  const QImage icon = Image("binocularsUp");
  p.drawImage(533 + (75 - icon.width()) / 2, 78 + (49 - icon.height()) / 2, icon);
  p.resetTransform();
}

void Library(QPainter& p) {
  const QPoint o(52, 49);
  p.translate(o);
  p.fillRect(0, 0, 190, 440, Qt::white);
  const std::vector<std::string> rows = {"abstract", "clouds", "coins"};
  for (size_t i = 0; i < rows.size(); ++i) {
    const QRect row(0, int(i) * 140, 190, 140);
    if (i == 1) p.fillRect(row, QColor(0xC5, 0xD9, 0xF1));
    p.drawImage(QRect(31, row.top() + 6, 128, 128), Image(rows[i]));
  }
  p.setPen(QColor(120, 120, 120));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, 189, 439);
  const QImage clouds = Image("clouds");
  p.drawImage(QRect(264, 7, 308, 265), clouds);
  // The preview's reflection: a third of the picture, flipped and fading.
  QImage reflection = clouds.mirrored(false, true).scaled(308, 265).copy(0, 0, 308, 88);
  p.setOpacity(0.35);
  p.drawImage(264, 272, reflection);
  p.setOpacity(1);
  p.drawImage(352, 360, Image("loadButUp"));
  p.drawImage(424, 360, Image("notUp"));
  p.resetTransform();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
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
  pf::ResourceFork::Install(pd::ArtStore::Make(pd::ArtStore::BuiltInArtFolder()));
  const std::vector<std::pair<int, std::function<void(QPainter&)>>> pages = {
      {3, DrawingBar}, {8, Flashcards}, {9, Puzzles}, {10, Clock}, {14, Keyboard}, {15, Dictionary}, {16, Library}};
  int failures = 0;
  for (const auto& [number, draw] : pages) {
    QImage window(1024, 768, QImage::Format_RGB32);
    QPainter p(&window);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, Image("dmmainbck3"));
    p.drawImage(0, 626, Image("allclosed"));
    draw(p);
    p.end();
    const QString path = QDir(folder).filePath(QString("panels-%1.png").arg(number, 2, 10, QChar('0')));
    if (!window.save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
      ++failures;
    }
  }
  pd::PictureCache::ReleaseAll();
  pf::ResourceFork::Install(nullptr);
  return failures == 0 ? 0 : 1;
}
