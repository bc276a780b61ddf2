// The calculator panel (activity page 12), as the main window needs it so far: its designed size.
// The calculator's own issue gives it its keys, display and behaviour.
#pragma once

#include "framework/ContainerControl.h"

namespace pd {

class calculatorWindow : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

 protected:
  void Layout() override;
};

}  // namespace pd
