// The video input probe of the program: starts a grabber of the installed kind the way the
// painting page did (InitGrabber, InitVideo), reads whether it found a camera, and closes it.
#pragma once

#include "platform/camera/VideoInputProbe.h"

namespace pf {

class GrabberVideoInputProbe : public VideoInputProbe {
 public:
  int InitVideo() override;
};

}  // namespace pf
