#include "platform/session/QuitWatchdog.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace pf {

QuitWatchdog::QuitWatchdog(std::chrono::milliseconds grace, std::function<void()> onExpiry)
    : grace_(grace), onExpiry_(std::move(onExpiry)) {
  if (::pipe2(wakeFds_, O_CLOEXEC | O_NONBLOCK) != 0) {
    wakeFds_[0] = wakeFds_[1] = -1;
    return;
  }
  thread_ = std::thread([this] { Watch(); });
}

QuitWatchdog::~QuitWatchdog() {
  stopping_.store(true);
  if (thread_.joinable()) {
    Wake();
    thread_.join();
  }
  if (wakeFds_[0] >= 0) {
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
  }
}

void QuitWatchdog::Wake() {
  // A full pipe already holds a wake-up: the byte may be dropped.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t n = ::write(wakeFds_[1], &byte, 1);
  errno = saved;
}

void QuitWatchdog::Asked() {
  asked_.fetch_add(1);
  if (wakeFds_[1] >= 0) Wake();
}

void QuitWatchdog::Answered() {
  answered_.store(asked_.load());
  if (wakeFds_[1] >= 0) Wake();
}

void QuitWatchdog::Watch() {
  using Clock = std::chrono::steady_clock;
  bool pending = false;
  Clock::time_point deadline;
  for (;;) {
    if (stopping_.load()) return;
    // Unsigned counters: the difference stays right when they wrap.
    const bool unanswered = asked_.load() - answered_.load() != 0;
    if (!unanswered) {
      pending = false;
    } else if (!pending) {
      pending = true;
      deadline = Clock::now() + grace_;
    }
    int timeoutMs = -1;
    if (pending) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) {
        onExpiry_();
        // An action that returns (a test's) leaves the request answered as far as the
        // watchdog goes: it waits for the next one.
        answered_.store(asked_.load());
        pending = false;
        continue;
      }
      timeoutMs = static_cast<int>(left.count());
    }
    pollfd wake{wakeFds_[0], POLLIN, 0};
    if (::poll(&wake, 1, timeoutMs) > 0) {
      char buffer[64];
      while (::read(wakeFds_[0], buffer, sizeof buffer) > 0) {
      }
    }
  }
}

void QuitWatchdog::ExitUnanswered() {
  static const char kLine[] = "pippadoon: the request to quit was not answered in time; ending without saving\n";
  [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, kLine, sizeof kLine - 1);
  ::_exit(kUnansweredQuitStatus);
}

}  // namespace pf
