/*
 * Chooses what New makes: a test's installed factory first, otherwise the system factory given at
 * start-up, and the null grabber whenever the chosen factory returns nil.
 */
#include "platform/camera/VideoGrabber.h"

#include "platform/ServiceSlot.h"
#include "platform/camera/NullVideoGrabber.h"

namespace pf {
namespace {
// Function-local statics, so each factory exists on first use regardless of the order of static
// initialisation.
VideoGrabber::Factory& InstalledFactory() {
  static VideoGrabber::Factory factory;
  return factory;
}

VideoGrabber::Factory& SystemFactory() {
  static VideoGrabber::Factory factory;
  return factory;
}

std::shared_ptr<VideoGrabber> SystemGrabber() {
  // A missing system factory is reported by name through NoImplementationInstalled.
  if (!SystemFactory()) NoImplementationInstalled("VideoGrabber");
  return SystemFactory()();
}
}  // namespace

std::shared_ptr<VideoGrabber> VideoGrabber::New() {
  std::shared_ptr<VideoGrabber> grabber = InstalledFactory() ? InstalledFactory()() : SystemGrabber();
  if (grabber == nullptr) grabber = std::make_shared<NullVideoGrabber>();
  return grabber;
}

void VideoGrabber::InstallFactory(Factory factory) {
  InstalledFactory() = std::move(factory);
}

void VideoGrabber::SetSystemFactory(Factory factory) {
  SystemFactory() = std::move(factory);
}

}  // namespace pf
