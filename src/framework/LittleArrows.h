// Two small arrow buttons stacked: a press on the upper half raises "Up", on the lower half
// "Down", and holding the button repeats the event (first after 400 ms, then every 80 ms) until
// it is released. A bound MouseDown that answers true takes the press instead.
#pragma once

#include <memory>

#include "framework/RectControl.h"

class QPainter;

namespace fw {

class LittleArrows : public RectControl {
 public:
  LittleArrows();
  ~LittleArrows() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  virtual void Event_Up() { RaiseEvent<void>("Up"); }
  virtual void Event_Down() { RaiseEvent<void>("Down"); }

  bool Event_MouseDown(int x, int y) override;
  void Event_MouseUp(int x, int y) override;

  // 0 nothing held, 1 the upper arrow, 2 the lower one.
  int HeldArrow() const { return held_; }

 private:
  struct Repeater;
  void PaintWidget(QPainter& p);
  void Fire();
  int held_ = 0;
  std::unique_ptr<Repeater> repeater_;
};

}  // namespace fw
