// A pause inside a handler: the plug-in kit's DelayMBS, which the calculator uses to show a
// key released for a moment. The Linux implementation sleeps on the calling thread (the event
// loop does not run meanwhile, as with the original call); tests install a recording fake
// that does not wait.
#pragma once

#include <functional>
#include <memory>

namespace pf {

class Delay {
 public:
  virtual ~Delay() = default;
  // Returns after `seconds` (nothing for 0 or less).
  virtual void Pause(double seconds) = 0;

  // The installed implementation: the system's unless a test installed another.
  static Delay& Installed();
  // Installs `delay`; nil goes back to the system's implementation.
  static void Install(std::shared_ptr<Delay> delay);
  // What Installed() makes when nothing is installed: the system's implementation, given by
  // the program's start (SystemServices).
  static void SetSystemMaker(std::function<std::shared_ptr<Delay>()> make);
};

// The plug-in kit's global: pauses through the installed implementation.
void DelayMBS(double seconds);

}  // namespace pf
