#include "platform/VideoGrabber.h"

#include "platform/CameraModule.h"
#include "platform/LinuxVideoInputProbe.h"
#include "platform/NullVideoGrabber.h"

namespace pf {
namespace {
VideoGrabber::Factory& InstalledFactory() {
  static VideoGrabber::Factory factory;
  return factory;
}

// The system's grabber. Without a Video4Linux capture device Qt Multimedia could open nothing
// and its grabber would only report that there is no camera, as the null grabber does: the
// camera module is then not loaded at all. This is what the painting page's probe meets when
// the main window is built at start-up on a computer without a camera.
std::shared_ptr<VideoGrabber> SystemGrabber() {
  if (LinuxVideoInputProbe().InitVideo() == VideoGrabber::kNoVideoInput) return nullptr;
  return CameraModule::NewGrabber(CameraModule::InstalledPath());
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

}  // namespace pf
