/*
 * Builds JPEG files in memory: PhotoJpeg draws a deterministic grainy picture, DeclaredJpeg
 * truncates a plain one, and both encode through Jpeg.
 */
#include "support/BigPictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace bench_support {
namespace {

// Encodes into memory through a QBuffer; a failed write ends the process instead of returning
// empty bytes.
std::string Jpeg(const QImage& image, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  if (!writer.write(image)) {
    std::fprintf(stderr, "cannot make a JPEG of %d x %d\n", image.width(), image.height());
    std::abort();
  }
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

std::string PhotoJpeg(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  uint32_t seed = 12345;
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      // Linear congruential step from a fixed seed, wrapping modulo 2^32, so each size always
      // yields the same pixels.
      seed = seed * 1664525u + 1013904223u;
      const int grain = static_cast<int>(seed >> 27);  // 0 to 31
      const int tile = ((x / 97) + (y / 61)) % 2;
      line[x] = qRgb((x * 220 / width + grain) & 255, (y * 220 / height + grain) & 255, tile * 200 + grain);
    }
  }
  return Jpeg(image, 90);
}

std::string DeclaredJpeg(int width, int height, int bytes) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(qRgb(120, 160, 200));
  std::string whole = Jpeg(image, 75);
  if (bytes < 2 || static_cast<size_t>(bytes) >= whole.size()) {
    std::fprintf(stderr, "a JPEG of %d x %d has only %zu bytes\n", width, height, whole.size());
    std::abort();
  }
  // Keeps bytes - 2 of the encoding and appends the two-byte end marker, so the result is exactly
  // `bytes` long: 1000 gives 998 plus 2.
  return whole.substr(0, static_cast<size_t>(bytes) - 2) + "\xFF\xD9";
}

}  // namespace bench_support
