/*
 * Paints through its control's callback, drawing nothing without one, and reports size changes
 * after Qt's own handling.
 */
#include "framework/ControlWidget.h"

#include <QPainter>

namespace fw {

void ControlWidget::paintEvent(QPaintEvent* /*event*/) {
  if (!painter_) return;
  QPainter p(this);
  painter_(p);
}

void ControlWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (onResize) onResize();
}

}  // namespace fw
