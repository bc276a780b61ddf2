/*
 * Keeps the probe in one ServiceSlot, made on first use and shared by Installed, Install and
 * SetSystemMaker; the slot decides which probe Installed returns.
 */
#include "platform/camera/VideoInputProbe.h"

#include "platform/ServiceSlot.h"

namespace pf {
namespace {
ServiceSlot<VideoInputProbe>& Slot() {
  static ServiceSlot<VideoInputProbe> slot("VideoInputProbe");
  return slot;
}
}  // namespace

VideoInputProbe& VideoInputProbe::Installed() {
  return Slot().Get();
}

void VideoInputProbe::Install(std::shared_ptr<VideoInputProbe> probe) {
  Slot().Install(std::move(probe));
}

void VideoInputProbe::SetSystemMaker(std::function<std::shared_ptr<VideoInputProbe>()> make) {
  Slot().SetSystemMaker(std::move(make));
}

}  // namespace pf
