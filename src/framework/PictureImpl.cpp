#include "framework/PictureImpl.h"

#include <algorithm>
#include <cstdint>

#include "framework/ImageGraphics.h"

namespace fw {

QImage ImageOnWhite(QImage drawing) {
  if (drawing.isNull() || drawing.format() != QImage::Format_ARGB32_Premultiplied) return {};
  // Source-over onto white: every channel becomes c + 255 * (255 - a) / 255 = c + 255 - a,
  // which is what the toolkit's blending computes exactly for a white destination.
  const int width = drawing.width(), height = drawing.height();
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<uint32_t*>(drawing.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const uint32_t p = line[x];
      if (p >= 0xff000000u) continue;  // opaque: stays as it is
      if (p == 0) {                    // clear: white
        line[x] = 0xffffffffu;
        continue;
      }
      const uint32_t clear = 255 - (p >> 24);
      auto channel = [p, clear](int shift) {
        return std::min<uint32_t>(((p >> shift) & 0xff) + clear, 255) << shift;
      };
      line[x] = 0xff000000u | channel(16) | channel(8) | channel(0);
    }
  }
  drawing.reinterpretAsFormat(QImage::Format_RGB32);
  return drawing;
}

PicturePtr PictureOnWhite(QImage drawing) {
  return PictureFromPixels(ImageOnWhite(std::move(drawing)));
}

PicturePtr PictureFromImage(const QImage& image, bool maskFromAlpha) {
  if (image.isNull()) return nullptr;
  if (image.width() <= 0 || image.height() <= 0 ||
      int64_t(image.width()) * image.height() > Picture::kMaxPixels)
    return nullptr;
  if (!image.hasAlphaChannel()) return PictureFromPixels(image.convertToFormat(QImage::Format_RGB32));
  // With a mask, the colours are kept and the alpha goes into the mask; without one, the
  // image is laid onto white, the colour of a new picture. Every pixel of both is written
  // below, so neither is filled first.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QImage pixels(argb.width(), argb.height(), QImage::Format_RGB32);
  QImage maskPixels;
  if (maskFromAlpha) maskPixels = QImage(argb.width(), argb.height(), QImage::Format_RGB32);
  if (pixels.isNull() || (maskFromAlpha && maskPixels.isNull())) return nullptr;  // out of memory
  for (int y = 0; y < argb.height(); ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(pixels.scanLine(y));
    QRgb* mask = maskFromAlpha ? reinterpret_cast<QRgb*>(maskPixels.scanLine(y)) : nullptr;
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
  PicturePtr pic = PictureFromPixels(std::move(pixels));
  if (pic && maskFromAlpha) pic->SetMask(PictureFromPixels(std::move(maskPixels)));
  return pic;
}

static QImage ComposeWithAlpha(const Picture& pic, const QImage& pixels, const QImage& maskPixels);

QImage PictureWithAlpha(const Picture& pic) {
  const QImage& pixels = PictureImage(pic);
  PicturePtr mask = const_cast<Picture&>(pic).Mask(false);
  if (!mask) return pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage& maskPixels = PictureImage(*mask);
  // A window repaints its masked pictures at every expose; composing them again is needed only
  // after the pixels or the mask changed (every write to an image changes its cache key).
  const qint64 pixelsKey = pixels.cacheKey(), maskKey = maskPixels.cacheKey();
  QImage cached = CachedWithAlpha(pic, pixelsKey, maskKey);
  if (!cached.isNull()) return cached;
  QImage out = ComposeWithAlpha(pic, pixels, maskPixels);
  KeepWithAlpha(pic, out, pixelsKey, maskKey);
  return out;
}

// The picture's pixels through its mask: black opaque, white clear, grey partial.
static QImage ComposeWithAlpha(const Picture& pic, const QImage& pixels, const QImage& maskPixels) {
  QImage out(pic.Width(), pic.Height(), QImage::Format_ARGB32_Premultiplied);
  if (out.isNull()) return out;
  if (maskPixels.size() != pixels.size() || maskPixels.format() != QImage::Format_RGB32 ||
      pixels.format() != QImage::Format_RGB32) {
    // A mask of another size is scaled onto the picture by the general drawing path.
    out.fill(0u);
    ImageGraphics g(&out);
    g.DrawImage(pixels, maskPixels, 0, 0, pic.Width(), pic.Height(), 0, 0, pic.Width(), pic.Height());
    return out;
  }
  // Every pixel is written, so the image is not cleared first: what drawing through the mask
  // onto a transparent image gives (black opaque, white clear, grey partial).
  const int width = out.width(), height = out.height();
  for (int y = 0; y < height; ++y) {
    const auto* src = reinterpret_cast<const uint32_t*>(pixels.constScanLine(y));
    const auto* m = reinterpret_cast<const uint32_t*>(maskPixels.constScanLine(y));
    auto* dst = reinterpret_cast<uint32_t*>(out.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const uint32_t a = 255 - static_cast<uint32_t>(qGray(m[x]));
      const uint32_t p = src[x];
      if (a == 255) {
        dst[x] = 0xff000000u | p;
      } else if (a == 0) {
        dst[x] = 0;
      } else {
        auto channel = [p, a](int shift) { return ((((p >> shift) & 0xff) * a + 127) / 255) << shift; };
        dst[x] = (a << 24) | channel(16) | channel(8) | channel(0);
      }
    }
  }
  return out;
}

}  // namespace fw
