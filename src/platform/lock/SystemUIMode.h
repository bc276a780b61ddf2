// The system's user-interface mode: what of the desktop shows around the program and which
// ways out (switching programs, force quit, log-out) the keyboard offers. The program looks
// the mode function up by name at every call, as it always did; the lookup may find nothing.
//
// Modes and option bits are the values the program passes: mode 3 hides every part of the
// desktop; option 1 lets the menu bar show itself at the top edge of the screen, 4 disables
// the system menu, 8 switching to other programs, 16 force quit, 32 log-out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace pf {

class SystemUIMode {
 public:
  using Function = std::function<int32_t(uint32_t mode, uint32_t options)>;

  static constexpr uint32_t kModeAllHidden = 3;
  static constexpr uint32_t kOptionAutoShowMenuBar = 1;
  static constexpr uint32_t kOptionDisableAppleMenu = 4;
  static constexpr uint32_t kOptionDisableProcessSwitch = 8;
  static constexpr uint32_t kOptionDisableForceQuit = 16;
  static constexpr uint32_t kOptionDisableSessionTerminate = 32;

  virtual ~SystemUIMode() = default;

  // The function `name` of `library`, looked up now; empty when the system has none.
  virtual Function Resolve(const std::string& library, const std::string& name) = 0;

  // The installed implementation: the X11 one unless a test installed another.
  static SystemUIMode& Installed();
  // Installs `mode`; nil goes back to the X11 implementation.
  static void Install(std::shared_ptr<SystemUIMode> mode);
  // What Installed() makes when nothing is installed: the system's implementation, given by
  // the program's start (SystemServices).
  static void SetSystemMaker(std::function<std::shared_ptr<SystemUIMode>()> make);
};

}  // namespace pf
