#include "platform/session/TerminationSignal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <memory>

#include "framework/Dispatch.h"
#include "platform/session/QuitWatchdog.h"

namespace pf {
namespace {
// The requests to end the program: the system's (SIGTERM), a terminal's Ctrl+C (SIGINT) and a
// hang-up of the session or terminal (SIGHUP). All take the same quit road.
const int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

int pipeFds[2] = {-1, -1};
std::unique_ptr<QSocketNotifier> notifier;
std::function<void()> handler;
// Ends the program when the loop does not answer a request in time.
std::unique_ptr<QuitWatchdog> watchdog;
// What the signal handler reaches of it: set before the handler is installed, cleared after
// the signals have their default effect again.
std::atomic<QuitWatchdog*> watchdogForSignals{nullptr};

void OnSignal(int) {
  // Only async-signal-safe work here: one byte into the pipe (dropped when it is full, which
  // already means a quit is pending).
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t n = ::write(pipeFds[1], &byte, 1);
  if (QuitWatchdog* w = watchdogForSignals.load()) w->Asked();
  errno = saved;
}

void Drain() {
  char buffer[64];
  while (::read(pipeFds[0], buffer, sizeof buffer) > 0) {
  }
}
}  // namespace

void TerminationSignal::Install(std::function<void()> onTerminate) {
  handler = std::move(onTerminate);
  if (pipeFds[0] >= 0) return;
  if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  watchdog = std::make_unique<QuitWatchdog>(QuitWatchdog::kGrace, &QuitWatchdog::ExitUnanswered);
  watchdogForSignals.store(watchdog.get());
  notifier = std::make_unique<QSocketNotifier>(pipeFds[0], QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, [] {
    Drain();
    // The handler is program code run from the event loop: through the dispatch guard.
    if (handler) fw::Dispatch::Guard([] { handler(); });
    // The quit road has been taken (or has failed and was reported): the watchdog stands down.
    if (watchdog) watchdog->Answered();
  });
  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : kSignals) ::sigaction(sig, &sa, nullptr);
}

void TerminationSignal::Uninstall() {
  if (pipeFds[0] < 0) return;
  struct sigaction sa {};
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  for (int sig : kSignals) ::sigaction(sig, &sa, nullptr);
  watchdogForSignals.store(nullptr);
  watchdog.reset();
  notifier.reset();
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);
  pipeFds[0] = pipeFds[1] = -1;
  handler = nullptr;
}

}  // namespace pf
