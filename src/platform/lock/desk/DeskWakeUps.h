// Which property changes call for a look at the desk. The toolkit rewrites other properties
// (the user time) at every key press, so only those that tell where a window is count.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace pf {

class DeskWakeUps {
 public:
  // On the root window. _NET_CLIENT_LIST: a window managed or given up shows there alone where
  // the window manager's frames are override-redirect (i3).
  static constexpr std::array<std::string_view, 3> kRootProperties{"_NET_ACTIVE_WINDOW", "_NET_CURRENT_DESKTOP",
                                                                   "_NET_CLIENT_LIST"};
  // On one of the program's windows.
  static constexpr std::array<std::string_view, 4> kWindowProperties{"WM_STATE", "_NET_WM_STATE", "_NET_WM_DESKTOP",
                                                                     "WM_TRANSIENT_FOR"};

  static bool OnRoot(std::string_view property) {
    return std::find(kRootProperties.begin(), kRootProperties.end(), property) != kRootProperties.end();
  }
  static bool OnWindow(std::string_view property) {
    return std::find(kWindowProperties.begin(), kWindowProperties.end(), property) != kWindowProperties.end();
  }
};

}  // namespace pf
