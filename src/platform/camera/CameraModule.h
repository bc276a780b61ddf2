// The camera module: the Qt Multimedia grabber (QtVideoGrabber) built as a loadable module of
// its own (pippadoon-camera.so, next to the program) and loaded the first time a real grabber
// is needed. Qt Multimedia brings its own libraries (the sound server's client, sample file
// formats and codecs, the network stack's Kerberos); linked into the program they were mapped
// and relocated at every start, although most desks never open the camera.
//
// The module (a fw::ProgramModule) exports one C function, kNewGrabberName of type
// NewGrabberFunction: a new grabber on the host's callbacks (nil when it cannot make one). The
// grabber derives from VideoGrabber, whose destructor is virtual, so deleting it from the
// program runs the module's own code.
#pragma once

#include <memory>
#include <string>

#include "platform/camera/VideoGrabber.h"
#include "platform/camera/VideoGrabberHost.h"

namespace pf {

class CameraModule {
 public:
  using NewGrabberFunction = VideoGrabber* (*)(const VideoGrabberHost* host);
  static constexpr const char* kNewGrabberName = "pippadoon_camera_new_grabber";

  // The module's file in the running program's own directory (from /proc/self/exe, never
  // from a search path); empty when the program's path cannot be read.
  static std::string InstalledPath();

  // A new grabber from the module at `path`, an absolute path; nil when the path is not
  // absolute, the module cannot be loaded or lacks the factory, or the factory makes none.
  static std::unique_ptr<VideoGrabber> NewGrabber(const std::string& path);
};

}  // namespace pf
