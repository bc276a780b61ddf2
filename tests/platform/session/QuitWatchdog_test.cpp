// The watchdog ends the program only when a request to quit went unanswered for its grace
// period: an answer in time, or the end of the watchdog, stands it down.
#include "platform/session/QuitWatchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using pf::QuitWatchdog;

// Waits until `done` answers true or `limit` has passed.
template <class F>
bool WaitFor(F&& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
  return done();
}

TEST(QuitWatchdog, UnansweredRequestRunsTheExpiryOnceOnItsOwnThread) {
  std::atomic<int> expired{0};
  std::atomic<bool> onOtherThread{false};
  const std::thread::id main = std::this_thread::get_id();
  QuitWatchdog watchdog(100ms, [&] {
    onOtherThread = std::this_thread::get_id() != main;
    ++expired;
  });
  ASSERT_TRUE(watchdog.Running());
  // Two requests close together (SIGTERM then SIGINT) make one expiry.
  watchdog.Asked();
  watchdog.Asked();
  ASSERT_TRUE(WaitFor([&] { return expired.load() == 1; }, 10s));
  EXPECT_TRUE(onOtherThread.load());
  // A later request that goes unanswered expires again.
  watchdog.Asked();
  EXPECT_TRUE(WaitFor([&] { return expired.load() == 2; }, 10s));
}

TEST(QuitWatchdog, AnswerInTimeStandsItDown) {
  std::atomic<int> expired{0};
  QuitWatchdog watchdog(200ms, [&] { ++expired; });
  for (int i = 0; i < 3; ++i) {
    watchdog.Asked();
    watchdog.Answered();
  }
  std::this_thread::sleep_for(600ms);  // three grace periods: nothing may happen
  EXPECT_EQ(expired.load(), 0);
}

TEST(QuitWatchdog, EndingWithARequestPendingRunsNothing) {
  std::atomic<int> expired{0};
  {
    QuitWatchdog watchdog(10min, [&] { ++expired; });
    watchdog.Asked();
  }  // returns at once: the thread is woken, not waited out
  EXPECT_EQ(expired.load(), 0);
}

}  // namespace
