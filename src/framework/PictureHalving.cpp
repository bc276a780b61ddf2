/*
 * Makes a picture half the size of another by averaging each 2 x 2 block of source pixels into one
 * pixel of the result.
 */
#include "framework/PictureHalving.h"

#include "framework/PictureImpl.h"

namespace fw {

PicturePtr HalvedPicture(const PicturePtr& source, int width, int height, int depth) {
  if (!source) return nullptr;
  // Every pixel is written below: the new picture is not filled white first.
  PicturePtr result = PictureFromPixels(QImage(width, height, QImage::Format_RGB32), depth);
  if (!result) return nullptr;
  const QImage& src = PictureImage(*source);
  QImage& dst = PictureImage(*result);
  const int srcW = src.width();
  const int srcH = src.height();
  // Reads past the source's right or bottom edge count as white, so an odd source width blends the
  // last column with white: for srcW 5, result x 2 reads columns 4 and 5.
  auto at = [&](int x, int y) -> QRgb {
    if (x >= srcW || y >= srcH) return 0xffffffffu;
    return reinterpret_cast<const QRgb*>(src.constScanLine(y))[x];
  };
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(dst.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb a = at(2 * x, 2 * y), b = at(2 * x + 1, 2 * y), c = at(2 * x, 2 * y + 1), d = at(2 * x + 1, 2 * y + 1);
      // The + 2 rounds the mean to nearest: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives 11.
      const int r = (qRed(a) + qRed(b) + qRed(c) + qRed(d) + 2) / 4;
      const int g = (qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d) + 2) / 4;
      const int bl = (qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d) + 2) / 4;
      line[x] = qRgb(r, g, bl);
    }
  }
  return result;
}

}  // namespace fw
