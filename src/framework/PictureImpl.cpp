#include "framework/PictureImpl.h"

#include "framework/ImageGraphics.h"

namespace fw {

PicturePtr PictureFromImage(const QImage& image, bool maskFromAlpha) {
  if (image.isNull()) return nullptr;
  PicturePtr pic = Picture::New(image.width(), image.height());
  if (!pic) return nullptr;
  if (!image.hasAlphaChannel()) {
    PictureImage(*pic) = image.convertToFormat(QImage::Format_RGB32);
    return pic;
  }
  // With a mask, the colours are kept and the alpha goes into the mask; without one, the
  // image is laid onto white, the colour of a new picture.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QImage& pixels = PictureImage(*pic);
  QImage* maskPixels = maskFromAlpha ? &PictureImage(*pic->Mask()) : nullptr;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(pixels.scanLine(y));
    QRgb* mask = maskPixels ? reinterpret_cast<QRgb*>(maskPixels->scanLine(y)) : nullptr;
    for (int x = 0; x < argb.width(); ++x) {
      int a = qAlpha(src[x]);
      if (mask) {
        dst[x] = a == 0 ? qRgb(255, 255, 255) : (src[x] | 0xff000000u);
        mask[x] = qRgb(255 - a, 255 - a, 255 - a);
      } else {
        auto onWhite = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
        dst[x] = qRgb(onWhite(qRed(src[x])), onWhite(qGreen(src[x])), onWhite(qBlue(src[x])));
      }
    }
  }
  return pic;
}

QImage PictureWithAlpha(const Picture& pic) {
  QImage out(pic.Width(), pic.Height(), QImage::Format_ARGB32_Premultiplied);
  out.fill(0u);
  ImageGraphics g(&out);
  const QImage& pixels = PictureImage(pic);
  PicturePtr mask = const_cast<Picture&>(pic).Mask(false);
  if (!mask) return pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  g.DrawImage(pixels, PictureImage(*mask), 0, 0, pic.Width(), pic.Height(), 0, 0, pic.Width(), pic.Height());
  return out;
}

}  // namespace fw
