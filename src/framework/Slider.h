// A slider: a knob on a track between Minimum and Maximum. Value always lies in the range;
// where Maximum is below Minimum, Maximum wins (a list of no entries reads 0 of 0). Every real
// change of Value, by the user or by code (also the pull-down when Maximum or Minimum moves past
// it), raises "ValueChanged"; setting the value it already has raises nothing. With LiveScroll
// the value follows the knob while it is dragged, otherwise it changes when the knob is let go.
// Lies horizontally unless it is taller than wide. Designer keys 20 to 25.
#pragma once

#include "framework/RectControl.h"

namespace fw {

class Slider : public RectControl {
 public:
  Slider();
  ~Slider() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  int Minimum() const { return minimum_; }
  void SetMinimum(int v);
  int Value() const { return value_; }
  void SetValue(int v);
  int Maximum() const { return maximum_; }
  void SetMaximum(int v);
  int LineStep() const { return lineStep_; }
  void SetLineStep(int v);
  int PageStep() const { return pageStep_; }
  void SetPageStep(int v);
  bool LiveScroll() const { return liveScroll_; }
  void SetLiveScroll(bool v);

  virtual void Event_ValueChanged() { RaiseEvent<void>("ValueChanged"); }

 private:
  // Puts `v`, clamped into the range, into Value; raises ValueChanged when it changed.
  void Settle(int v);
  void UpdateWidget();
  int minimum_ = 0;
  int value_ = 0;
  int maximum_ = 100;
  int lineStep_ = 1;
  int pageStep_ = 20;
  bool liveScroll_ = false;
};

}  // namespace fw
