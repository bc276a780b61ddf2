/*
 * Ties the ShapeList state to a framework canvas. Class() describes the widget's properties and
 * events to the framework: eighteen bool or colour fields can be written from records through
 * Field, and the rest are listed through Held without a setter. The event handlers read the
 * modifier keys and pass the pointer position on to MouseDown, MouseDrag, MouseUp and MouseMove,
 * and painting shows the picture pic. Copy and drop carry the selected shape, or the text being
 * dropped, through the clipboard in the form DrawingText writes and reads.
 */
#include "vector/SpiniVector.h"

#include <type_traits>

#include "framework/Clipboard.h"
#include "framework/Keyboard.h"

namespace pd {
namespace {

// A record-written property stored in a public data member of the shape state.
template <class V>
fw::PropertyInfo Field(const char* name, V ShapeList::*member) {
  // Only bool and Color members are allowed, the two property types this helper builds; any other
  // member type stops compilation here.
  static_assert(std::is_same_v<V, bool> || std::is_same_v<V, fw::Color>);
  // The property type is picked from V at compile time: Boolean for bool, Color for fw::Color.
  const fw::PropertyType type = std::is_same_v<V, bool> ? fw::PropertyType::Boolean : fw::PropertyType::Color;
  return fw::PropertyInfo{name, type, [member](fw::Object& o, const fw::PropertyValue& v) {
                            // The setter goes from the framework object to the SpiniVector and
                            // then to its ShapeList base to apply the member pointer; a
                            // dynamic_cast to a reference throws std::bad_cast when the object is
                            // not a SpiniVector.
                            static_cast<ShapeList&>(dynamic_cast<SpiniVector&>(o)).*member = std::get<V>(v);
                          }};
}

fw::PropertyInfo Held(const char* name) {
  // A held entry keeps its name and its place in the list, so the keys of later entries stay where
  // they are, but records never write it.
  return fw::Unwritten(name);
}

}  // namespace

const fw::ClassInfo& SpiniVector::Class() {
  // The class's properties in declaration order, after the canvas's: the record keys of the
  // eighteen that records write follow from their places here (Dragging 39 ... crot 68).
  using S = ShapeList;
  // Built once on the first call and shared afterwards; with Canvas as the parent its properties
  // come first. Adding, removing or reordering any entry here, held or written, shifts the keys of
  // every entry after it.
  static const fw::ClassInfo info("SpiniVector", &fw::Canvas::Class(),
                                  {
                                      Held("Coord"),
                                      Held("Type"),
                                      Held("Clr"),
                                      Held("Bord"),
                                      Held("pic"),
                                      Held("mask"),
                                      Held("fill"),
                                      Held("fillClr"),
                                      Held("ToolLine"),
                                      Held("ToolRect"),
                                      Held("ToolArrow"),
                                      Held("ToolRoundRect"),
                                      Held("ToolOval"),
                                      Held("ToolPoly"),
                                      Held("curTool"),
                                      Held("curShape"),
                                      Held("ToolFreehand"),
                                      Held("PX"),
                                      Held("PY"),
                                      Field("Dragging", &S::Dragging),
                                      Field("Resizing", &S::Resizing),
                                      Field("DrawToScreen", &S::DrawToScreen),
                                      Held("curHandle"),
                                      Held("ScaleX"),
                                      Held("ScaleY"),
                                      Held("PDeg"),
                                      Field("rotating", &S::rotating),
                                      Held("ShapeCenter"),
                                      Held("ScreenTarget"),
                                      Field("RotateMode", &S::RotateMode),
                                      Held("RotateX"),
                                      Held("RotateY"),
                                      Held("newBord"),
                                      Field("newClr", &S::newClr),
                                      Held("newRndHgt"),
                                      Held("newRndWdt"),
                                      Field("newFill", &S::newFill),
                                      Held("shapeRect"),
                                      Held("data"),
                                      Held("toolPolygon"),
                                      Held("newNumSides"),
                                      Field("connecting", &S::connecting),
                                      Held("startX"),
                                      Held("startY"),
                                      Field("newFillClr", &S::newFillClr),
                                      Held("oDeg"),
                                      Field("BlockRefresh", &S::BlockRefresh),
                                      Held("toolOpenPoly"),
                                      Field("tracing", &S::tracing),
                                      Field("closeFreehand", &S::closeFreehand),
                                      Field("forceSquare", &S::forceSquare),
                                      Held("undoCoord"),
                                      Held("undoData"),
                                      Held("undoNum"),
                                      Held("undoBord"),
                                      Field("undoFill", &S::undoFill),
                                      Field("undoClr", &S::undoClr),
                                      Field("undoFillClr", &S::undoFillClr),
                                      Held("ScreenAccuracy"),
                                      Held("BezHandle"),
                                      Held("toolAddCurve"),
                                      Held("toolShapeBurst"),
                                      Field("gotoString", &S::gotoString),
                                      Held("gotoStr"),
                                      Held("popOutAngle"),
                                      Held("popOutDist"),
                                      Field("crot", &S::crot),
                                  },
                                  {fw::Ev<void(int)>("SelChanged"), fw::Ev<void(int)>("ShapeChanged"),
                                   fw::Ev<void()>("DrawingFull")});
  // The events: SelChanged and ShapeChanged pass an int, DrawingFull passes nothing.
  return info;
}

SpiniVector::SpiniVector() = default;

void SpiniVector::Event_Open() {
  // The start values are reset first, the pictures are then set up at the widget's current size,
  // and the canvas's own Open handler runs last.
  SetStartValues();
  SetUpPictures(Width(), Height(), GetGraphics());
  fw::Canvas::Event_Open();
}

void SpiniVector::Event_Paint(fw::Graphics& g) {
  // Nothing is drawn while BlockRefresh is set or before there is a picture; the base paint runs
  // afterwards, so what it draws lies over the drawing.
  if (!BlockRefresh && pic) g.DrawPicture(pic, 0, 0);
  fw::Canvas::Event_Paint(g);
}

bool SpiniVector::Event_MouseDown(int x, int y) {
  // The press reads Shift through ShiftKey and Option through AsyncOptionKey, and MouseDown's
  // answer is handed back to the framework.
  return MouseDown(x, y, {fw::Keyboard::ShiftKey(), fw::Keyboard::AsyncOptionKey()});
}

void SpiniVector::Event_MouseDrag(int x, int y) {
  // Drags and moves read both keys through the asynchronous calls.
  MouseDrag(x, y, {fw::Keyboard::AsyncShiftKey(), fw::Keyboard::AsyncOptionKey()});
}

void SpiniVector::Event_MouseUp(int x, int y) {
  // A release carries no modifier keys.
  MouseUp(x, y);
}

void SpiniVector::Event_MouseMove(int x, int y) {
  MouseMove(x, y, {fw::Keyboard::AsyncShiftKey(), fw::Keyboard::AsyncOptionKey()});
}

void SpiniVector::CopySelection() {
  // Nothing is copied without a selected shape.
  if (!IsShape(curShape)) return;
  fw::Clipboard clipboard;
  // The clipboard gets the selected shape as DrawingText writes it, and is closed right after.
  clipboard.SetText(DrawingText::ClipboardText(*this, curShape));
  clipboard.Close();
}

void SpiniVector::DropClipboard() {
  fw::Clipboard clipboard;
  const std::string text = clipboard.Text();
  // The clipboard is closed before Drop runs, so it is no longer held while the dropped text
  // changes the drawing.
  clipboard.Close();
  DrawingText::Drop(*this, text);
}

}  // namespace pd
