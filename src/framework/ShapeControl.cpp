/*
 * Gives each shape a widget whose paints run the derived DrawShape through PaintShape; the setters
 * store a value and call Repaint, which only schedules an update.
 */
#include "framework/ShapeControl.h"

#include "framework/ControlWidget.h"
#include "framework/ShapePainting.h"

namespace fw {

ShapeControl::ShapeControl() {
  SetWidget(new ControlWidget(
      [this](QPainter& p) { PaintShape(p, *Widget(), [this](Graphics& g) { DrawShape(g); }); }));
}

ShapeControl::~ShapeControl() = default;

void ShapeControl::SetFillColor(Color c) {
  Change(fillColor_, c);
}
void ShapeControl::SetBorderWidth(int w) {
  Change(borderWidth_, w);
}

void ShapeControl::Repaint() {
  Widget()->update();
}

}  // namespace fw
