// SIGTERM from the system, SIGINT and SIGHUP end the program through its ordinary quit road. The signal
// handler only writes one byte into a pipe; the event loop reads it and calls the handler
// given here, on the main thread, between two events. When the loop does not get to it within
// QuitWatchdog::kGrace (the main thread is held up), a watchdog thread ends the process at once
// with QuitWatchdog::kUnansweredQuitStatus, saving nothing.
#pragma once

#include <functional>

namespace pf {

class TerminationSignal {
 public:
  // Catches SIGTERM, SIGINT and SIGHUP from now on and calls `onTerminate` from the event
  // loop for each one.
  // Installing again replaces the handler.
  static void Install(std::function<void()> onTerminate);
  // Stops catching: the three signals have their default effect again.
  static void Uninstall();
};

}  // namespace pf
