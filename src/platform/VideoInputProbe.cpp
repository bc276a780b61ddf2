/*
 * Holds the installed VideoInputProbe: Installed() makes a GrabberVideoInputProbe on first use,
 * and installing an empty pointer restores that at the next call.
 */
#include "platform/VideoInputProbe.h"

#include "platform/GrabberVideoInputProbe.h"

namespace pf {
namespace {
std::shared_ptr<VideoInputProbe>& Slot() {
  static std::shared_ptr<VideoInputProbe> slot;
  return slot;
}
}  // namespace

VideoInputProbe& VideoInputProbe::Installed() {
  if (!Slot()) Slot() = std::make_shared<GrabberVideoInputProbe>();
  return *Slot();
}

void VideoInputProbe::Install(std::shared_ptr<VideoInputProbe> probe) {
  Slot() = std::move(probe);
}

}  // namespace pf
