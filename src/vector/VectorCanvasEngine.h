// The vector canvas without its widget: the drawing picture `pic`, the hit-testing picture
// `mask`, the painters, hit testing, the selection handles, the rotation mark, the segment
// search of the curve tool, scaled pictures, and the mouse gestures. SpiniVector (the control)
// derives from it and only hands it its own graphics as the "screen" and the mouse and key
// events; tests hand it a picture's graphics instead and drive the gestures directly.
//
// Pictures. `pic` is what the screen shows: every shape painted in list order on white, with
// exact colours and no antialiasing (the framework's pixel model). `mask` has the same size
// and is never shown: every shape is painted into it a second time with the same figure and
// fill, a pen 2 pixels larger (Bord + 2), in the colour whose 24-bit value is the shape's
// index. A pixel's value therefore names the topmost shape there. Two values are reserved:
// kCentreCode (grey 254) for the rotation-centre mark and kHandleCode (white) for the
// selection's handles; shapes from kCentreCode on are painted in 0 and cannot be picked. The
// codes never leave the canvas, so the drawing text does not depend on them.
//
// Targets. With DrawToScreen false the painters paint into `pic` and `mask`; with it true they
// paint only into ScreenTarget: the screen itself during a gesture (outline only, in the pen
// the screen holds), or another picture for a scaled render (filled, pens scaled). Nothing
// outside a gesture and GetScaledPicture leaves DrawToScreen true.
//
// Gestures (MouseDown/Drag/Up/Move) repaint the screen from `pic` and draw the shape being
// edited on it; `pic` and `mask` are rendered again once, at the release. See
// docs/architecture.md, "Vector canvas".
//
// A full drawing. The drawer opens no drawing past the caps of DrawingText, so a gesture adds
// no shape, point or curve that would take the drawing past them: a press that would start a
// shape starts none, a stroke or path stops growing, a segment stays straight, and DrawingFull
// is raised each time, for the page to tell the child. Moving, reshaping and erasing go on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "vector/DrawingText.h"
#include "vector/ShapeGeometry.h"
#include "vector/ShapeList.h"

namespace pd {

class VectorCanvasEngine : public ShapeList {
 public:
  // Values of the hit-testing picture (a pixel's colour as 0xRRGGBB).
  static constexpr int kNoShape = 0;
  static constexpr int kCentreCode = 0xFEFEFE;  // grey 254: the rotation-centre mark
  static constexpr int kHandleCode = 0xFFFFFF;  // white: a handle of the selected shape
  // The highest shape index the hit-testing picture can name.
  static constexpr int kMaxPickableShape = kCentreCode - 1;

  // The keys a gesture reads: Shift of the event (press) or held (drags, moves), and Option
  // held (the curve tool's side).
  struct Keys {
    bool shift = false;
    bool option = false;
  };

  VectorCanvasEngine();
  virtual ~VectorCanvasEngine() = default;
  VectorCanvasEngine(const VectorCanvasEngine&) = delete;
  VectorCanvasEngine& operator=(const VectorCanvasEngine&) = delete;

  // Makes `pic` (white) and `mask` (black) of the canvas's size and takes `screen` as the
  // canvas's own graphics, which ScreenTarget then names. Nothing is painted.
  void SetUpPictures(int width, int height, fw::Graphics& screen);
  int CanvasWidth() const { return width_; }
  int CanvasHeight() const { return height_; }

  fw::PicturePtr pic;
  fw::PicturePtr mask;
  fw::Graphics* ScreenTarget = nullptr;

  // The colour a shape index (or a reserved code) has in the hit-testing picture.
  static fw::Color MaskColour(int code);

  // --- painting ---

  // Pens and colours of shape i on pic, mask and ScreenTarget.
  void SetSettings(int index);
  void DrawRect(int index);
  void DrawOval(int index);
  void DrawRoundRect(int index);
  void DrawLine(int index);
  void DrawPoly(int index);
  void DrawFreehand(int index);
  void DrawRegPoly(int index);
  void DrawShapeBurst(int index);
  // The painter of the shape's kind; kinds without one paint nothing.
  void DrawOneShape(int index);
  // Empties BezHandle; unless BlockRefresh, clears pic to white and mask to black and paints
  // every shape.
  void RenderToPicture();
  // A new width x height picture of the whole drawing, scaled by width / canvas width across
  // and height / canvas height down; with `smooth` it is rendered at twice that size and
  // halved with a box filter. pic and mask are not touched; afterwards the scales are 1,
  // ScreenTarget is the screen and DrawToScreen false. Nil for an impossible size.
  fw::PicturePtr GetScaledPicture(int width, int height, int depth, bool smooth);

