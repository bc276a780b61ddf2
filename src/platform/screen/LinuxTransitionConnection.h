// The window-server connection on Linux: no transitions.
#pragma once

#include "platform/screen/TransitionConnection.h"

namespace pf {

class LinuxTransitionConnection : public TransitionConnection {
 public:
  std::unique_ptr<Transition> NewTransition(const TransitionRequest&) override { return nullptr; }
};

}  // namespace pf
