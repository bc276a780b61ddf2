/*
 * Draws into a caller's QImage by writing 32-bit pixels directly. Each shape call builds a
 * Rasterizer for the target's current size and gives it a sink that fills horizontal spans with
 * one pixel value. Pictures are copied with nearest-neighbour scaling, and an optional grey mask
 * is blended per pixel. Text goes through QPainter, with its lines laid out here. The target
 * pointer is the only state. The constructor leaves the target RGB32, ARGB32_Premultiplied or
 * null, and every pixel access below relies on those formats.
 */
#include "framework/ImageGraphics.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/PictureImpl.h"

namespace fw {
namespace {

constexpr uint32_t kOpaque = 0xff000000u;
constexpr uint32_t kWhite = 0xffffffffu;
constexpr uint32_t kTransparent = 0u;

// The constructor leaves only these two non-null formats, so this one alone marks the transparent
// layer.
bool HasAlpha(const QImage& image) {
  return image.format() == QImage::Format_ARGB32_Premultiplied;
}

// How opaque a mask pixel makes its picture's pixel: black 255, white 0, grey between.
int OpacityOf(QRgb maskPixel) {
  // Grey of white is 255, giving 0, so the picture pixel is left out; grey of black is 0, giving
  // 255, so the pixel is copied as is.
  return 255 - qGray(maskPixel);
}

// Source-over of an opaque colour with opacity `a` onto a premultiplied pixel. An RGB32
// pixel is a premultiplied pixel with full alpha, so one rule serves both targets.
uint32_t Blend(uint32_t src, uint32_t dst, int a) {
  // Each channel is rounded to nearest: with a = 128, source 255 over destination 0 gives (32640 +
  // 127) / 255 = 128. Over a transparent pixel, alpha also becomes 128, so the result stays a
  // valid premultiplied pixel.
  auto mix = [a](uint32_t s, uint32_t d) { return (s * a + d * (255 - a) + 127) / 255; };
  uint32_t r = mix((src >> 16) & 0xff, (dst >> 16) & 0xff);
  uint32_t g = mix((src >> 8) & 0xff, (dst >> 8) & 0xff);
  uint32_t b = mix(src & 0xff, dst & 0xff);
  uint32_t alpha = mix(0xff, dst >> 24);
  return (alpha << 24) | (r << 16) | (g << 8) | b;
}

// Nearest-neighbour sampling: destination pixel k of n (counted from the destination
// edge) takes the source pixel whose span holds its centre.
int64_t SourceIndex(int64_t k, int64_t n, int64_t sourceLength) {
  // The 128-bit product keeps (2k + 1) × sourceLength from overflowing. Scaling 2 pixels to 4
  // gives 0, 0, 1, 1, and 4 to 2 gives 1 and 3. With n equal to sourceLength the result is k
  // itself.
  return static_cast<int64_t>(((2 * __int128(k) + 1) * sourceLength) / (2 * __int128(n)));
}

}  // namespace

ImageGraphics::ImageGraphics(QImage* target) : target_(target) {
  QImage::Format f = target_->format();
  // A null image is left alone. Any other format is converted according to whether it has an alpha
  // channel, so an image with alpha keeps it as premultiplied.
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32_Premultiplied && !target_->isNull()) {
    *target_ = target_->convertToFormat(target_->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                   : QImage::Format_RGB32);
  }
}

int ImageGraphics::Width() const {
  return target_->width();
}
int ImageGraphics::Height() const {
  return target_->height();
}

Rasterizer ImageGraphics::Raster() const {
  return Rasterizer(Rasterizer::Clip{0, 0, Width(), Height()});
}

uint32_t ImageGraphics::ForePixel() const {
  // kOpaque sets the alpha byte, so shapes are fully opaque even on the premultiplied layer.
  return kOpaque | ForeColor.Hex();
}

void ImageGraphics::PaintSpan(int y, int x0, int x1, uint32_t argb) {
  auto* line = reinterpret_cast<uint32_t*>(target_->scanLine(y));
  std::fill(line + x0, line + x1, argb);
}

Rasterizer::SpanSink ImageGraphics::Paint(uint32_t argb) {
  // The pixels are detached once per drawing call, not once per span (QImage::scanLine checks
  // for sharing on every call, which cost as much as the writing itself for thick pens).
  uchar* bits = target_->isNull() ? nullptr : target_->bits();
  // bits and stride are taken when the sink is made, so the sink must be used within the drawing
  // call that made it, before the target is resized or replaced.
  const qsizetype stride = target_->bytesPerLine();
  return [bits, stride, argb](int y, int x0, int x1) {
    auto* line = reinterpret_cast<uint32_t*>(bits + stride * y);
    std::fill(line + x0, line + x1, argb);
  };
}

void ImageGraphics::DrawLine(int x1, int y1, int x2, int y2) {
  Raster().Line(x1, y1, x2, y2, PenWidth, PenHeight, Paint(ForePixel()));
}

