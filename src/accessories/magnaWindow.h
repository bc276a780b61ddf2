// The magnifier panel (activity page 13), as the main window needs it so far: its design (362 x 362
// and hidden; the window's record shows it larger) and the sampling timer that the magnifier
// launcher starts and every page change stops. The magnifier's own issue gives it its lens and
// behaviour.
#pragma once

#include "framework/ContainerControl.h"

namespace pd {

class magnaWindow : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

 protected:
  void Layout() override;
  void CreateControls() override;
};

}  // namespace pd
