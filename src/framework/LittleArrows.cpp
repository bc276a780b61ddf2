/*
 * Draws and drives a pair of stacked arrow buttons on a ControlWidget whose paint callback is
 * PaintWidget. A press picks an arrow by its half of the height and stores it in held_, which both
 * painting and Fire read. Fire raises the matching event at once; then the Repeater's timer calls
 * Fire again, after 400 ms and then every 80 ms. A release, being disabled, or the destructor
 * stops the timer.
 */
#include "framework/LittleArrows.h"

#include <QPainter>
#include <QPolygon>
#include <QTimer>

#include "framework/ControlWidget.h"
#include "framework/Dispatch.h"

namespace fw {

struct LittleArrows::Repeater {
  QTimer timer;
};

LittleArrows::LittleArrows() : repeater_(std::make_unique<Repeater>()) {
  // The widget never takes the keyboard focus, so a click does not take the focus away from the
  // field the arrows step.
  auto* w = new ControlWidget([this](QPainter& p) { PaintWidget(p); });
  w->setFocusPolicy(Qt::NoFocus);
  SetWidget(w);
  QObject::connect(&repeater_->timer, &QTimer::timeout, [this] {
    // The first timeout comes after the 400 ms set in Event_MouseDown; shortening the interval
    // here makes every later one 80 ms.
    repeater_->timer.setInterval(80);
    Fire();
  });
}

LittleArrows::~LittleArrows() {
  StopInput();
  repeater_->timer.stop();
}

const ClassInfo& LittleArrows::Class() {
  static const ClassInfo info("LittleArrows", &RectControl::Class(), {},
                              {Ev<void()>("Up"), Ev<void()>("Down")});
  return info;
}

bool LittleArrows::Event_MouseDown(int x, int y) {
  if (RectControl::Event_MouseDown(x, y)) return true;
  // Example with Height 21: half is 10, so y 9 is the upper arrow (1) and y 10 the lower one (2).
  held_ = y < Height() / 2 ? 1 : 2;
  Widget()->update();
  Fire();
  if (held_ != 0) repeater_->timer.start(400);
  return true;  // the release comes here, which ends the repeat
}

void LittleArrows::Event_MouseUp(int x, int y) {
  repeater_->timer.stop();
  if (held_ != 0) {
    held_ = 0;
    Widget()->update();
    return;
  }
  RectControl::Event_MouseUp(x, y);
}

void LittleArrows::Fire() {
  // A release or a disabled control ends any running repeat here instead of raising the event.
  if (held_ == 0 || !IsEnabled()) {
    repeater_->timer.stop();
    return;
  }
  if (held_ == 1) {
    Dispatch::Guard([this] { Event_Up(); });
  } else {
    Dispatch::Guard([this] { Event_Down(); });
  }
}

void LittleArrows::PaintWidget(QPainter& p) {
  const int w = Widget()->width();
  const int h = Widget()->height();
  const int half = h / 2;
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(128, 128, 128));
  for (int part = 1; part <= 2; ++part) {
    // Each rectangle is one pixel narrower and shorter than its half because the pen adds a pixel;
    // with h 21 the upper one is y 0 height 9, the lower y 10 height 10.
    QRect r(0, part == 1 ? 0 : half, w - 1, (part == 1 ? half : h - half) - 1);
    p.setBrush(held_ == part ? QColor(170, 170, 170) : QColor(240, 240, 240));
    p.drawRect(r);
    // With w 13 and height 9 the depth is min(4, 3) = 3, centred at (6, 5): the up triangle runs
    // from (6, 4) to the base at y 7.
    int depth = std::max(1, std::min(r.height() / 2, w / 4));
    int cx = r.left() + (r.width() + 1) / 2;
    int cy = r.top() + (r.height() + 1) / 2;
    QPolygon tri;
    if (part == 1) {
      tri << QPoint(cx, cy - depth / 2) << QPoint(cx - depth, cy - depth / 2 + depth)
          << QPoint(cx + depth, cy - depth / 2 + depth);
    } else {
      tri << QPoint(cx - depth, cy - depth / 2) << QPoint(cx + depth, cy - depth / 2)
          << QPoint(cx, cy - depth / 2 + depth);
    }
    QColor ink = IsEnabled() ? QColor(0, 0, 0) : QColor(150, 150, 150);
    p.setPen(ink);
    p.setBrush(ink);
    p.drawPolygon(tri);
    p.setPen(QColor(128, 128, 128));
  }
}

}  // namespace fw
