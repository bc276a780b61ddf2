// Runs the two Dock commands of the enhanced security option: "killall -STOP Dock" at
// start-up and "killall -CONT Dock" at quit. Linux has no Dock: no implementation runs a
// command or sends a signal to any process; they only take note of the requests.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pf {

class DockShell {
 public:
  static constexpr const char* kFreezeCommand = "killall -STOP Dock";
  static constexpr const char* kThawCommand = "killall -CONT Dock";

  virtual ~DockShell() = default;
  // Takes the command; its outcome is never reported.
  virtual void Execute(const std::string& command) = 0;

  // The installed implementation: the Linux one unless a test installed another.
  static DockShell& Installed();
  // Installs `shell`; nil goes back to the Linux implementation.
  static void Install(std::shared_ptr<DockShell> shell);
  // What Installed() makes when nothing is installed: the system's implementation, given by
  // the program's start (SystemServices).
  static void SetSystemMaker(std::function<std::shared_ptr<DockShell>()> make);
};

}  // namespace pf
