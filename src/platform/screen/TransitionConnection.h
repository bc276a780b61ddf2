// A connection to the window server for whole-screen transitions. The Linux window server
// offers none, so the real connection answers nil to every request and the program shows its
// windows plainly; tests install a factory of fakes.
#pragma once

#include <functional>
#include <memory>

#include "platform/screen/Transition.h"
#include "platform/screen/TransitionRequest.h"

namespace pf {

class TransitionConnection {
 public:
  using Factory = std::function<std::unique_ptr<TransitionConnection>()>;

  virtual ~TransitionConnection() = default;
  // A transition for `request`, or nil when the window server gives none.
  virtual std::unique_ptr<Transition> NewTransition(const TransitionRequest& request) = 0;

  // A new connection from the installed factory (the Linux one when none is installed).
  static std::unique_ptr<TransitionConnection> Create();
  static void InstallFactory(Factory factory);
  // What Create makes when no factory is installed: the system's, given by the program's start
  // (SystemServices).
  static void SetSystemFactory(Factory factory);
};

}  // namespace pf
