// The parents' settings panel (activity page 18), as the main window needs it so far: its designed
// size. The settings panel's own issue gives it its controls and behaviour.
#pragma once

#include "framework/ContainerControl.h"

namespace pd {

class parentSettingsWindow : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

 protected:
  void Layout() override;
};

}  // namespace pd
