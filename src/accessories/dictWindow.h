// The dictionary panel (activity page 15), as the main window needs it so far: its designed size, the
// word field that the dictionary launcher focuses, and the two lines that a finished look-up
// writes (the word, and its first letter). The dictionary's own issue gives it its connection,
// definition view and behaviour.
#pragma once

#include "framework/ContainerControl.h"

namespace pd {

class dictWindow : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

 protected:
  void Layout() override;
  void CreateControls() override;
};

}  // namespace pd
