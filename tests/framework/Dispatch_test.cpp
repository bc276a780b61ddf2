/*
 * Checks the dispatch guard on its own and how Object binds events. Guard tells through its result
 * and the unhandled exception hook whether its body threw. Binding is refused for an unknown name
 * or a wrong signature. A throwing handler is swallowed and counted, and a suppressed raise
 * answers its default.
 */
#include "framework/Dispatch.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Dispatch, ExceptionEndsHandlerAndReachesHook) {
  int hookCalls = 0;
  // The hook is process-wide, so it is set back to null at the end to keep it out of other tests.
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
  // A body that returns normally answers true and leaves the hook uncalled, so the count stays at
  // 1.
  EXPECT_TRUE(fw::Dispatch::Guard([] {}));
  EXPECT_EQ(hookCalls, 1);
  fw::Dispatch::SetUnhandledExceptionHook(nullptr);
}

#include "framework/Object.h"

namespace {
// A minimal class with two events, to pin the binding rules.
class Probe : public fw::Object {
 public:
  static const fw::ClassInfo& Class() {
    // The event list is what binding checks against: MouseDown takes two ints and answers bool,
    // Action takes nothing.
    static const fw::ClassInfo info("Probe", &fw::Object::Class(), {},
                                    {fw::Ev<bool(int, int)>("MouseDown"), fw::Ev<void()>("Action")});
    return info;
  }
  const fw::ClassInfo& GetClass() const override { return Class(); }
};

struct Receiver {
  int downs = 0;
  bool Down(int x, int y) {
    downs += x + y;
    return true;
  }
  void Act() { throw std::runtime_error("handler failed"); }
};
}  // namespace

TEST(ObjectEvents, BindingChecksNameAndSignature) {
  Probe p;
  Receiver r;
  fw::BindEvent(p, "MouseDown", &r, &Receiver::Down);
  // The handler's answer comes back through RaiseEvent, and downs becomes 2 plus 3, that is 5.
  EXPECT_TRUE(p.RaiseEvent<bool>("MouseDown", 2, 3));
  EXPECT_EQ(r.downs, 5);
  // A known event name with the wrong signature is refused just like the unknown name on the next
  // line.
  EXPECT_THROW(p.InstallEventHandler<void()>("MouseDown", [] {}), fw::BindingError);
  EXPECT_THROW(p.InstallEventHandler<void()>("Paint", [] {}), fw::BindingError);
  EXPECT_EQ(p.BoundEvents(), std::vector<fw::String>{"MouseDown"});
}

TEST(ObjectEvents, ThrowingHandlerAnswersDefaultAndSuppressorSilences) {
  Probe p;
  Receiver r;
  fw::BindEvent(p, "Action", &r, &Receiver::Act);
  int before = fw::Dispatch::SwallowedCount();
  p.RaiseEvent<void>("Action");
  EXPECT_EQ(fw::Dispatch::SwallowedCount(), before + 1);
  fw::BindEvent(p, "MouseDown", &r, &Receiver::Down);
  {
    fw::Object::EventSuppressor quiet(p);
    // While suppressed, the raise skips the handler and answers false, so downs stays 0 until the
    // next raise.
    EXPECT_FALSE(p.RaiseEvent<bool>("MouseDown", 1, 1));
  }
  EXPECT_EQ(r.downs, 0);
  EXPECT_TRUE(p.RaiseEvent<bool>("MouseDown", 1, 1));
}
