// Whether the computer has a video input a camera picture could come from: what the painting
// page learns by starting the plug-in kit's video grabber once (a grabber whose video set-up
// ends with error -9405 has no usable video input). The installed one starts a grabber of the
// installed kind (GrabberVideoInputProbe); the Qt grabber first asks LinuxVideoInputProbe for
// a Video4Linux capture device. Tests install a fake with a fixed answer.
#pragma once

#include <functional>
#include <memory>

namespace pf {

class VideoInputProbe {
 public:
  // The grabber's error code for "no video input component".
  static constexpr int kNoVideoInput = -9405;

  virtual ~VideoInputProbe() = default;
  // 0 when a video input is there, kNoVideoInput when there is none.
  virtual int InitVideo() = 0;

  // The installed implementation: the system's unless a test installed another.
  static VideoInputProbe& Installed();
  // Installs `probe`; nil goes back to the system's implementation.
  static void Install(std::shared_ptr<VideoInputProbe> probe);
  // What Installed() makes when nothing is installed: the system's implementation, given by
  // the program's start (SystemServices).
  static void SetSystemMaker(std::function<std::shared_ptr<VideoInputProbe>()> make);
};

}  // namespace pf
