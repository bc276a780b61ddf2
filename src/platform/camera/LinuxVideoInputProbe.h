// The video input probe on Linux: a Video4Linux device (/dev/video0 to /dev/video63) that is a
// character device and says it captures video. Devices are opened without blocking and closed
// at once; nothing is read from them.
#pragma once

#include "platform/camera/VideoInputProbe.h"

namespace pf {

class LinuxVideoInputProbe : public VideoInputProbe {
 public:
  int InitVideo() override;
};

}  // namespace pf
