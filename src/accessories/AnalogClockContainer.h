// The analog clock panel (activity page 10): the clock control C1 on the face picture ClockPic
// (masked by ClockMask), second hand shown, no AM/PM label, hands not draggable. Its Timer1
// gives the clock the current time every 500 ms; the panel starts it when it opens, so the
// clock runs from start-up until the first page change, and afterwards only the main window's
// clock display starts it again.
#pragma once

#include "framework/ContainerControl.h"

namespace pd {

class AnalogClockContainer : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  void C1_Open();
  void C1_TimeChanged(bool) {}
  void Timer1_Action();

  void Event_Open() override;

 protected:
  void Layout() override;
  void CreateControls() override;
};

}  // namespace pd
