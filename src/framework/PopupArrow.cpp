/*
 * Draws a filled triangle pointing one of four ways, sized to the control and grey while disabled;
 * setting Facing repaints it.
 */
#include "framework/PopupArrow.h"

#include <QPainter>
#include <QPolygon>

#include "framework/ControlWidget.h"

namespace fw {

PopupArrow::PopupArrow() {
  auto* w = new ControlWidget([this](QPainter& p) { PaintWidget(p); });
  w->setFocusPolicy(Qt::NoFocus);
  SetWidget(w);
}

PopupArrow::~PopupArrow() = default;

const ClassInfo& PopupArrow::Class() {
  static const ClassInfo info("PopupArrow", &RectControl::Class(), {Prop("Facing", &PopupArrow::SetFacing)},
                              {});
  return info;
}

void PopupArrow::SetFacing(int v) {
  facing_ = v;
  Widget()->update();
}

void PopupArrow::PaintWidget(QPainter& p) {
  // The largest triangle of its direction that fits the control, centred, its base as wide as
  // twice its height.
  const int w = Widget()->width();
  const int h = Widget()->height();
  const bool vertical = facing_ == 2 || facing_ == 3;
  // Depth is the triangle's extent along its pointing direction, capped so the base 2 * depth - 1
  // fits across: for w 20, h 10 facing right, depth is min(20, 5) = 5, base 9, x0 7, y0 0, giving
  // points (7,0), (7,8), (11,4).
  int depth = vertical ? std::min(h, (w + 1) / 2) : std::min(w, (h + 1) / 2);
  if (depth <= 0) return;
  int base = 2 * depth - 1;
  QPolygon tri;
  if (vertical) {
    int x0 = (w - base) / 2;
    int y0 = (h - depth) / 2;
    if (facing_ == 2) {
      tri << QPoint(x0 + depth - 1, y0) << QPoint(x0, y0 + depth - 1)
          << QPoint(x0 + base - 1, y0 + depth - 1);
    } else {
      tri << QPoint(x0, y0) << QPoint(x0 + base - 1, y0) << QPoint(x0 + depth - 1, y0 + depth - 1);
    }
  } else {
    int x0 = (w - depth) / 2;
    int y0 = (h - base) / 2;
    // Any Facing other than 1, 2 or 3 falls through to the right-pointing triangle.
    if (facing_ == 1) {
      tri << QPoint(x0, y0 + depth - 1) << QPoint(x0 + depth - 1, y0)
          << QPoint(x0 + depth - 1, y0 + base - 1);
    } else {
      tri << QPoint(x0, y0) << QPoint(x0, y0 + base - 1) << QPoint(x0 + depth - 1, y0 + depth - 1);
    }
  }
  QColor colour = IsEnabled() ? QColor(0, 0, 0) : QColor(150, 150, 150);
  // Without antialiasing the polygon's edges stay on whole pixels.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(colour);
  p.setBrush(colour);
  p.drawPolygon(tri);
}

}  // namespace fw
