/*
 * Wraps a toolkit slider whose orientation follows its shape. The fields hold the state: every
 * setter and every user move goes through Settle, which clamps the value, pushes all fields back
 * into the widget and raises ValueChanged only on a real change.
 */
#include "framework/Slider.h"

#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

namespace fw {
namespace {
// Lies along its longer side, as the designer drew it.
class OrientedSlider : public QSlider {
 public:
  OrientedSlider() : QSlider(Qt::Horizontal) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    // This runs on every resize, so a slider resized from wide to tall turns vertical.
    setOrientation(height() > width() ? Qt::Vertical : Qt::Horizontal);
    QSlider::resizeEvent(event);
  }
};
}  // namespace

Slider::Slider() {
  auto* slider = new OrientedSlider();
  // Only the user's moves come through here: code updates the widget with its signals blocked.
  QObject::connect(slider, &QSlider::valueChanged, [this](int v) { Settle(v); });
  SetWidget(slider);
  // Puts the default range, value and steps into the widget before any designer key is applied.
  UpdateWidget();
}

Slider::~Slider() = default;

const ClassInfo& Slider::Class() {
  static const ClassInfo info("Slider", &RectControl::Class(),
                              {
                                  Prop("Minimum", &Slider::SetMinimum),
                                  Prop("Value", &Slider::SetValue),
                                  Prop("Maximum", &Slider::SetMaximum),
                                  Prop("LineStep", &Slider::SetLineStep),
                                  Prop("PageStep", &Slider::SetPageStep),
                                  Prop("LiveScroll", &Slider::SetLiveScroll),
                              },
                              {Ev<void()>("ValueChanged")});
  return info;
}

void Slider::SetMinimum(int v) {
  minimum_ = v;
  Settle(value_);
}

void Slider::SetValue(int v) {
  Settle(v);
}

void Slider::SetMaximum(int v) {
  maximum_ = v;
  Settle(value_);
}

void Slider::SetLineStep(int v) {
  lineStep_ = v;
  UpdateWidget();
}

void Slider::SetPageStep(int v) {
  pageStep_ = v;
  UpdateWidget();
}

void Slider::SetLiveScroll(bool v) {
  liveScroll_ = v;
  UpdateWidget();
}

void Slider::Settle(int v) {
  // Minimum first, then Maximum: with the range upside down the value is Maximum.
  int settled = std::min(std::max(v, minimum_), maximum_);
  bool changed = settled != value_;
  value_ = settled;
  UpdateWidget();
  if (changed) RunEventMethod([this] { Event_ValueChanged(); });
}

void Slider::UpdateWidget() {
  auto* slider = static_cast<QSlider*>(Widget());
  QSignalBlocker block(slider);
  // The lower bound is the smaller of the two, so the widget never gets an inverted range: Minimum
  // 1 and Maximum 0 give it 0 to 0.
  slider->setRange(std::min(minimum_, maximum_), maximum_);
  slider->setValue(value_);
  slider->setSingleStep(lineStep_);
  slider->setPageStep(pageStep_);
  slider->setTracking(liveScroll_);
}

}  // namespace fw
