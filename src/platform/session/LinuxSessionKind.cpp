/*
 * Decides whether the session is Wayland from the environment alone, and takes the platform name
 * from the running application.
 */
#include "platform/session/LinuxSessionKind.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace pf {

bool LinuxSessionKind::Wayland() {
  const char* socket = std::getenv("WAYLAND_DISPLAY");
  const char* type = std::getenv("XDG_SESSION_TYPE");
  // An empty WAYLAND_DISPLAY counts as unset.
  return (socket != nullptr && *socket != '\0') || (type != nullptr && std::strcmp(type, "wayland") == 0);
}

std::string LinuxSessionKind::ToolkitPlatform() {
  // Without a running QGuiApplication there is no platform name, so the answer is empty.
  return qGuiApp != nullptr ? QGuiApplication::platformName().toStdString() : std::string();
}

}  // namespace pf
