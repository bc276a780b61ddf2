/*
 * Draws a progress bar on a control widget that takes no focus: a light grey face in a grey frame,
 * filled in blue from the left to FilledWidth, or striped when Maximum is 0 or less. Each setter
 * stores its value as given and asks the widget to repaint.
 */
#include "framework/ProgressBar.h"

#include <QPainter>
#include <algorithm>

#include "framework/ControlWidget.h"

namespace fw {

ProgressBar::ProgressBar() {
  auto* w = new ControlWidget([this](QPainter& p) { PaintWidget(p); });
  w->setFocusPolicy(Qt::NoFocus);
  SetWidget(w);
}

ProgressBar::~ProgressBar() = default;

const ClassInfo& ProgressBar::Class() {
  static const ClassInfo info("ProgressBar", &RectControl::Class(),
                              {
                                  Prop("Value", &ProgressBar::SetValue),
                                  Prop("Maximum", &ProgressBar::SetMaximum),
                              },
                              {});
  return info;
}

void ProgressBar::SetValue(int v) {
  value_ = v;
  Widget()->update();
}

void ProgressBar::SetMaximum(int v) {
  maximum_ = v;
  Widget()->update();
}

int ProgressBar::FilledWidth() const {
  int inner = std::max(0, Width() - 2);
  if (maximum_ <= 0) return 0;
  // Clamped and widened before multiplying, so a large value times the width cannot overflow int:
  // inner 100, value 30, maximum 60 gives 50, and value 80 gives 100.
  long long v = std::clamp(value_, 0, maximum_);
  return static_cast<int>(v * inner / maximum_);
}

void ProgressBar::PaintWidget(QPainter& p) {
  const int w = Widget()->width();
  const int h = Widget()->height();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(0, 0, w, h, QColor(230, 230, 230));
  p.setPen(QColor(128, 128, 128));
  p.drawRect(0, 0, w - 1, h - 1);
  QRect inner(1, 1, std::max(0, w - 2), std::max(0, h - 2));
  if (maximum_ <= 0) {
    // Stripes 6 pixels wide every 12 pixels, intersected with the inner area so none covers the
    // frame.
    for (int x = -h; x < inner.width(); x += 12) {
      p.fillRect(QRect(inner.left() + std::max(0, x), inner.top(), 6, inner.height()) & inner,
                 QColor(120, 160, 220));
    }
    return;
  }
  p.fillRect(inner.left(), inner.top(), FilledWidth(), inner.height(), QColor(56, 117, 215));
}

}  // namespace fw
