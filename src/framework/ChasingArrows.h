// The busy indicator: a ring of spokes whose dark end turns round while the control shows on
// screen. The animation runs only while the control is really visible (its own Visible, its
// containers, its page and its window), so a hidden indicator costs nothing. It draws only.
// No designer keys of its own.
#pragma once

#include <memory>

#include "framework/RectControl.h"

class QPainter;

namespace fw {

class ChasingArrows : public RectControl {
 public:
  ChasingArrows();
  ~ChasingArrows() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  // Whether the animation is running now, and the step it shows (0 to 11).
  bool Animating() const;
  int Step() const { return step_; }

 protected:
  bool PassesUnhandledMouse() const override { return true; }

 private:
  struct Animation;
  void PaintWidget(QPainter& p);
  int step_ = 0;
  std::unique_ptr<Animation> animation_;
};

}  // namespace fw
