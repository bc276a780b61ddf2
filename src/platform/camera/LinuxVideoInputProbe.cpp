/*
 * Scans /dev/video0 to /dev/video63 and stops at the first node that is a character device
 * claiming single- or multi-planar capture.
 */
#include "platform/camera/LinuxVideoInputProbe.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace pf {
namespace {

bool CapturesVideo(const std::string& path) {
  // O_NOFOLLOW refuses a symbolic link as the last path part, and O_NONBLOCK keeps the open from
  // waiting on a busy device.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  bool captures = false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode)) {
    v4l2_capability caps{};
    if (::ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0) {
      // device_caps describes this node alone and is meant only when V4L2_CAP_DEVICE_CAPS is set;
      // otherwise the whole device's capabilities decide.
      const uint32_t c =
          (caps.capabilities & V4L2_CAP_DEVICE_CAPS) != 0 ? caps.device_caps : caps.capabilities;
      captures = (c & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) != 0;
    }
  }
  ::close(fd);
  return captures;
}

}  // namespace

int LinuxVideoInputProbe::InitVideo() {
  for (int i = 0; i < 64; ++i) {
    if (CapturesVideo("/dev/video" + std::to_string(i))) return 0;
  }
  return kNoVideoInput;
}

}  // namespace pf
