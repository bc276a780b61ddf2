// A Graphics that draws through to another one and keeps the box of every pixel it may have
// changed since the box was last taken. The painting canvas draws its items through it, so
// that it knows which part of its buffer to copy to the screen and which part a shape that is
// being dragged covered the last time (the part to restore before it is drawn again).
//
// The boxes follow the framework's pixel model: a box shape covers [x, x+w) x [y, y+h) and draws
// nothing when a side is not positive; a line's pixels lie between its end points, each
// stamped with the pen's rectangle at its top-left corner. A box is never smaller than what was
// drawn; for text and polygons it is generous.
#pragma once

#include <cstdint>

#include "framework/Graphics.h"

namespace pd {

class BoundsTrackingGraphics : public fw::Graphics {
 public:
  // A box of pixels, [left, right) x [top, bottom); empty when right <= left or bottom <= top.
  struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    int Width() const { return Empty() ? 0 : right - left; }
    int Height() const { return Empty() ? 0 : bottom - top; }
    // The smallest box holding both (an empty box adds nothing).
    Box United(const Box& other) const;
    bool operator==(const Box&) const = default;
  };

  // `inner` must outlive this object.
  explicit BoundsTrackingGraphics(fw::Graphics& inner) : inner_(inner) {}

  // The box of what was drawn since the last TakeBox (clipped to the surface), and starts a
  // new one.
  Box TakeBox();
  // Adds a box to the one being kept (clipped to the surface).
  void AddBox(int64_t left, int64_t top, int64_t right, int64_t bottom);

  int Width() const override { return inner_.Width(); }
  int Height() const override { return inner_.Height(); }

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
  void DrawPicture(const fw::PicturePtr& pic, int x, int y) override;
  void DrawPicture(const fw::PicturePtr& pic, int x, int y, int w, int h, int sx, int sy, int sw,
                   int sh) override;
  void DrawString(const fw::String& text, int x, int baseline, int wrapWidth = 0) override;
  int StringWidth(const fw::String& text) override;
  int StringHeight(const fw::String& text, int wrapWidth) override;
  int TextHeight() override;
  int TextAscent() override;
  fw::Color Pixel(int x, int y) const override { return inner_.Pixel(x, y); }
  void SetPixel(int x, int y, fw::Color c) override;

 private:
  // Hands this object's drawing state to the inner graphics before each call.
  fw::Graphics& Inner();
  void AddShapeBox(int x, int y, int w, int h);
  void AddPolygonBox(const std::vector<int>& points, int penWidth, int penHeight);

  fw::Graphics& inner_;
  Box box_;
};

}  // namespace pd
