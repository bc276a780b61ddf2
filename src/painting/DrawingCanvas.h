// The painting canvas of the painting page (`DrawingCanvas1`). It keeps the painting as the
// ordered list of the items the child made (`shapes`, oldest first, later ones on top), turns
// every press into a new item of the current tool, grows it while the mouse is dragged, and
// shows the painting through an off-screen picture, `Buffer`, two pixels smaller than the
// canvas, which it copies onto itself at (1, 1) inside the one-pixel black frame of its
// backdrop. `Buffer` is the painting the rest of the program saves and prints (GetContents).
//
// Mouse positions are canvas coordinates (frame included) and are used unchanged as `Buffer`
// coordinates, so each mark shows one pixel right of and below the pointer that made it.
//
// Drawing cost. `Buffer` always shows what redrawing every item in order (white first) would
// give, but a drag does not redraw every item: a stroke that only grows (freehand, eraser)
// draws its new segment on top; a shape that changes as it is dragged (line, oval, rectangle)
// puts back, from a copy of `Buffer` taken before its first drawing, the box it covered last
// time and is drawn again; items added on top (a placed picture) are drawn on top. Only `Clear`
// (and a drag that cannot continue that way) leads to a full redraw. So a drag step costs the
// same on an empty painting and on one with thousands of items. Only the changed box of
// `Buffer` is copied to the screen.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/Canvas.h"
#include "painting/BoundsTrackingGraphics.h"
#include "painting/DrawItem.h"

namespace pd {

class DrawingCanvas : public fw::Canvas {
 public:
  DrawingCanvas();
  ~DrawingCanvas() override;

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // Every item of the painting, oldest first.
  const std::vector<std::unique_ptr<DrawItem>>& shapes() const { return shapes_; }
  // "FRHD" paintbrush, "LINE", "OVAL", "RECT", "ERSE" eraser: the tool of the next press.
  const fw::String& CurrentTool() const { return currentTool_; }
  void SetCurrentTool(const fw::String& tool) { currentTool_ = tool; }
  // New ovals and rectangles are filled.
  bool Fill() const { return fill_; }
  void SetFill(bool v) { fill_ = v; }
  // The colour of new items.
  fw::Color foreColor() const { return foreColor_; }
  void SetForeColor(fw::Color c) { foreColor_ = c; }
  // The pen width and height of new items, pixels.
  int thickness() const { return thickness_; }
  void SetThickness(int v) { thickness_ = v; }
  // The off-screen painting, (Width - 2) x (Height - 2), 32 bits; nil until Open.
  const fw::PicturePtr& Buffer() const { return buffer_; }

  // Brings `Buffer` up to date with the items and copies what changed onto the canvas.
  void DrawIntoBuffer();
  // Removes every item. Draws nothing and does not refresh: the screen and `Buffer` keep the
  // old painting until the next redraw.
  void Clear();
  // A new `Buffer` and the framed white backdrop for the canvas's current size.
  void DoBackdrop();
  // Redraws and answers `Buffer` itself (the same object on every call, not a copy).
  fw::PicturePtr GetContents();
  // Puts `picture` on top of the painting as an item at (0, 0). Draws nothing and does not
  // refresh; a larger picture is clipped by `Buffer`.
  void openDMpic(const fw::PicturePtr& picture);

  void Event_Open() override;
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
  void Event_Paint(fw::Graphics& g) override;

 protected:
  bool HandlesMouse() const override { return true; }

 private:
  using Box = BoundsTrackingGraphics::Box;

  // The item a tool code makes; nil for any other text.
  static std::unique_ptr<DrawItem> NewItemFor(const fw::String& tool);
  // Draws into `Buffer` what it lacks; answers the box that changed.
  Box UpdateBuffer();
  Box RedrawEverything();
  Box StepNewestItem();
  void CopyToScreen(const Box& box);
  // The graphics that draws into `Buffer` and keeps the box of what it drew, made on first use.
  BoundsTrackingGraphics& BufferGraphics();

  std::vector<std::unique_ptr<DrawItem>> shapes_;
  fw::String currentTool_;
  fw::PicturePtr buffer_;
  bool fill_ = false;
  fw::Color foreColor_;
  int thickness_ = 0;

  // What `Buffer` holds: when `bufferValid_`, the first `bufferItems_` items drawn in order on
  // white (the newest of them as far as its last drawing step).
  std::unique_ptr<BoundsTrackingGraphics> bufferGraphics_;
  bool bufferValid_ = false;
  size_t bufferItems_ = 0;
  // The item being dragged, drawn step by step while it is the newest item.
  struct NewestItem {
    bool active = false;
    size_t index = 0;
    enum class Kind { Unknown, Grows, Redraws } kind = Kind::Unknown;
    size_t drawn = 0;  // a growing item's mark of what is drawn
    Box covered;       // a redrawn item's box in its last drawing
  } newest_;
  fw::PicturePtr under_;  // `Buffer` as it was before the newest redrawn item was first drawn
  Box notShown_;          // parts of `Buffer` not yet copied to the screen
};

}  // namespace pd
