// Ends the program when a request to quit finds the event loop unable to answer. A termination
// signal is handled from the event loop (TerminationSignal); while the loop is held up (the
// main thread blocked in a read, a display server that does not answer, a long computation)
// nothing would happen and only SIGKILL could end the program. The watchdog is a thread of its
// own: told of each request from the signal handler and of each answer from the loop, it calls
// its expiry action when a request has gone unanswered for the grace period.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace pf {

class QuitWatchdog {
 public:
  // The exit status of a quit the loop did not answer in time (0 is the parents' quit, 1 a
  // failed start or a lost display).
  static constexpr int kUnansweredQuitStatus = 3;
  // How long the loop has to answer a request: the program ends within 2 s of the signal.
  static constexpr std::chrono::milliseconds kGrace{1500};

  // `onExpiry` runs on the watchdog's thread; the program's ends the process (ExitUnanswered).
  QuitWatchdog(std::chrono::milliseconds grace, std::function<void()> onExpiry);
  // Stops the thread; a pending request no longer leads to the expiry action.
  ~QuitWatchdog();
  QuitWatchdog(const QuitWatchdog&) = delete;
  QuitWatchdog& operator=(const QuitWatchdog&) = delete;

  // Whether the thread runs (it could be started).
  bool Running() const { return thread_.joinable(); }

  // A request to quit arrived. Async-signal-safe: called from the signal handler.
  void Asked();
  // The loop has carried out every request asked so far (the program's quit handler returned).
  void Answered();

  // The program's expiry action: one line on stderr and _exit(kUnansweredQuitStatus). Nothing
  // is saved, no destructor runs and the settings file is never written on this road.
  static void ExitUnanswered();

 private:
  void Watch();
  void Wake();

  const std::chrono::milliseconds grace_;
  const std::function<void()> onExpiry_;
  // Woken by Asked, Answered and the destructor; read only by the thread.
  int wakeFds_[2] = {-1, -1};
  std::atomic<unsigned> asked_{0};
  std::atomic<unsigned> answered_{0};
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace pf