  // --- hit testing, handles and marks ---

  // The hit-testing picture's value at (x, y): 0, a shape index, kCentreCode or kHandleCode.
  int GetShapeUnder(int x, int y) const;
  // Black 5 x 5 squares on the screen and white ones in the mask at the shape's handles.
  void DrawShapeHandles(int index);
  // The selection's handle under (x, y): a box corner 1 to 4 by quadrant, or the number of the
  // first point of the list within 2 pixels in x and y; 0 for none.
  int GetHandleUnder(int x, int y) const;
  // One curve handle on the screen, in grey: the line from the anchor to the control point and a
  // filled diamond of the pixels at most 2 from the control point (city-block distance); a
  // white disc in the mask.
  void DrawBezHandle(int ax, int ay, int cx, int cy);
  // The rotation-centre mark in `grey` (a 4 x 4 pen in the mask, 1 x 1 elsewhere).
  void DrawRotationCenter(fw::Graphics& g, int x, int y, int grey);
  // pic into g; the selection's handles and curve handles, and in rotation mode the centre
  // mark, on the screen. Nothing while BlockRefresh.
  void RefreshInto(fw::Graphics& g);
  // The segment of shape i under (x, y), found by stroking the segments one by one with a
  // 5 x 5 pen on a scratch picture of the canvas's own: +k straight, -k curved, 0 none. The
  // hit-testing picture is not touched.
  int GetLineSeg(int index, int x, int y);

  // --- rotation mode ---

  void ToggleRotateMode();
  // Rotates shape i and writes the angle in the lower left corner of the screen.
  void RotateShape(int index, int cx, int cy, double angle);

  // --- the tool ---

  // As ShapeList::SetTool; a click-built path it ends is rendered, so it can be picked.
  void SetTool(int tool);

  // --- mouse gestures, in canvas pixels ---

  // True when the press starts a drag (drags and the release follow).
  bool MouseDown(int x, int y, Keys keys);
  void MouseDrag(int x, int y, Keys keys);
  void MouseUp(int x, int y);
  // The rubber band of a click-built path.
  void MouseMove(int x, int y, Keys keys);

  fw::Graphics& Screen() { return *screen_; }
  bool HasScreen() const { return screen_ != nullptr; }

 protected:
  // An arrow press selected shape `index` (SelChanged).
  virtual void ShapeSelected(int /*index*/) {}
  // A gesture ended with its release (ShapeChanged).
  virtual void GestureEnded(int /*index*/) {}
  // A gesture added nothing because the drawing is full (DrawingFull).
  virtual void DrawingFull() {}

 private:
  // The renderer of ShapeList's "render and refresh".
  void RenderAndShow();
  bool OnOwnScreen() const { return ScreenTarget == screen_; }
  fw::Graphics& PicG() { return pic->GetGraphics(); }
  fw::Graphics& MaskG() { return mask->GetGraphics(); }
  // Fill (when asked) and frame of a figure, on the targets of the current mode.
  template <class Fill, class Frame>
  void PaintFigure(int index, bool filled, Fill inside, Frame outline);
  void PaintPolygon(int index, const std::vector<int>& points, bool filled);
  void PaintBox(int index, int figure);
  void ShowCentreMark();
  bool ArrowDown(int x, int y);
  void PathClick(int x, int y, bool shift);
  void TraceTo(int x, int y, bool shift);
  // "," x "," y appended to the point list of shape index, when the drawing has room for it.
  bool AppendPoint(int index, int x, int y);
  // Counts `more` into the drawing's use when it stays within the caps; otherwise raises
  // DrawingFull and answers false.
  bool TakeRoom(const DrawingText::Use& more);

  fw::Graphics* screen_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  fw::PicturePtr scratch_;  // GetLineSeg's surface
  // The drawing text's use, measured at a press that may add and counted on through its
  // gesture, so that a long stroke is not measured again at every point.
  DrawingText::Use use_;
};

}  // namespace pd
