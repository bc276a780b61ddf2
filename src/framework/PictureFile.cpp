#include "framework/PictureFile.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>

#include "framework/DrawingAhead.h"
#include "framework/FolderItem.h"
#include "framework/OutsideFileReader.h"
#include "framework/OutsideFileWriter.h"
#include "framework/PictureCheck.h"
#include "framework/PictureImpl.h"

namespace fw {
namespace {

// The mode a new file gets: that of the file it replaces, or the usual 0666 less umask.
mode_t ModeFor(const String& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Reads the image at `path` as PictureFile::Read describes, a null image when it refuses it; a
// JPEG is decoded reduced when `shown` (the size it is shown at, after its orientation) is valid
// and the file is larger, and may then be larger than a picture read whole (PictureCheck::Judge).
// Touches nothing shared: it may run on any thread.
QImage ReadImage(const String& path, QSize shown) {
  const OutsideFileReader::Result file =
      OutsideFileReader::Read(path, static_cast<size_t>(FolderItem::kMaxPictureFileBytes));
  if (file.outcome != OutsideFileReader::Outcome::Read || file.text.empty()) return QImage();
  // The decoder reads the bytes where they are; `file` outlives every use of them.
  const QByteArray data = QByteArray::fromRawData(file.text.data(), static_cast<qsizetype>(file.text.size()));
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The check sets the size a JPEG is decoded at when it is read to show.
  if (PictureCheck::Judge(reader, file.text, shown) != PictureCheck::Verdict::Decode) return QImage();
  reader.setAllocationLimit(static_cast<int>(FolderItem::kMaxPicturePixels * 4 / (1024 * 1024)) + 1);
  reader.setAutoTransform(true);
  QImage image = reader.read();
  if (image.isNull() || int64_t(image.width()) * image.height() > FolderItem::kMaxPicturePixels)
    return QImage();
  return image;
}

PicturePtr ReadPicture(const String& path, QSize shown) {
  const QImage image = ReadImage(path, shown);
  return image.isNull() ? nullptr : PictureFromImage(image, false);
}

// ReadImage on a worker thread; the picture is made from the image by the thread that takes it.
PictureAhead ReadPictureAhead(const String& path, QSize shown, std::function<void()> whenRead) {
  DrawingAhead::Watched read =
      DrawingAhead::StartWatched([path, shown] { return ReadImage(path, shown); }, std::move(whenRead));
  return PictureAhead(
      [take = std::move(read.take)] {
        const QImage image = take();
        return image.isNull() ? nullptr : PictureFromImage(image, false);
      },
      std::move(read.done));
}

}  // namespace

PicturePtr PictureFile::Read(const String& path) {
  return ReadPicture(path, QSize());
}

PicturePtr PictureFile::ReadToShow(const String& path, int width, int height) {
  return ReadPicture(path, QSize(std::max(width, 1), std::max(height, 1)));
}

PictureAhead PictureFile::ReadToShowAhead(const String& path, int width, int height,
                                          std::function<void()> whenRead) {
  return ReadPictureAhead(path, QSize(std::max(width, 1), std::max(height, 1)), std::move(whenRead));
}

PictureAhead PictureFile::ReadAhead(const String& path, std::function<void()> whenRead) {
  return ReadPictureAhead(path, QSize(), std::move(whenRead));
}

bool PictureFile::DeclaresMoreThanReadTakes(const String& path) {
  const OutsideFileReader::Result start = OutsideFileReader::ReadStart(path, kHeaderBytes);
  if (start.outcome != OutsideFileReader::Outcome::Read || start.text.empty()) return false;
  const QByteArray data = QByteArray::fromRawData(start.text.data(), static_cast<qsizetype>(start.text.size()));
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  return PictureCheck::DeclaresMoreThanReadTakes(reader);
}

std::optional<String> PictureFile::JpegBytes(const PicturePtr& pic, int quality) {
  if (!pic) return std::nullopt;
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(std::clamp(quality, 0, 100));
    if (!writer.write(PictureImage(*pic))) return std::nullopt;
  }
  return String(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool PictureFile::WriteJPEG(const PicturePtr& pic, const String& path, int quality) {
  if (!pic || path.empty() || path.back() == '/') return false;
  std::optional<String> bytes = JpegBytes(pic, quality);
  return bytes && OutsideFileWriter::Replace(path, *bytes, static_cast<int>(ModeFor(path)));
}

}  // namespace fw
