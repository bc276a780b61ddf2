#include "framework/DrawingAhead.h"

#include <QThreadPool>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace fw {
namespace {

struct Shared {
  std::mutex lock;
  std::condition_variable finished;
  bool begun = false;
  bool done = false;
  std::function<QImage()> draw;
  QImage image;
};

// Draws when nobody has begun yet; true when this call drew. The drawing function stays with
// the shared state (what it holds is released by its owner's thread, not by a worker).
bool DrawIfNotBegun(Shared& s) {
  {
    std::lock_guard<std::mutex> hold(s.lock);
    if (s.begun) return false;
    s.begun = true;
  }
  QImage image = s.draw();
  {
    std::lock_guard<std::mutex> hold(s.lock);
    s.image = std::move(image);
    s.done = true;
  }
  s.finished.notify_all();
  return true;
}

}  // namespace

std::function<QImage()> DrawingAhead::Start(std::function<QImage()> draw) {
  auto shared = std::make_shared<Shared>();
  shared->draw = std::move(draw);
  QThreadPool::globalInstance()->start([shared] { DrawIfNotBegun(*shared); });
  return [shared] {
    DrawIfNotBegun(*shared);
    std::unique_lock<std::mutex> hold(shared->lock);
    shared->finished.wait(hold, [&] { return shared->done; });
    shared->draw = nullptr;
    return std::move(shared->image);
  };
}

}  // namespace fw