void ImageGraphics::DrawRect(int x, int y, int w, int h) {
  Raster().FrameRect(x, y, w, h, PenWidth, PenHeight, Paint(ForePixel()));
}

void ImageGraphics::FillRect(int x, int y, int w, int h) {
  Raster().FillRect(x, y, w, h, Paint(ForePixel()));
}

void ImageGraphics::DrawOval(int x, int y, int w, int h) {
  Raster().FrameOval(x, y, w, h, PenWidth, PenHeight, Paint(ForePixel()));
}

void ImageGraphics::FillOval(int x, int y, int w, int h) {
  Raster().FillOval(x, y, w, h, Paint(ForePixel()));
}

void ImageGraphics::DrawRoundRect(int x, int y, int w, int h, int ovalWidth, int ovalHeight) {
  Raster().FrameRoundRect(x, y, w, h, ovalWidth, ovalHeight, PenWidth, PenHeight, Paint(ForePixel()));
}

void ImageGraphics::FillRoundRect(int x, int y, int w, int h, int ovalWidth, int ovalHeight) {
  Raster().FillRoundRect(x, y, w, h, ovalWidth, ovalHeight, Paint(ForePixel()));
}

void ImageGraphics::DrawPolygon(const std::vector<int>& points) {
  Raster().FramePolygon(points, PenWidth, PenHeight, Paint(ForePixel()));
}

void ImageGraphics::FillPolygon(const std::vector<int>& points) {
  Raster().FillPolygon(points, Paint(ForePixel()));
}

void ImageGraphics::ClearRect(int x, int y, int w, int h) {
  // An all-zero pixel is transparent in premultiplied form; on RGB32 the cleared colour is white
  // instead.
  Raster().FillRect(x, y, w, h, Paint(HasAlpha(*target_) ? kTransparent : kWhite));
}

void ImageGraphics::DrawPicture(const PicturePtr& pic, int x, int y) {
  if (!pic) return;
  DrawPicture(pic, x, y, pic->Width(), pic->Height(), 0, 0, pic->Width(), pic->Height());
}

void ImageGraphics::DrawPicture(const PicturePtr& pic, int x, int y, int w, int h, int sx, int sy, int sw,
                                int sh) {
  if (!pic) return;
  PicturePtr mask = pic->Mask(false);
  // Copies by value share the pixels with the picture; should the picture be this very
  // target, writing detaches the target and the copies keep the original pixels, so a
  // picture drawn into itself reads what it was before the call.
  DrawImage(PictureImage(*pic), mask ? PictureImage(*mask) : QImage(), x, y, w, h, sx, sy, sw, sh);
}

void ImageGraphics::DrawImage(QImage source, QImage mask, int x, int y, int w, int h, int sx, int sy, int sw,
                              int sh) {
  if (source.isNull() || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  // Pixels are read as 32-bit words below, so both images are brought to RGB32 first.
  if (source.format() != QImage::Format_RGB32) source = source.convertToFormat(QImage::Format_RGB32);
  if (!mask.isNull() && mask.format() != QImage::Format_RGB32)
    mask = mask.convertToFormat(QImage::Format_RGB32);
  const int64_t srcW = source.width(), srcH = source.height();
  // Clipping is done in 64 bits so that x + w cannot overflow int.
  const int64_t left = std::max<int64_t>(x, 0), right = std::min<int64_t>(int64_t(x) + w, Width());
  const int64_t top = std::max<int64_t>(y, 0), bottom = std::min<int64_t>(int64_t(y) + h, Height());
  if (left >= right || top >= bottom) return;

  // Source (and mask) column of every visible destination column; -1 where the source
  // rectangle lies outside the picture.
  std::vector<int> srcCols(right - left), maskCols(right - left);
  for (int64_t i = left; i < right; ++i) {
    // The table is filled once per call and reused for every row. The mask column is scaled from
    // the source column: with a 100-wide source and a 50-wide mask, source column 9 gives (19 ×
    // 50) / 200 = 4.
    int64_t sxi = sx + SourceIndex(i - x, w, sw);
    bool inside = sxi >= 0 && sxi < srcW;
    srcCols[i - left] = inside ? int(sxi) : -1;
    maskCols[i - left] = inside && !mask.isNull() ? int(SourceIndex(sxi, srcW, mask.width())) : 0;
  }
  // With equal sizes SourceIndex returns its index unchanged, so this path needs neither opacity
  // nor blending.
  const bool plainCopy = mask.isNull() && w == sw && h == sh;
  for (int64_t j = top; j < bottom; ++j) {
    int64_t syj = sy + SourceIndex(j - y, h, sh);
    // Rows that map outside the source keep their old pixels, as do columns marked -1.
    if (syj < 0 || syj >= srcH) continue;
    const auto* src = reinterpret_cast<const uint32_t*>(source.constScanLine(int(syj)));
    // Writing through scanLine detaches a target whose pixels are shared with source, so a picture
    // drawn into itself still reads its old pixels.
    auto* dst = reinterpret_cast<uint32_t*>(target_->scanLine(int(j)));
    if (plainCopy) {
      for (int64_t i = left; i < right; ++i) {
        int c = srcCols[i - left];
        if (c >= 0) dst[i] = kOpaque | src[c];
      }
      continue;
    }
    const uint32_t* maskLine = nullptr;
    if (!mask.isNull()) {
      maskLine =
          reinterpret_cast<const uint32_t*>(mask.constScanLine(int(SourceIndex(syj, srcH, mask.height()))));
    }
    for (int64_t i = left; i < right; ++i) {
      int c = srcCols[i - left];
      if (c < 0) continue;
      int a = maskLine ? OpacityOf(maskLine[maskCols[i - left]]) : 255;
      // Full opacity copies the pixel with alpha forced to 255, zero leaves the destination
      // untouched, and anything between is blended.
      if (a == 255) {
        dst[i] = kOpaque | src[c];
      } else if (a > 0) {
        dst[i] = Blend(src[c], dst[i], a);
      }
    }
  }
}

QFont ImageGraphics::CurrentFont() const {
  // A TextSize of 10.5 gives pixel size 11, and one of 0.3 rounds to 0 and is raised to 1.
  double points = TextSize > 0 ? TextSize : 12.0;
  QFont font(QString::fromStdString(TextFont));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points))));
  font.setBold(Bold);
  font.setItalic(Italic);
  font.setUnderline(Underline);
  return font;
}

