#include "platform/VideoGrabber.h"

#include "platform/NullVideoGrabber.h"
#include "platform/QtVideoGrabber.h"

namespace pf {
namespace {
VideoGrabber::Factory& InstalledFactory() {
  static VideoGrabber::Factory factory;
  return factory;
}
}  // namespace

std::shared_ptr<VideoGrabber> VideoGrabber::New() {
  std::shared_ptr<VideoGrabber> grabber =
      InstalledFactory() ? InstalledFactory()() : std::make_shared<QtVideoGrabber>();
  if (grabber == nullptr) grabber = std::make_shared<NullVideoGrabber>();
  return grabber;
}

void VideoGrabber::InstallFactory(Factory factory) {
  InstalledFactory() = std::move(factory);
}

}  // namespace pf
