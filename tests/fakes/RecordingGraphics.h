// A Graphics for tests: it draws nothing and logs every drawing call as one readable
// line, so a test can check what a paint routine drew without comparing pixels.
//
// Lines name the call, its arguments, then the state the call uses:
//   "FillRect 1 2 3 4 color=ff0000"
//   "DrawLine 0 0 10 5 color=000000 pen=2x3"      (also DrawRect, DrawOval, DrawRoundRect,
//                                                  DrawPolygon: the pen)
//   "FillPolygon 1 2 3 4 5 6 color=00ff00"        (the points after element 0)
//   "ClearRect 0 0 10 10"
//   "DrawPicture 40x30 5 6"                       (a picture by its size, "+mask" when
//   "DrawPicture 40x30+mask 0 0 80 60 from 0 0 40 30"  it has one; nil is "nil")
//   "DrawString \"Hi\" 3 12 wrap=0 color=000000 font=System size=12"  (then " bold",
//                                                  " italic", " underline" when set)
//   "SetPixel 3 4 color=0000ff"
// Queries (Width, StringWidth, Pixel, ...) are not logged.
//
// Text measures by a fixed rule, the same on every machine: with s the text size
// (TextSize, or 12 when it is 0), every character (code point) is s / 2 wide, the
// widest line of the text counts, and a line is s + s / 4 high with ascent s (each
// rounded down). StringHeight does not wrap: it counts the explicit lines.
// Pixel answers what SetPixel wrote there, white elsewhere, black outside.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "framework/Graphics.h"

namespace fw {

class RecordingGraphics : public Graphics {
 public:
  explicit RecordingGraphics(int width = 100, int height = 100) : width_(width), height_(height) {}

  const std::vector<String>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

  int Width() const override { return width_; }
  int Height() const override { return height_; }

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
  int TextHeight() override;
  int TextAscent() override;

  Color Pixel(int x, int y) const override;
  void SetPixel(int x, int y, Color c) override;

 private:
  void Record(const String& call, const std::vector<int>& args, const String& state);
  String ColorState() const;
  String PenState() const;
  double Size() const;

  int width_;
  int height_;
  std::vector<String> log_;
  std::map<std::pair<int, int>, Color> pixels_;
};

}  // namespace fw
