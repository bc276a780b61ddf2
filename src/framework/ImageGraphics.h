// Framework-private: the real Graphics, drawing into a QImage by the framework's pixel
// model (see docs/architecture.md). Only framework and platform code includes this header.
//
// Targets: QImage::Format_RGB32 (pictures) and Format_ARGB32_Premultiplied (the
// transparent drawing layer of canvases). Drawing writes opaque pixels of exactly the
// ForeColor; ClearRect paints white on RGB32 and makes pixels transparent on a target
// with alpha. A target of another format is converted to RGB32 when the graphics is made.
#pragma once

#include <QFont>
#include <QImage>
#include <QStringList>

#include "framework/Graphics.h"
#include "framework/Rasterizer.h"

namespace fw {

class ImageGraphics : public Graphics {
 public:
  // `target` must outlive this object; its contents may be replaced (a resized canvas
  // layer) as long as the QImage object itself stays.
  explicit ImageGraphics(QImage* target);

  int Width() const override;
  int Height() const override;

  void DrawLine(int x1, int y1, int x2, int y2) override;
  void DrawRect(int x, int y, int w, int h) override;
  void FillRect(int x, int y, int w, int h) override;
  void DrawOval(int x, int y, int w, int h) override;
  void FillOval(int x, int y, int w, int h) override;
  void DrawRoundRect(int x, int y, int w, int h, int ovalWidth, int ovalHeight) override;
  void FillRoundRect(int x, int y, int w, int h, int ovalWidth, int ovalHeight) override;
  void DrawPolygon(const std::vector<int>& points) override;
  void FillPolygon(const std::vector<int>& points) override;
  void ClearRect(int x, int y, int w, int h) override;

  void DrawPicture(const PicturePtr& pic, int x, int y) override;
  void DrawPicture(const PicturePtr& pic, int x, int y, int w, int h, int sx, int sy, int sw,
                   int sh) override;

  void DrawString(const String& text, int x, int baseline, int wrapWidth = 0) override;
  int StringWidth(const String& text) override;
  int StringHeight(const String& text, int wrapWidth) override;
  int TextHeight() override;
  int TextAscent() override;

  Color Pixel(int x, int y) const override;
  void SetPixel(int x, int y, Color c) override;

  // Draws the source rectangle of `source` (RGB32) scaled into (x, y, w, h), nearest
  // pixel, through `mask` when it is not null: black opaque, white clear, grey partial.
  // A mask of another size than the source is scaled onto it. The images are taken by
  // value (shared, not copied) so that drawing the target into itself reads the old pixels.
  void DrawImage(QImage source, QImage mask, int x, int y, int w, int h, int sx, int sy, int sw, int sh);

  // The font DrawString uses for the current text state (TextSize 0 is 12; sizes are
  // points at 72 dpi, so the pixel size equals the point size).
  QFont CurrentFont() const;
  // The lines DrawString draws: explicit line breaks always start a new line, and with
  // wrapWidth > 0 a line also breaks before a word that would pass that width.
  QStringList LayoutLines(const String& text, int wrapWidth) const;

 private:
  Rasterizer Raster() const;
  Rasterizer::SpanSink Paint(uint32_t argb);
  void PaintSpan(int y, int x0, int x1, uint32_t argb);
  uint32_t ForePixel() const;

  QImage* target_;
};

}  // namespace fw
