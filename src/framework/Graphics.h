// Drawing on a picture or a canvas. The pixel model (integer coordinates, no
// antialiasing, exact 24-bit colours, pens inside their boxes) is written down in
// docs/architecture.md and pinned by pixel tests.
#pragma once

#include <memory>
#include <vector>

#include "framework/Types.h"

namespace fw {

class Picture;
using PicturePtr = std::shared_ptr<Picture>;

// Drawing state and operations. The real implementation draws into a picture's pixels;
// RecordingGraphics logs the calls for tests. State is plain public data, read at each
// drawing call, as the program sets it: g.ForeColor = ...; g.PenWidth = 5; g.DrawLine(...).
class Graphics {
 public:
  virtual ~Graphics() = default;

  Color ForeColor{0, 0, 0};
  int PenWidth = 1;
  int PenHeight = 1;
  String TextFont = "System";
  double TextSize = 0;  // 0 is the framework's default size (12 points)
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
  virtual void DrawRect(int x, int y, int w, int h) = 0;
  virtual void FillRect(int x, int y, int w, int h) = 0;
  virtual void DrawOval(int x, int y, int w, int h) = 0;
  virtual void FillOval(int x, int y, int w, int h) = 0;
  virtual void DrawRoundRect(int x, int y, int w, int h, int ovalWidth, int ovalHeight) = 0;
  virtual void FillRoundRect(int x, int y, int w, int h, int ovalWidth, int ovalHeight) = 0;
  // points[0] is unused; then x1, y1, x2, y2, ... (the framework's 1-based point arrays).
  virtual void DrawPolygon(const std::vector<int>& points) = 0;
  virtual void FillPolygon(const std::vector<int>& points) = 0;
  virtual void ClearRect(int x, int y, int w, int h) = 0;

  // Draws `pic` (through its mask, if it has one) with its top-left corner at (x, y).
  virtual void DrawPicture(const PicturePtr& pic, int x, int y) = 0;
  // Draws the source rectangle (sx, sy, sw, sh) of `pic` scaled into (x, y, w, h).
  virtual void DrawPicture(const PicturePtr& pic, int x, int y, int w, int h, int sx, int sy, int sw,
                           int sh) = 0;

  // Draws text with its baseline at y. With wrapWidth > 0 the text wraps at that width.
  virtual void DrawString(const String& text, int x, int baseline, int wrapWidth = 0) = 0;
  virtual int StringWidth(const String& text) = 0;
  // The height of the text as DrawString lays it out with this wrap width: its number of
  // lines times TextHeight. This default counts explicit line breaks only; surfaces that
  // wrap text override it.
  virtual int StringHeight(const String& text, int wrapWidth) {
    (void)wrapWidth;
    int lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++lines;
    }
    return lines * TextHeight();
  }
  virtual int TextHeight() = 0;
  virtual int TextAscent() = 0;

  virtual Color Pixel(int x, int y) const = 0;
  virtual void SetPixel(int x, int y, Color c) = 0;
};

}  // namespace fw
