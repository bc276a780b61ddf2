// One screen transition made by a TransitionConnection: the window changes made before
// Invoke are what it shows.
#pragma once

namespace pf {

class Transition {
 public:
  virtual ~Transition() = default;
  // Plays the transition over `seconds`.
  virtual void Invoke(float seconds) = 0;
  // Returns when `seconds` have passed.
  virtual void Wait(float seconds) = 0;
  // Ends the transition.
  virtual void Release() = 0;
};

}  // namespace pf
