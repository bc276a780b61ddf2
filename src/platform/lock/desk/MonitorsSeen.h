// The monitors the desk keeper saw at its last look, to tell when they changed. Before the
// first look nothing was seen: the first look is no change. A look that sees no monitor at all
// is a look all the same (a laptop whose own display goes off before the external one comes on
// passes through it), and the monitors that come after it are a change.
#pragma once

#include <optional>
#include <vector>

#include "platform/lock/desk/DeskSnapshot.h"

namespace pf {

class MonitorsSeen {
 public:
  // A look sees `monitors`: whether they differ from those of the look before.
  bool Changed(const std::vector<DeskSnapshot::Area>& monitors);

 private:
  std::optional<std::vector<DeskSnapshot::Area>> last_;
};

}  // namespace pf
