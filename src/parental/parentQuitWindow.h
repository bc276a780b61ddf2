// The parents' quit panel (activity page 17), as the main window needs it so far: its designed
// size and the password field that the parents button focuses. The quit panel's own issue
// gives it its buttons, messages and behaviour.
#pragma once

#include "framework/ContainerControl.h"

namespace pd {

class parentQuitWindow : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

 protected:
  void Layout() override;
  void CreateControls() override;
};

}  // namespace pd
