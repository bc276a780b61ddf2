#include "support/PhotoFixtures.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTransform>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

namespace testing_support {
namespace {

// The picture a viewer shows: gradients across, tiles with sharp edges, a red corner.
QImage ShownPhoto(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const bool tile = ((x * 12 / width) + (y * 9 / height)) % 2 == 1;
      line[x] = qRgb(x * 255 / width, y * 255 / height, tile ? 220 : 30);
      if (x < width / 6 && y < height / 6) line[x] = qRgb(230, 20, 20);
    }
  }
  return image;
}

// The stored picture that `orientation` turns into `shown`.
QImage Stored(const QImage& shown, int orientation) {
  switch (orientation) {
    case 3: return shown.mirrored(true, true);                         // shown turned half round
    case 5: return shown.transformed(QTransform(0, 1, 1, 0, 0, 0));    // shown mirrored across x = y
    case 6: return shown.transformed(QTransform().rotate(-90));        // shown turned right
    case 7: return shown.transformed(QTransform(0, -1, -1, 0, 0, 0));  // shown mirrored across x = -y
    case 8: return shown.transformed(QTransform().rotate(90));         // shown turned left
    default: return shown;
  }
}

// An APP1 segment with an EXIF block of one entry: the orientation.
QByteArray OrientationSegment(int orientation) {
  QByteArray tiff("MM\0\x2A\0\0\0\x08", 8);               // big-endian, first directory at 8
  tiff += QByteArray("\0\x01", 2);                          // one entry
  tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);        // orientation, SHORT, one value
  tiff += char(0);
  tiff += char(orientation);
  tiff += QByteArray(2, '\0');
  tiff += QByteArray(4, '\0');  // no next directory
  const QByteArray data = QByteArray("Exif\0\0", 6) + tiff;
  QByteArray segment("\xFF\xE1", 2);
  segment += char((data.size() + 2) >> 8);
  segment += char((data.size() + 2) & 0xFF);
  return segment + data;
}

QByteArray Jpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(95);
  if (!writer.write(image)) std::abort();
  return bytes;
}

// PlainPhotoJpeg's picture, row by row from three rows (three bytes a pixel: a 50-megapixel
// picture takes 150 MB while it is encoded).
QImage PlainPhoto(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  auto row = [width](bool corner, fw::Color rest) {
    std::string line;
    for (int x = 0; x < width; ++x) {
      const fw::Color c = corner && x < width / 6 ? fw::Color(230, 20, 20) : rest;
      line += {char(c.r), char(c.g), char(c.b)};
    }
    return line;
  };
  const std::string corner = row(true, kPlainPhotoSky), sky = row(false, kPlainPhotoSky),
                    grass = row(false, kPlainPhotoGrass);
  for (int y = 0; y < height; ++y) {
    const std::string& line = y < height / 6 ? corner : y < height / 2 ? sky : grass;
    std::memcpy(image.scanLine(y), line.data(), line.size());
  }
  return image;
}

}  // namespace

const fw::Color kPlainPhotoSky(120, 170, 230);
const fw::Color kPlainPhotoGrass(40, 150, 60);

std::string PhotoJpeg(int width, int height, int orientation) {
  QByteArray bytes = Jpeg(Stored(ShownPhoto(width, height), orientation));
  // The segment goes right after the start-of-image marker, where cameras put it.
  if (orientation != 1) bytes = bytes.left(2) + OrientationSegment(orientation) + bytes.mid(2);
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string PlainPhotoJpeg(int width, int height) {
  static std::map<std::pair<int, int>, std::string> made;
  std::string& bytes = made[{width, height}];
  if (bytes.empty()) {
    const QByteArray jpeg = Jpeg(PlainPhoto(width, height));
    bytes.assign(jpeg.constData(), static_cast<size_t>(jpeg.size()));
  }
  return bytes;
}

std::string JpegDeclaring(std::string jpeg, int width, int height) {
  const auto at = [&jpeg](size_t i) { return static_cast<unsigned char>(jpeg[i]); };
  for (size_t i = 2; i + 8 < jpeg.size(); ++i) {
    if (at(i) == 0xFF && (at(i + 1) == 0xC0 || at(i + 1) == 0xC2)) {
      // Marker, length, precision, then the height and the width, big-endian.
      jpeg.replace(i + 5, 4,
                   std::string{char(height >> 8), char(height & 0xFF), char(width >> 8), char(width & 0xFF)});
      break;
    }
  }
  return jpeg;
}

PictureDifference DifferenceOffEdges(const fw::PicturePtr& whole, const fw::PicturePtr& reduced, int far) {
  PictureDifference d;  // the largest difference until the pictures are compared
  if (whole == nullptr || reduced == nullptr || whole->Width() != reduced->Width() ||
      whole->Height() != reduced->Height())
    return d;
  const int w = whole->Width(), h = whole->Height();
  const fw::RGBSurface& a = whole->GetRGBSurface();
  const fw::RGBSurface& b = reduced->GetRGBSurface();
  auto atEdge = [&](int x, int y) {
    int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
    for (int j = std::max(y - 1, 0); j <= std::min(y + 1, h - 1); ++j) {
      for (int i = std::max(x - 1, 0); i <= std::min(x + 1, w - 1); ++i) {
        const fw::Color c = a.Pixel(i, j);
        const int channels[3] = {c.r, c.g, c.b};
        for (int k = 0; k < 3; ++k) low[k] = std::min(low[k], channels[k]), high[k] = std::max(high[k], channels[k]);
      }
    }
    return high[0] - low[0] > far || high[1] - low[1] > far || high[2] - low[2] > far;
  };
  double sum = 0;
  long counted = 0, farCount = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (atEdge(x, y)) continue;
      const fw::Color ca = a.Pixel(x, y), cb = b.Pixel(x, y);
      const int most = std::max({std::abs(ca.r - cb.r), std::abs(ca.g - cb.g), std::abs(ca.b - cb.b)});
      sum += most;
      ++counted;
      if (most > far) ++farCount;
    }
  }
  if (counted == 0) return d;
  d.mean = sum / double(counted);
  d.farShare = double(farCount) / double(counted);
  return d;
}

}  // namespace testing_support
