// Tells a reader of the screen (the magnifier) whether anything was drawn in the rectangle it
// reads since it last read it, and wakes it at the next such drawing, so that it reads the
// screen again only when what it shows is out of date. The Linux implementation has the X
// server report every drawing on the screen; tests install a recording fake.
#pragma once

#include <functional>
#include <memory>

namespace pf {

class ScreenChanges {
 public:
  virtual ~ScreenChanges() = default;

  // Watches the rectangle whose top-left corner is (left, top), in screen coordinates, from
  // now on: what was drawn before is forgotten. Starts watching the screen if it was not.
  // A reader calls it just before it reads the rectangle, so that nothing drawn after the
  // read goes unseen.
  virtual void Watch(int left, int top, int width, int height) = 0;
  // Something was drawn in the watched rectangle since Watch. Also true when the screen
  // cannot be watched (or is not watched): the reader must then read every time.
  virtual bool Changed() const = 0;
  // Calls `wake` once, from the event loop, at the next drawing in the watched rectangle (soon
  // when Changed already holds). A later call replaces a wake-up still due; an empty function
  // drops it.
  virtual void WakeOnChange(std::function<void()> wake) = 0;
  // Stops watching: nothing more is asked of the system, a wake-up still due is dropped and
  // Changed holds until the next Watch.
  virtual void Stop() = 0;

  // The installed implementation: the system's unless a test installed another.
  static ScreenChanges& Installed();
  // Installs `changes`; nil goes back to the system's implementation.
  static void Install(std::shared_ptr<ScreenChanges> changes);
  // How the system's implementation is made (the composition root sets it).
  static void SetSystemMaker(std::function<std::shared_ptr<ScreenChanges>()> make);
};

}  // namespace pf
