/*
 * A control that paints an etched rule through its own widget, never takes keyboard focus, and
 * passes unhandled mouse events on.
 */
#include "framework/Separator.h"

#include <QPainter>

#include "framework/ControlWidget.h"

namespace fw {

Separator::Separator() {
  auto* w = new ControlWidget([this](QPainter& p) { PaintWidget(p); });
  w->setFocusPolicy(Qt::NoFocus);
  SetWidget(w);
}

Separator::~Separator() = default;

const ClassInfo& Separator::Class() {
  static const ClassInfo info("Separator", &RectControl::Class(), {}, {});
  return info;
}

void Separator::PaintWidget(QPainter& p) {
  const int w = Widget()->width();
  const int h = Widget()->height();
  p.setRenderHint(QPainter::Antialiasing, false);
  // The two rows straddle the middle: for a height of 10, y is 4, so grey fills row 4 and white
  // fills row 5.
  if (w >= h) {
    int y = (h - 2) / 2;
    p.fillRect(0, y, w, 1, QColor(160, 160, 160));
    p.fillRect(0, y + 1, w, 1, QColor(255, 255, 255));
  } else {
    int x = (w - 2) / 2;
    p.fillRect(x, 0, 1, h, QColor(160, 160, 160));
    p.fillRect(x + 1, 0, 1, h, QColor(255, 255, 255));
  }
}

}  // namespace fw
