// Renders every built-in picture and cursor onto one contact sheet PNG, for reviewing the art.
// Pictures go through their accessors, so masked button pictures show their transparency over
// a checkerboard; each cell says id, name, size and whether the art is still a placeholder.
// Cursors show their hot spot as a red cross.
//
// Usage: contact_sheet <output.png> [art folder [name...]]
// With names, only those pictures and cursors are drawn (a sheet for one piece of work).
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "assets/ArtStore.h"
#include "assets/AssetCatalogue.h"
#include "assets/PictureCache.h"
#include "framework/PictureImpl.h"
#include "framework/Runtime.h"
#include "platform/SystemServices.h"

namespace {

constexpr int kColumns = 10;
constexpr int kCellWidth = 200;
constexpr int kCellHeight = 176;
constexpr int kImageHeight = 130;

bool IsPlaceholder(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return false;
  return f.read(4096).contains("data-placeholder=\"true\"");
}

void DrawChecker(QPainter& p, const QRect& r) {
  p.save();
  p.setClipRect(r);
  for (int y = r.top(); y <= r.bottom(); y += 8) {
    for (int x = r.left(); x <= r.right(); x += 8) {
      const bool dark = ((x - r.left()) / 8 + (y - r.top()) / 8) % 2 == 0;
      p.fillRect(x, y, 8, 8, dark ? QColor(200, 200, 200) : QColor(240, 240, 240));
    }
  }
  p.restore();
}

// Draws `image` scaled down (never up beyond 2x) to fit the image area of cell `index`;
// returns the scale used and where the image went.
QRect DrawCell(QPainter& p, int index, const QImage& image, const QStringList& lines, bool missing) {
  const QRect cell((index % kColumns) * kCellWidth, (index / kColumns) * kCellHeight, kCellWidth,
                   kCellHeight);
  const QRect area = cell.adjusted(5, 5, -5, -(kCellHeight - kImageHeight - 5));
  QRect target;
  if (missing) {
    p.fillRect(area, QColor(255, 220, 220));
    p.setPen(Qt::red);
    p.drawText(area, Qt::AlignCenter, "missing");
  } else {
    const double scale =
        std::min({2.0, double(area.width()) / image.width(), double(area.height()) / image.height()});
    const QSize size(std::max(1, int(image.width() * scale)), std::max(1, int(image.height() * scale)));
    target = QRect(area.left() + (area.width() - size.width()) / 2,
                   area.top() + (area.height() - size.height()) / 2, size.width(), size.height());
    DrawChecker(p, target);
    p.drawImage(target, image);
  }
  p.setPen(Qt::black);
  QFont font("sans-serif");
  font.setPixelSize(11);
  p.setFont(font);
  int y = area.bottom() + 14;
  for (const QString& line : lines) {
    p.drawText(cell.left() + 5, y, line);
    y += 13;
  }
  p.setPen(QColor(180, 180, 180));
  p.drawRect(cell.adjusted(0, 0, -1, -1));
  return target;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output.png> [art folder]\n", argv[0]);
    return 2;
  }
  const std::string output = argv[1];
  const std::string folder = argc > 2 ? argv[2] : pd::ArtStore::BuiltInArtFolder();
  std::set<std::string> only;
  for (int i = 3; i < argc; ++i) only.insert(argv[i]);
  const auto wanted = [&only](std::string_view name) {
    return only.empty() || only.count(std::string(name));
  };
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  fw::Runtime runtime(argc, argv);
  // The real platform services, as the program installs them.
  pf::SystemServices::Install();

  auto store = pd::ArtStore::Make(folder);
  pf::ResourceFork::Install(store);

  int count = 0;
  for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) count += wanted(e.name) ? 1 : 0;
  for (const pd::CursorEntry& e : pd::AssetCatalogue::Cursors()) count += wanted(e.name) ? 1 : 0;
  const int rows = (count + kColumns - 1) / kColumns;
  QImage sheet(kColumns * kCellWidth, rows * kCellHeight, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);

  int index = 0;
  int placeholders = 0;
  int missing = 0;
  for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) {
    if (!wanted(e.name)) continue;
    fw::PicturePtr pic = pd::PictureCache::Get(e.key);
    const bool placeholder = IsPlaceholder(store->PicturePath(e.id));
    placeholders += placeholder ? 1 : 0;
    missing += pic ? 0 : 1;
    QStringList lines{QString("%1 %2").arg(e.id).arg(QString::fromUtf8(e.name.data(), int(e.name.size()))),
                      QString("%1x%2 %3%4")
                          .arg(e.width)
                          .arg(e.height)
                          .arg(QString::fromUtf8(pd::AssetCatalogue::FamilyName(e.family).data()))
                          .arg(placeholder ? " (placeholder)" : "")};
    if (e.HasMaskPartner()) {
      const auto partner = pd::AssetCatalogue::Picture(e.maskPartner).name;
      lines << QString("mask: %1").arg(QString::fromUtf8(partner.data(), int(partner.size())));
    }
    DrawCell(p, index++, pic ? fw::PictureWithAlpha(*pic) : QImage(), lines, !pic);
  }
  for (const pd::CursorEntry& e : pd::AssetCatalogue::Cursors()) {
    if (!wanted(e.name)) continue;
    fw::MouseCursorPtr cursor = store->getCursor(e.id);
    const bool placeholder = IsPlaceholder(store->CursorPath(e.id));
    placeholders += placeholder ? 1 : 0;
    missing += cursor ? 0 : 1;
    QStringList lines{
        QString("cursor %1 %2").arg(e.id).arg(QString::fromUtf8(e.name.data(), int(e.name.size()))),
        QString("hot spot %1,%2%3").arg(e.hotX).arg(e.hotY).arg(placeholder ? " (placeholder)" : "")};
    QImage image;
    // The store gives a cursor's image its mask, so composing the image shows the cursor.
    if (cursor) image = fw::PictureWithAlpha(*cursor->Image());
    const QRect target = DrawCell(p, index++, image, lines, !cursor);
    if (cursor) {
      const double scale = double(target.width()) / image.width();
      const QPointF hot(target.left() + (e.hotX + 0.5) * scale, target.top() + (e.hotY + 0.5) * scale);
      p.setPen(QPen(Qt::red, 1));
      p.drawLine(hot - QPointF(6, 0), hot + QPointF(6, 0));
      p.drawLine(hot - QPointF(0, 6), hot + QPointF(0, 6));
    }
  }
  p.end();
  pd::PictureCache::ReleaseAll();
  pf::ResourceFork::Install(nullptr);

  if (!sheet.save(QString::fromStdString(output), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", output.c_str());
    return 1;
  }
  std::printf("%d pictures and cursors, %d placeholders, %d missing -> %s\n", count, placeholders, missing,
              output.c_str());
  return missing == 0 ? 0 : 1;
}
