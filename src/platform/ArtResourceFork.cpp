/*
 * Turns numbered art entries into pictures and mouse cursors by rendering SVG files from one art
 * folder at each entry's own size. Each lookup goes through Find over the picture or cursor list,
 * and the file path is built from the folder, the id and the entry's name, so an id not in the
 * list gives an empty path and a null result. Pictures are flattened onto white, while cursors
 * keep their transparency and take their hot spot from the entry. LocateArtFolder prefers a folder
 * next to the running program and otherwise falls back to the one given.
 */
#include "platform/ArtResourceFork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "framework/PictureImpl.h"

namespace pf {

namespace {

// The drawing at exactly width x height, with alpha; a null image when the file does not
// render (missing, unreadable or not SVG).
QImage RenderSvg(const std::string& path, int width, int height) {
  // Zero or negative sizes return a null image without opening the file, so callers only need to
  // test isNull.
  if (width <= 0 || height <= 0) return {};
  QSvgRenderer renderer(QString::fromStdString(path));
  if (!renderer.isValid()) return {};
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // The buffer starts fully transparent, so wherever the drawing paints nothing keeps alpha 0; the
  // drawing is rendered into the full width x height rectangle.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(0, 0, width, height));
  return image;
}

}  // namespace

ArtResourceFork::ArtResourceFork(std::string artFolder, std::vector<ArtEntry> pictures,
                                 std::vector<ArtEntry> cursors)
    : folder_(std::move(artFolder)), pictures_(std::move(pictures)), cursors_(std::move(cursors)) {}

// This is a linear search, and with duplicate ids the first entry wins. The returned pointer
// points into the vector, so it is valid only while that vector is left unchanged.
const ArtEntry* ArtResourceFork::Find(const std::vector<ArtEntry>& entries, int id) const {
  for (const ArtEntry& e : entries) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

std::string ArtResourceFork::PicturePath(int id) const {
  const ArtEntry* e = Find(pictures_, id);
  // Example: folder "/a", id 12 and name "sun" give "/a/12-sun.svg", while an id not in the list
  // gives an empty string.
  return e == nullptr ? std::string() : folder_ + "/" + std::to_string(id) + "-" + e->name + ".svg";
}

std::string ArtResourceFork::CursorPath(int id) const {
  const ArtEntry* e = Find(cursors_, id);
  return e == nullptr ? std::string() : folder_ + "/cursors/" + std::to_string(id) + "-" + e->name + ".svg";
}

fw::PicturePtr ArtResourceFork::GetPicture(int id) {
  const ArtEntry* e = Find(pictures_, id);
  if (e == nullptr) return nullptr;
  QImage drawing = RenderSvg(PicturePath(id), e->width, e->height);
  if (drawing.isNull()) return nullptr;
  // Pictures carry no alpha: the drawing is composited over white into an RGB32 image of the same
  // size, so transparent areas come out white.
  QImage opaque(e->width, e->height, QImage::Format_RGB32);
  opaque.fill(Qt::white);
  QPainter(&opaque).drawImage(0, 0, drawing);
  return fw::PictureFromImage(opaque, false);
}

fw::MouseCursorPtr ArtResourceFork::getCursor(int id) {
  const ArtEntry* e = Find(cursors_, id);
  if (e == nullptr) return nullptr;
  QImage drawing = RenderSvg(CursorPath(id), e->width, e->height);
  if (drawing.isNull()) return nullptr;
  // The cursor keeps its alpha, is built from the picture and its mask, and uses the entry's hot
  // spot as stored.
  fw::PicturePtr image = fw::PictureFromImage(drawing, true);
  return fw::MouseCursor::FromPicture(image, image->Mask(false), e->hotX, e->hotY);
}

std::string ArtResourceFork::LocateArtFolder(const std::string& builtInFolder) {
  const QString exeDir = QCoreApplication::applicationDirPath();
  if (!exeDir.isEmpty()) {
    // Candidates are tried in this order relative to the executable's folder. The first one that
    // is an existing directory wins and is returned as a cleaned absolute path; an empty
    // application folder goes straight to builtInFolder.
    for (const char* relative : {"../share/pippadoon/art", "art", "../art"}) {
      const QFileInfo candidate(QDir(exeDir).filePath(QString::fromLatin1(relative)));
      if (candidate.isDir()) return QDir::cleanPath(candidate.absoluteFilePath()).toStdString();
    }
  }
  return builtInFolder;
}

}  // namespace pf
