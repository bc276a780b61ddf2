// Tells once that the mouse pointer moved: a follower that rests while the pointer is still
// (the big cursor's, the magnifier's) is woken by the next motion instead of asking for the
// pointer at every tick. Motion is seen in the toolkit's events of every window of the program
// (the desk covers the screen), in a change of the screen's size (the pointer may have been
// moved into the smaller screen) and, as a safety net for a pointer over some other program's
// window, in a comparison of the pointer's place twice a second while a wake-up is due.
// Several followers may wait at once; each is named by an address of its own (its object).
#pragma once

#include <functional>

namespace pf {

class PointerMotion {
 public:
  // Calls `wake` once, from the event loop, at the next motion of the pointer. A later call
  // for the same follower replaces its wake-up still due; other followers' stay.
  static void WakeOnNextMotion(const void* follower, std::function<void()> wake);
  // Drops the follower's wake-up still due.
  static void Cancel(const void* follower);
  static bool WakeDue(const void* follower);
  // Tests: what runs on motion, without waiting for the toolkit's events.
  static void SimulateMotionForTest();
};

}  // namespace pf
