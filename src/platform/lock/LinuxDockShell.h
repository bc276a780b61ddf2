// The Dock commands on Linux: there is no Dock to stop or continue, so nothing is run; the
// object only remembers whether the Dock counts as frozen.
#pragma once

#include "platform/lock/DockShell.h"

namespace pf {

class LinuxDockShell : public DockShell {
 public:
  void Execute(const std::string& command) override;
  bool Frozen() const { return frozen_; }

 private:
  bool frozen_ = false;
};

}  // namespace pf