QStringList ImageGraphics::LayoutLines(const String& text, int wrapWidth) const {
  QString all = QString::fromStdString(text);
  // "\r\n" is replaced before a lone "\r", so that line end counts as one break, not two.
  all.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList paragraphs = all.split(QLatin1Char('\n'));
  // split keeps empty parts, so empty text or a blank line still yields one empty line.
  if (wrapWidth <= 0) return paragraphs;
  QFontMetrics metrics(CurrentFont(), target_);
  QStringList lines;
  for (const QString& paragraph : paragraphs) {
    // Greedy breaking at spaces; a line takes at least its first word, so a word wider
    // than the width stands alone on its line.
    const QStringList words = paragraph.split(QLatin1Char(' '));
    QString line;
    for (int i = 0; i < words.size(); ++i) {
      QString candidate = i == 0 ? words[i] : line + QLatin1Char(' ') + words[i];
      // A line holding only spaces, which come from leading or doubled spaces, always takes the
      // next word. Take width 50, words 20 wide and a space 5 wide: "aa bb" is 45 and fits, but
      // "aa bb cc" is 70, so "aa bb" is emitted and "cc" starts the next line.
      if (line.trimmed().isEmpty() || metrics.horizontalAdvance(candidate) <= wrapWidth) {
        line = candidate;
      } else {
        lines << line;
        line = words[i];
      }
    }
    lines << line;
  }
  return lines;
}

void ImageGraphics::DrawString(const String& text, int x, int baseline, int wrapWidth) {
  // The null check comes before QPainter, which cannot paint on a null image.
  if (text.empty() || target_->isNull()) return;
  const QStringList lines = LayoutLines(text, wrapWidth);
  const int lineHeight = TextHeight();
  QPainter painter(target_);
  painter.setFont(CurrentFont());
  painter.setPen(QColor(ForeColor.r, ForeColor.g, ForeColor.b));
  for (int k = 0; k < lines.size(); ++k) {
    // Empty lines are not drawn but still move the baseline down by one line height.
    if (!lines[k].isEmpty()) painter.drawText(QPoint(x, baseline + k * lineHeight), lines[k]);
  }
}

int ImageGraphics::StringWidth(const String& text) {
  QFontMetrics metrics(CurrentFont(), target_);
  int widest = 0;
  for (const QString& line : LayoutLines(text, 0)) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

int ImageGraphics::StringHeight(const String& text, int wrapWidth) {
  // Empty text still counts one line, since LayoutLines returns one empty line for it.
  return static_cast<int>(LayoutLines(text, wrapWidth).size()) * TextHeight();
}

int ImageGraphics::TextHeight() {
  return QFontMetrics(CurrentFont(), target_).lineSpacing();
}

int ImageGraphics::TextAscent() {
  return QFontMetrics(CurrentFont(), target_).ascent();
}

Color ImageGraphics::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return Color(0, 0, 0);
  QRgb p = reinterpret_cast<const QRgb*>(target_->constScanLine(y))[x];
  // Unpremultiplying returns the colour as it was set; a fully transparent pixel reads as black.
  if (HasAlpha(*target_)) p = qUnpremultiply(p);
  return Color(qRed(p), qGreen(p), qBlue(p));
}

void ImageGraphics::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  // Writes are always opaque, and positions off the target are ignored without error.
  reinterpret_cast<uint32_t*>(target_->scanLine(y))[x] = kOpaque | c.Hex();
}

}  // namespace fw
