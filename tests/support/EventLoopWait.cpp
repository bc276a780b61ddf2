/*
 * Drives the Qt event loop from test code by polling. WaitUntil handles events in short slices
 * until a condition holds or time runs out. RunPostedEvents builds on it with a marker object that
 * posts itself again on each arrival.
 */
#include "support/EventLoopWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QThreadPool>

namespace testing_support {
namespace {

// Posts itself an event behind every event posted before, again each time one arrives.
class PostedMarker : public QObject {
 public:
  explicit PostedMarker(int rounds) : left_(rounds) { Post(); }
  bool Arrived() const { return left_ <= 0; }

 protected:
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    // Each arrival uses up one round. With 3 rounds, the marker is posted on construction and
    // twice more, so Arrived turns true on the third arrival.
    if (--left_ > 0) Post();
    return true;
  }

 private:
  void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority); }
  int left_;
};

}  // namespace

bool WaitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    // Handles events for at most 5 ms a pass, then sleeps 1 ms, so `done` is checked often without
    // spinning.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

void RunEventsFor(int ms) {
  WaitUntil([] { return false; }, ms);
}

bool RunPostedEvents(int rounds, int ms) {
  const PostedMarker marker(rounds);
  return WaitUntil([&] { return marker.Arrived(); }, ms);
}

void WaitForWorkerThreads() {
  QThreadPool::globalInstance()->waitForDone();
}

}  // namespace testing_support
