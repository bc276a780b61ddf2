/*
 * GUI tests of fw::Application using a subclass that logs each event it receives. They check that
 * Run opens inside the event loop, that a Quit the application refuses keeps the loop going, that
 * handler exceptions reach the installed instance, and that DoEvents runs queued work with no
 * loop.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "framework/Application.h"
#include "framework/Canvas.h"
#include "framework/Window.h"

namespace {
// An application that logs its events and acts from its Open event.
class TestApp : public fw::Application {
 public:
  std::vector<std::string> log;
  bool refuse = false;
  std::function<void(TestApp&)> onOpen;
  // Open is logged before onOpen runs, so a test's actions inside the loop come after "open".
  void Event_Open() override {
    log.push_back("open");
    if (onOpen) onOpen(*this);
  }
  void Event_Close() override { log.push_back("close"); }
  bool Event_CancelClose() override {
    log.push_back("cancel?");
    return refuse;
  }
  bool Event_UnhandledException(const std::exception_ptr&) override {
    log.push_back("exception");
    return true;
  }
};
}  // namespace

TEST(Application, RunOpensInsideTheLoopAndQuitEndsItWithTheStatus) {
  TestApp app;
  app.Install();
  EXPECT_EQ(fw::Application::Instance(), &app);
  fw::Window w;
  w.Construct();
  w.Show();
  app.refuse = true;
  app.onOpen = [&](TestApp& a) {
    // refuse is true, so this Quit logs "cancel?" and is declined. The zero-delay timer runs only
    // after Open returns to the loop, where it allows the second Quit.
    a.Quit(3);  // refused: the loop goes on
    QTimer::singleShot(0, [&] {
      a.refuse = false;
      a.Quit(7);
    });
  };
  EXPECT_EQ(app.Run(), 7);
  EXPECT_EQ(app.log, (std::vector<std::string>{"open", "cancel?", "cancel?", "close"}));
  EXPECT_TRUE(w.IsClosed());
}

TEST(Application, UnhandledExceptionsReachTheInstalledApplication) {
  TestApp app;
  app.Install();
  fw::Canvas c;
  c.InstallEventHandler<void()>("Open", [] { throw std::runtime_error("boom"); });
  // The handler throws, and the test expects the exception to be logged by the installed
  // application rather than escape Event_Open.
  c.Event_Open();
  EXPECT_EQ(app.log, (std::vector<std::string>{"exception"}));
}

TEST(Application, DoEventsRunsPendingWorkWithoutTheLoop) {
  int ran = 0;
  QTimer::singleShot(0, [&] { ++ran; });
  fw::Application::DoEvents();
  EXPECT_EQ(ran, 1);
}
