/*
 * Draws a busy spinner of twelve spokes and advances it on a timer. Animation owns the timer and
 * watches the widget's Show and Hide events to start and stop it. Each tick bumps the shared step_
 * and repaints, and PaintWidget shades each spoke by its distance behind step_. The destructor
 * removes the filter and stops the timer before the Animation member is destroyed.
 */
#include "framework/ChasingArrows.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "framework/ControlWidget.h"

namespace fw {

namespace {
constexpr int kSteps = 12;
constexpr int kStepMs = 80;
}  // namespace

// Starts and stops the timer as the widget is shown and hidden (by any of its ancestors).
struct ChasingArrows::Animation : QObject {
  Animation(ChasingArrows& owner, QWidget* w) : arrows(owner), widget(w) {
    timer.setInterval(kStepMs);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      // Wraps from 11 back to 0.
      arrows.step_ = (arrows.step_ + 1) % kSteps;
      widget->update();
    });
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Show) timer.start();
    if (event->type() == QEvent::Hide) timer.stop();
    // Returns false so the events still reach the widget.
    return false;
  }
  ChasingArrows& arrows;
  QWidget* widget;
  QTimer timer;
};

ChasingArrows::ChasingArrows() {
  auto* w = new ControlWidget([this](QPainter& p) { PaintWidget(p); });
  w->setFocusPolicy(Qt::NoFocus);
  SetWidget(w);
  animation_ = std::make_unique<Animation>(*this, w);
}

ChasingArrows::~ChasingArrows() {
  Widget()->removeEventFilter(animation_.get());
  animation_->timer.stop();
}

const ClassInfo& ChasingArrows::Class() {
  static const ClassInfo info("ChasingArrows", &RectControl::Class(), {}, {});
  return info;
}

bool ChasingArrows::Animating() const {
  return animation_->timer.isActive();
}

void ChasingArrows::PaintWidget(QPainter& p) {
  const int w = Widget()->width();
  const int h = Widget()->height();
  const double cx = w / 2.0;
  const double cy = h / 2.0;
  // Spokes run from 45% of this radius out to the radius, which keeps one pixel from the edge.
  const double outer = std::min(w, h) / 2.0 - 1;
  const double inner = outer * 0.45;
  p.setRenderHint(QPainter::Antialiasing, true);
  for (int i = 0; i < kSteps; ++i) {
    // The spoke of the current step is darkest; the ones behind it fade.
    int age = (step_ - i + kSteps) % kSteps;
    int grey = std::min(220, 40 + age * 16);
    double angle = 2 * M_PI * i / kSteps;
    QPen pen(QColor(grey, grey, grey), std::max(1.0, outer / 4));
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(cx + inner * std::sin(angle), cy - inner * std::cos(angle)),
               QPointF(cx + outer * std::sin(angle), cy - outer * std::cos(angle)));
  }
}

}  // namespace fw
