// A small black triangle, pointing as Facing says: 0 right, 1 left, 2 up, 3 down. It draws only;
// its mouse events are RectControl's. Designer key 20 Facing.
#pragma once

#include "framework/RectControl.h"

class QPainter;

namespace fw {

class PopupArrow : public RectControl {
 public:
  PopupArrow();
  ~PopupArrow() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  int Facing() const { return facing_; }
  void SetFacing(int v);

 private:
  void PaintWidget(QPainter& p);
  int facing_ = 0;
};

}  // namespace fw
