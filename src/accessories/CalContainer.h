// The calendar panel (activity page 11), as the main window needs it so far: its designed size and
// the flag that the window's record sets. The calendar's own issue gives it its month grid and
// behaviour.
#pragma once

#include "framework/ContainerControl.h"

namespace pd {

class CalContainer : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }
  bool ChangedByCode() const { return changedByCode_; }
  void SetChangedByCode(bool v) { changedByCode_ = v; }

 protected:
  void Layout() override;

 private:
  bool changedByCode_ = false;
};

}  // namespace pd
