#include "platform/pictures/ArtResourceFork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "framework/DrawingAhead.h"
#include "framework/PictureImpl.h"

namespace pf {

namespace {

// The drawing of `renderer` at exactly width x height, with alpha.
QImage Render(QSvgRenderer& renderer, int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(0, 0, width, height));
  return image;
}

// The drawing in the file at `path` at exactly width x height, with alpha; a null image when
// the file does not render (missing, unreadable or not SVG).
QImage RenderSvg(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  QSvgRenderer renderer(QString::fromStdString(path));
  if (!renderer.isValid()) return {};
  return Render(renderer, width, height);
}

}  // namespace

ArtResourceFork::ArtResourceFork(std::string artFolder, std::vector<ArtEntry> pictures,
                                 std::vector<ArtEntry> cursors)
    : folder_(std::move(artFolder)), pictures_(std::move(pictures)), cursors_(std::move(cursors)) {}

const ArtEntry* ArtResourceFork::Find(const std::vector<ArtEntry>& entries, int id) const {
  for (const ArtEntry& e : entries) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

std::string ArtResourceFork::PicturePath(int id) const {
  const ArtEntry* e = Find(pictures_, id);
  return e == nullptr ? std::string() : folder_ + "/" + std::to_string(id) + "-" + e->name + ".svg";
}

std::string ArtResourceFork::CursorPath(int id) const {
  const ArtEntry* e = Find(cursors_, id);
  return e == nullptr ? std::string() : folder_ + "/cursors/" + std::to_string(id) + "-" + e->name + ".svg";
}

fw::PicturePtr ArtResourceFork::GetPicture(int id) {
  const ArtEntry* e = Find(pictures_, id);
  if (e == nullptr) return nullptr;
  if (e->width <= 0 || e->height <= 0) return nullptr;
  // The file is read and checked now; the pixels are drawn on a worker thread from now on,
  // and taken when something first shows or reads the picture. They are laid onto white in
  // the drawing's own buffer: one image per picture, filled once.
  auto renderer = std::make_shared<QSvgRenderer>(QString::fromStdString(PicturePath(id)));
  if (!renderer->isValid()) return nullptr;
  const int width = e->width, height = e->height;
  return fw::PictureDrawnOnFirstUse(width, height, fw::DrawingAhead::Start([renderer, width, height] {
    return fw::ImageOnWhite(Render(*renderer, width, height));
  }));
}

fw::MouseCursorPtr ArtResourceFork::getCursor(int id) {
  const ArtEntry* e = Find(cursors_, id);
  if (e == nullptr) return nullptr;
  QImage drawing = RenderSvg(CursorPath(id), e->width, e->height);
  if (drawing.isNull()) return nullptr;
  fw::PicturePtr image = fw::PictureFromImage(drawing, true);
  return fw::MouseCursor::FromPicture(image, image->Mask(false), e->hotX, e->hotY);
}

std::string ArtResourceFork::LocateArtFolder(const std::string& builtInFolder) {
  const QString exeDir = QCoreApplication::applicationDirPath();
  if (!exeDir.isEmpty()) {
    for (const char* relative : {"../share/pippadoon/art", "art", "../art"}) {
      const QFileInfo candidate(QDir(exeDir).filePath(QString::fromLatin1(relative)));
      if (candidate.isDir()) return QDir::cleanPath(candidate.absoluteFilePath()).toStdString();
    }
  }
  return builtInFolder;
}

}  // namespace pf
