#include "framework/PictureFile.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>

#include "framework/FolderItem.h"
#include "framework/OutsideFileReader.h"
#include "framework/OutsideFileWriter.h"
#include "framework/PictureImpl.h"

namespace fw {
namespace {

bool IsRasterFormat(const QByteArray& format) {
  static const QByteArray kFormats[] = {"bmp", "gif", "jpeg", "jpg", "png", "pbm", "pgm", "ppm"};
  return std::find(std::begin(kFormats), std::end(kFormats), format.toLower()) != std::end(kFormats);
}

// The number of scans (SOS segments) of the JPEG in `data`, found by walking its segments
// and skipping each scan's entropy-coded data up to the next marker. Stops counting once past
// `limit`; a file that ends early has the scans counted so far (the decoder judges the rest).
int JpegScanCount(const QByteArray& data, int limit) {
  const auto at = [&data](qsizetype i) { return static_cast<unsigned char>(data[i]); };
  const qsizetype n = data.size();
  int scans = 0;
  qsizetype i = 2;  // after the start-of-image marker
  while (i + 1 < n && scans <= limit) {
    if (at(i) != 0xFF) return scans;
    const unsigned marker = at(i + 1);
    if (marker == 0xFF) {  // a fill byte before a marker
      ++i;
      continue;
    }
    if (marker == 0xD9) break;  // end of image
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
      i += 2;
      continue;
    }
    if (i + 3 >= n) break;
    const qsizetype length = (qsizetype{at(i + 2)} << 8) | at(i + 3);
    if (length < 2) break;
    i += 2 + length;
    if (marker != 0xDA) continue;
    ++scans;
    // The scan's data: 0xFF is followed by 0x00 (a stuffed byte) or a restart marker inside
    // it; any other marker ends it.
    while (i + 1 < n) {
      if (at(i) == 0xFF) {
        const unsigned next = at(i + 1);
        if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7) && next != 0xFF) break;
        if (next == 0xFF) {
          ++i;
          continue;
        }
        i += 2;
        continue;
      }
      ++i;
    }
  }
  return scans;
}

// The mode a new file gets: that of the file it replaces, or the usual 0666 less umask.
mode_t ModeFor(const String& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

PicturePtr PictureFile::Read(const String& path) {
  const OutsideFileReader::Result file =
      OutsideFileReader::Read(path, static_cast<size_t>(FolderItem::kMaxPictureFileBytes));
  if (file.outcome != OutsideFileReader::Outcome::Read || file.text.empty()) return nullptr;
  // The decoder reads the bytes where they are; `file` outlives every use of them.
  const QByteArray data = QByteArray::fromRawData(file.text.data(), static_cast<qsizetype>(file.text.size()));
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  if (!reader.canRead() || !IsRasterFormat(reader.format())) return nullptr;
  // The declared size comes from the header; refuse before decoding allocates anything.
  QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() ||
      int64_t(size.width()) * size.height() > FolderItem::kMaxPicturePixels) {
    return nullptr;
  }
  const QByteArray format = reader.format().toLower();
  if ((format == "jpeg" || format == "jpg") && JpegScanCount(data, kMaxJpegScans) > kMaxJpegScans) return nullptr;
  reader.setAllocationLimit(static_cast<int>(FolderItem::kMaxPicturePixels * 4 / (1024 * 1024)) + 1);
  reader.setAutoTransform(true);
  QImage image = reader.read();
  if (image.isNull() || int64_t(image.width()) * image.height() > FolderItem::kMaxPicturePixels)
    return nullptr;
  return PictureFromImage(image, false);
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
