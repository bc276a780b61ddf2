// Tells once that the mouse pointer moved: a follower that rests while the pointer is still
// (the big cursor's) is woken by the next motion instead of asking for the pointer every
// millisecond. Motion is seen in the toolkit's events of every window of the program (the
// desk covers the screen), in a change of the screen's size (the pointer may have been moved
// into the smaller screen) and, as a safety net for a pointer over some other program's
// window, in a comparison of the pointer's place twice a second while a wake-up is due.
#pragma once

#include <functional>

namespace pf {

class PointerMotion {
 public:
  // Calls `wake` once, from the event loop, at the next motion of the pointer. A later call
  // replaces a wake-up still due.
  static void WakeOnNextMotion(std::function<void()> wake);
  // Drops a wake-up still due.
  static void Cancel();
  static bool WakeDue();
  // Tests: what runs on motion, without waiting for the toolkit's events.
  static void SimulateMotionForTest();
};

}  // namespace pf
