// The painting canvas of the painting page (`DrawingCanvas1`), as the main window needs it so far:
// its designer properties (tool, fill choice, colour) and the pen width, and on opening a white
// sheet with a black 1-pixel frame. The painting issue gives it its shape items, off-screen
// buffer and mouse drawing.
#pragma once

#include "framework/Canvas.h"

namespace pd {

class DrawingCanvas : public fw::Canvas {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // "FRHD" paintbrush, "LINE", "OVAL", "RECT", "ERSE" eraser.
  const fw::String& CurrentTool() const { return currentTool_; }
  void SetCurrentTool(const fw::String& tool) { currentTool_ = tool; }
  // New ovals and rectangles are filled.
  bool Fill() const { return fill_; }
  void SetFill(bool v) { fill_ = v; }
  // The colour of new items.
  fw::Color foreColor() const { return foreColor_; }
  void SetForeColor(fw::Color c) { foreColor_ = c; }
  // The pen width of new items.
  int thickness() const { return thickness_; }
  void SetThickness(int v) { thickness_ = v; }

  void Event_Open() override;

  // The painting as a picture: the canvas less its 1-pixel frame (521 x 448 on the painting
  // page), white where nothing was painted. What the save dialog writes and printing prints.
  // (DrawingCanvasContents.cpp; the painting's own items replace the stand-in body.)
  fw::PicturePtr GetContents();

 private:
  fw::String currentTool_;
  bool fill_ = false;
  fw::Color foreColor_;
  int thickness_ = 0;
};

}  // namespace pd
