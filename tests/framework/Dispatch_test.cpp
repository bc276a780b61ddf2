#include "framework/Dispatch.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Dispatch, ExceptionEndsHandlerAndReachesHook) {
  int hookCalls = 0;
  fw::Dispatch::SetUnhandledExceptionHook([&](const std::exception_ptr&) {
    ++hookCalls;
    return true;
  });
  bool after = false;
  EXPECT_FALSE(fw::Dispatch::Guard([&] {
    throw std::runtime_error("boom");
    after = true;  // never reached
  }));
  EXPECT_FALSE(after);
  EXPECT_EQ(hookCalls, 1);
  EXPECT_TRUE(fw::Dispatch::Guard([] {}));
  EXPECT_EQ(hookCalls, 1);
  fw::Dispatch::SetUnhandledExceptionHook(nullptr);
}
