/*
 * Compares two pictures pixel by pixel on their underlying images, and returns early when both are
 * the same object or their sizes differ.
 */
#include "framework/SamePixels.h"

#include <cstdint>

#include "framework/PictureImpl.h"

namespace fw {

bool SamePixels(const Picture& a, const Picture& b) {
  if (&a == &b) return true;
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  const QImage& x = PictureImage(a);
  const QImage& y = PictureImage(b);
  // Only RGB32 images are compared; a picture held in any other format counts as different.
  if (x.size() != y.size() || x.format() != QImage::Format_RGB32 || y.format() != QImage::Format_RGB32) return false;
  // RGB32 keeps an unused byte above the colour; only the colour counts.
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const uint32_t*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const uint32_t*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      // Masking the XOR drops the unused byte, so 0xff102030 and 0x00102030 count as equal.
      if (((p[col] ^ q[col]) & 0xffffffu) != 0) return false;
    }
  }
  return true;
}

}  // namespace fw
