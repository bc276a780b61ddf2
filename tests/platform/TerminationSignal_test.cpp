// SIGTERM reaches the program's handler from the event loop, never from the signal handler
// itself, and a handler that throws is reported like every other handler.
#include "platform/TerminationSignal.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <stdexcept>

#include "framework/Dispatch.h"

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

}  // namespace
