#include "framework/DrawingAhead.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "framework/Dispatch.h"

namespace fw {
namespace {

struct Shared {
  std::mutex lock;
  std::condition_variable finished;
  bool begun = false;
  bool done = false;
  std::function<QImage()> draw;
  QImage image;
  // Runs on the application's thread once the drawing is over; nothing for Start's drawings.
  std::function<void()> whenDone;
  // The application when the drawing was asked for. It outlives every worker: its end waits
  // for the toolkit's thread pool.
  QCoreApplication* application = nullptr;
};

std::function<void()>& BeforeTelling() {
  static std::function<void()> hook;
  return hook;
}

// Hands `whenDone` to the application's thread. It stays with the shared state until it runs
// there, so what it holds is released by that thread, never by a worker.
void PostWhenDone(const std::shared_ptr<Shared>& s) {
  if (!s->whenDone || s->application == nullptr) return;
  QMetaObject::invokeMethod(
      s->application,
      [s] {
        std::function<void()> whenDone = std::move(s->whenDone);
        s->whenDone = nullptr;
        if (whenDone) Dispatch::Guard(whenDone);
      },
      Qt::QueuedConnection);
}

// Draws when nobody has begun yet; true when this call drew. The drawing function stays with
// the shared state (what it holds is released by its owner's thread, not by a worker).
bool DrawIfNotBegun(const std::shared_ptr<Shared>& s) {
  {
    std::lock_guard<std::mutex> hold(s->lock);
    if (s->begun) return false;
    s->begun = true;
  }
  QImage image = s->draw();
  {
    std::lock_guard<std::mutex> hold(s->lock);
    s->image = std::move(image);
    s->done = true;
  }
  s->finished.notify_all();
  if (BeforeTelling()) BeforeTelling()();
  PostWhenDone(s);
  return true;
}

std::shared_ptr<Shared> Queue(std::function<QImage()> draw, std::function<void()> whenDone) {
  auto shared = std::make_shared<Shared>();
  shared->draw = std::move(draw);
  shared->whenDone = std::move(whenDone);
  shared->application = QCoreApplication::instance();
  QThreadPool::globalInstance()->start([shared] { DrawIfNotBegun(shared); });
  return shared;
}

std::function<QImage()> Taker(const std::shared_ptr<Shared>& shared) {
  return [shared] {
    DrawIfNotBegun(shared);
    std::unique_lock<std::mutex> hold(shared->lock);
    shared->finished.wait(hold, [&] { return shared->done; });
    shared->draw = nullptr;
    return std::move(shared->image);
  };
}

}  // namespace

std::function<QImage()> DrawingAhead::Start(std::function<QImage()> draw) {
  return Taker(Queue(std::move(draw), nullptr));
}

DrawingAhead::Watched DrawingAhead::StartWatched(std::function<QImage()> draw, std::function<void()> whenDone) {
  std::shared_ptr<Shared> shared = Queue(std::move(draw), std::move(whenDone));
  return {Taker(shared), [shared] {
            std::lock_guard<std::mutex> hold(shared->lock);
            return shared->done;
          }};
}

void DrawingAhead::SetBeforeTellingForTest(std::function<void()> hook) {
  BeforeTelling() = std::move(hook);
}

}  // namespace fw
