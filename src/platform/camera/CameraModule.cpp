#include "platform/camera/CameraModule.h"

#include <cstdio>

#include "framework/PictureImpl.h"
#include "framework/ProgramModule.h"
#include "framework/Window.h"

namespace pf {
namespace {

// The module's file name, as the build makes it.
constexpr const char* kFileName = PIPPADOON_CAMERA_MODULE_FILE;

const VideoGrabberHost& Host() {
  static const VideoGrabberHost host{
      [](const QImage& image) { return fw::PictureFromImage(image); },
      [](fw::Window& window, const fw::PicturePtr& picture) { window.SetBackdrop(picture); }};
  return host;
}

// One line, once: the camera is then off as on a computer without one. Neither the path nor
// the loader's message (which names folders) is written.
void SayNotLoaded() {
  static bool said = false;
  if (said) return;
  said = true;
  std::fputs("pippadoon: the camera module could not be loaded; the camera is off\n", stderr);
}

}  // namespace

std::string CameraModule::InstalledPath() {
  return fw::ProgramModule::PathBeside(kFileName);
}

std::unique_ptr<VideoGrabber> CameraModule::NewGrabber(const std::string& path) {
  const auto make = reinterpret_cast<NewGrabberFunction>(fw::ProgramModule::Factory(path, kNewGrabberName));
  if (make == nullptr) {
    SayNotLoaded();
    return nullptr;
  }
  return std::unique_ptr<VideoGrabber>(make(&Host()));
}

}  // namespace pf
