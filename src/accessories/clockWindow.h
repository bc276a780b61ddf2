// The digital clock panel (activity page 10), as the main window needs it so far: its designed size
// and background, and the timer that the clock display starts and every page change stops. The
// clock's own issue gives it its display and behaviour.
#pragma once

#include "framework/ContainerControl.h"

namespace pd {

class clockWindow : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

 protected:
  void Layout() override;
  void CreateControls() override;
};

}  // namespace pd
