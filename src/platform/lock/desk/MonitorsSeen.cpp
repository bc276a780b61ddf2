/*
 * Compares each look's monitors with the last look's, then keeps the new ones.
 */
#include "platform/lock/desk/MonitorsSeen.h"

namespace pf {

bool MonitorsSeen::Changed(const std::vector<DeskSnapshot::Area>& monitors) {
  const bool changed = last_.has_value() && *last_ != monitors;
  last_ = monitors;
  return changed;
}

}  // namespace pf
