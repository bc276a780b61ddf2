#include "framework/PictureCheck.h"

#include <QImageIOHandler>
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

// Sequential frames coded with Huffman tables (baseline 0xC0, extended 0xC1): the decoder holds
// a few rows of blocks at a time, and every block costs at least two bits of data.
bool IsSequentialHuffman(unsigned frame) {
  return frame == 0xC0 || frame == 0xC1;
}

}  // namespace

int PictureCheck::Reduction(QSize size, QSize shown) {
  for (int reduction : {8, 4, 2}) {
    if (size.width() / reduction >= shown.width() && size.height() / reduction >= shown.height())
      return reduction;
  }
  return 1;
}

bool PictureCheck::DeclaresMoreThanReadTakes(QImageReader& reader) {
  if (!reader.canRead() || !IsRasterFormat(reader.format().toLower())) return false;
  const QSize size = reader.size();
  return size.isValid() && int64_t(size.width()) * size.height() > FolderItem::kMaxPicturePixels;
}

PictureCheck::Verdict PictureCheck::Judge(QImageReader& reader, std::string_view bytes, QSize shown) {
  if (!reader.canRead()) return Verdict::NotARasterPicture;
  const QByteArray format = reader.format().toLower();
  if (!IsRasterFormat(format)) return Verdict::NotARasterPicture;
  // The declared size comes from the header; refuse before decoding allocates anything.
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return Verdict::TooManyPixels;
  const int64_t pixels = int64_t(size.width()) * size.height();
  const bool jpeg = format == "jpeg" || format == "jpg";
  if (!jpeg) return pixels > FolderItem::kMaxPicturePixels ? Verdict::TooManyPixels : Verdict::Decode;
  int reduction = 1;
  if (shown.isValid()) {
    // The reduction applies to the picture as stored, before the orientation tag turns it.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) shown.transpose();
    reduction = Reduction(size, shown);
  }
  const bool large = pixels > FolderItem::kMaxPicturePixels;
  if (large && (pixels > FolderItem::kMaxPicturePixelsToShow ||
                pixels / (int64_t(reduction) * reduction) > FolderItem::kMaxPicturePixels)) {
    return Verdict::TooManyPixels;
  }
  // The toolkit's JPEG reader does not tell a picture cut short from a whole one: at the end
  // of the bytes it hands the decoder an end-of-image marker of its own, and the decoder fills
  // the missing part grey. So a JPEG is decoded only when the walk over its segments, made
  // the way the decoder reads them, reaches the file's own end-of-image marker.
  const JpegScanWalk::Result walk = JpegScanWalk::Walk(bytes, PictureFile::kMaxJpegScans);
  switch (walk.end) {
    case JpegScanWalk::End::Complete:
      break;
    case JpegScanWalk::End::TooManyScans:
      return Verdict::TooManyScans;
    case JpegScanWalk::End::CutShort:
    case JpegScanWalk::End::Broken:
      return Verdict::Incomplete;
  }
  if (large && !IsSequentialHuffman(walk.frame)) return Verdict::TooManyPixels;
  // A bit of data for every 8 x 8 pixels.
  if (large && int64_t(walk.scanData) * 8 * 8 * 8 < pixels) return Verdict::TooLittleData;
  if (reduction > 1) reader.setScaledSize(QSize(size.width() / reduction, size.height() / reduction));
  return Verdict::Decode;
}

}  // namespace fw
