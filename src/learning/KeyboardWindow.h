// The music keyboard panel (activity page 14), as the main window needs it so far: its designed
// size and the key-release timer that the music launcher starts and every page change stops.
// The keyboard's own issue gives it its keys, sliders and behaviour.
#pragma once

#include "framework/ContainerControl.h"

namespace pd {

class KeyboardWindow : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

 protected:
  void Layout() override;
  void CreateControls() override;
};

}  // namespace pd
