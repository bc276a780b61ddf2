#include "framework/PictureCheck.h"

#include <QImageReader>
#include <algorithm>
#include <cstdint>

#include "framework/FolderItem.h"
#include "framework/JpegScanWalk.h"
#include "framework/PictureFile.h"

namespace fw {
namespace {

bool IsRasterFormat(const QByteArray& format) {
  static const QByteArray kFormats[] = {"bmp", "gif", "jpeg", "jpg", "png", "pbm", "pgm", "ppm"};
  return std::find(std::begin(kFormats), std::end(kFormats), format) != std::end(kFormats);
}

}  // namespace

PictureCheck::Verdict PictureCheck::Judge(QImageReader& reader, std::string_view bytes) {
  if (!reader.canRead()) return Verdict::NotARasterPicture;
  const QByteArray format = reader.format().toLower();
  if (!IsRasterFormat(format)) return Verdict::NotARasterPicture;
  // The declared size comes from the header; refuse before decoding allocates anything.
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() ||
      int64_t(size.width()) * size.height() > FolderItem::kMaxPicturePixels) {
    return Verdict::TooManyPixels;
  }
  if (format != "jpeg" && format != "jpg") return Verdict::Decode;
  // The toolkit's JPEG reader does not tell a picture cut short from a whole one: at the end
  // of the bytes it hands the decoder an end-of-image marker of its own, and the decoder fills
  // the missing part grey. So a JPEG is decoded only when the walk over its segments, made
  // the way the decoder reads them, reaches the file's own end-of-image marker.
  switch (JpegScanWalk::Walk(bytes, PictureFile::kMaxJpegScans).end) {
    case JpegScanWalk::End::Complete:
      return Verdict::Decode;
    case JpegScanWalk::End::TooManyScans:
      return Verdict::TooManyScans;
    case JpegScanWalk::End::CutShort:
    case JpegScanWalk::End::Broken:
      break;
  }
  return Verdict::Incomplete;
}

}  // namespace fw
