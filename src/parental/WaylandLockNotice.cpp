/*
 * Decides from pf::SessionKind whether the Wayland notice is due and writes its terminal line when
 * it is.
 */
#include "parental/WaylandLockNotice.h"

#include "parental/ParentalTexts.h"
#include "platform/SessionKind.h"

namespace pd {

bool WaylandLockNotice::Due() {
  return pf::SessionKind::Installed().Wayland();
}

void WaylandLockNotice::WriteTerminalLine(std::FILE* out) {
  if (!Due()) return;
  std::fprintf(out, "%s\n", kWaylandTerminalLine);
  std::fflush(out);
}

}  // namespace pd
