// Where the magnifier reads the screen from: a rectangle of the screen's pixels copied into a
// picture in one go. Points of the rectangle outside the screen come out black. The Linux
// implementation asks the X server for the rectangle in one request; tests install a fake with
// a known pattern.
#pragma once

#include <functional>
#include <memory>

#include "framework/Picture.h"

namespace pf {

class ScreenSource {
 public:
  virtual ~ScreenSource() = default;

  // Copies the screen rectangle whose top-left corner is (left, top), in screen coordinates,
  // and whose size is `into`'s, into `into`. False when the screen cannot be read; `into` may
  // then hold anything.
  virtual bool Grab(int left, int top, fw::Picture& into) = 0;

  // The installed implementation: the system's unless a test installed another.
  static ScreenSource& Installed();
  // Installs `source`; nil goes back to the system's implementation.
  static void Install(std::shared_ptr<ScreenSource> source);
  // What Installed() makes when nothing is installed: the system's implementation, given by
  // the program's start (SystemServices).
  static void SetSystemMaker(std::function<std::shared_ptr<ScreenSource>()> make);
};

}  // namespace pf
