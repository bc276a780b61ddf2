// The sliding-tile puzzle panel (activity page 9, twice), as the main window needs it so far: its
// designed size and the solved flag that the window's records set. The puzzle's own issue gives
// it its play field and behaviour.
#pragma once

#include "framework/ContainerControl.h"

namespace pd {

class puzzleWindow : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }
  bool Solved() const { return solved_; }
  void SetSolved(bool v) { solved_ = v; }

 protected:
  void Layout() override;

 private:
  bool solved_ = false;
};

}  // namespace pd
