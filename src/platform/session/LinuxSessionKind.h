// The session kind on Linux, read from the environment the session gives its programs: a
// Wayland session names its compositor's socket in WAYLAND_DISPLAY, and the login manager
// writes the session's type to XDG_SESSION_TYPE ("wayland" or "x11"). The toolkit names the
// platform it started on.
#pragma once

#include "platform/session/SessionKind.h"

namespace pf {

class LinuxSessionKind : public SessionKind {
 public:
  // True when WAYLAND_DISPLAY is set (not empty) or XDG_SESSION_TYPE is "wayland".
  bool Wayland() override;
  // The running application's platform name; "" before it starts.
  std::string ToolkitPlatform() override;
};

}  // namespace pf
