/*
 * Reports a Wayland session when WAYLAND_DISPLAY is set and non-empty, or when XDG_SESSION_TYPE is
 * exactly "wayland"; either one alone is enough.
 */
#include "platform/LinuxSessionKind.h"

#include <cstdlib>
#include <cstring>

namespace pf {

bool LinuxSessionKind::Wayland() {
  const char* socket = std::getenv("WAYLAND_DISPLAY");
  const char* type = std::getenv("XDG_SESSION_TYPE");
  return (socket != nullptr && *socket != '\0') || (type != nullptr && std::strcmp(type, "wayland") == 0);
}

}  // namespace pf
