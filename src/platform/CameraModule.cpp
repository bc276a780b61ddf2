#include "platform/CameraModule.h"

#include <unistd.h>

#include <cstdio>

#include "framework/DynamicLibrary.h"
#include "framework/PictureImpl.h"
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
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof buffer) return {};
  const std::string program(buffer, static_cast<size_t>(n));
  // A program file replaced while it runs reads as "<path> (deleted)": its folder is the same.
  const size_t slash = program.rfind('/');
  if (program.front() != '/' || slash == std::string::npos) return {};
  return program.substr(0, slash + 1) + kFileName;
}

std::unique_ptr<VideoGrabber> CameraModule::NewGrabber(const std::string& path) {
  // A name without a slash would be searched for along the library path, a relative one
  // relative to the working folder: only the program's own folder is trusted.
  if (path.empty() || path.front() != '/') {
    SayNotLoaded();
    return nullptr;
  }
  fw::DynamicLibrary module(path.c_str());
  NewGrabberFunction make = nullptr;
  if (!module.Find(kNewGrabberName, make)) {
    SayNotLoaded();  // a module that opened is closed again: nothing of it is in use
    return nullptr;
  }
  module.Keep();  // its grabbers' code
  return std::unique_ptr<VideoGrabber>(make(&Host()));
}

}  // namespace pf
