// SIGTERM reaches the program's handler from the event loop, never from the signal handler
// itself, and a handler that throws is reported like every other handler. When the main
// thread is held up and cannot answer, the process still ends, with its own status.
#include "platform/session/TerminationSignal.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <stdexcept>

#include "framework/Dispatch.h"
#include "platform/session/QuitWatchdog.h"

namespace {

// Turns the event loop until `done` answers true or a second has passed.
template <class F>
bool LoopUntil(F&& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

class TerminationSignalTest : public testing::Test {
 protected:
  void TearDown() override { pf::TerminationSignal::Uninstall(); }
};

TEST_F(TerminationSignalTest, EachSignalCallsTheLatestHandlerFromTheEventLoop) {
  int first = 0;
  int second = 0;
  pf::TerminationSignal::Install([&] { ++first; });
  ASSERT_EQ(::raise(SIGTERM), 0);
  EXPECT_EQ(first, 0);  // not from inside the signal handler
  EXPECT_TRUE(LoopUntil([&] { return first == 1; }));

  pf::TerminationSignal::Install([&] { ++second; });
  ASSERT_EQ(::raise(SIGTERM), 0);
  EXPECT_TRUE(LoopUntil([&] { return second == 1; }));
  EXPECT_EQ(first, 1);
}

TEST_F(TerminationSignalTest, ThrowingHandlerIsSwallowedByTheDispatchGuard) {
  int calls = 0;
  pf::TerminationSignal::Install([&] {
    ++calls;
    throw std::runtime_error("quit failed");
  });
  const int before = fw::Dispatch::SwallowedCount();
  ASSERT_EQ(::raise(SIGTERM), 0);
  EXPECT_NO_THROW(LoopUntil([&] { return calls == 1; }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(fw::Dispatch::SwallowedCount(), before + 1);
}

// The main thread blocks in a read of a pipe nobody writes to (as on a FIFO or a hung
// device) when the signal comes: the loop never runs, the watchdog ends the process with the
// status of an unanswered quit. The handler, which would save, is never called.
[[noreturn]] void SignalWhileTheMainThreadIsBlocked() {
  pf::TerminationSignal::Install([] { ::_exit(0); });
  ::raise(SIGTERM);
  int fds[2];
  if (::pipe(fds) != 0) ::_exit(10);
  pollfd never{fds[0], POLLIN, 0};
  ::poll(&never, 1, 60000);  // far longer than the grace
  ::_exit(11);
}

TEST_F(TerminationSignalTest, BlockedMainThreadStillEndsWithTheUnansweredQuitStatus) {
  // The child process runs this test program anew, so the watchdog's thread is its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(SignalWhileTheMainThreadIsBlocked(),
              testing::ExitedWithCode(pf::QuitWatchdog::kUnansweredQuitStatus), "not answered in time");
}

}  // namespace
