// The request for a whole-screen transition: its five fields, which the program always sets
// in this order.
#pragma once

#include <cstdint>

namespace fw {
class Window;
}

namespace pf {

class TransitionRequest {
 public:
  int32_t TransitionType = 0;
  int32_t TransitionOption = 0;
  bool HasBackGround = false;
  bool HasBackColor = false;
  fw::Window* Win = nullptr;  // nil: the whole screen
};

}  // namespace pf
