// A drawing started ahead is drawn once, by the first thread to begin it, and whoever takes
// it gets that image: after the worker finished, while it draws, or when no worker has begun.
#include "framework/DrawingAhead.h"

#include <gtest/gtest.h>

#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// A one-way signal between threads.
class Latch {
 public:
  void Open() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      open_ = true;
    }
    opened_.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> hold(lock_);
    opened_.wait(hold, [this] { return open_; });
  }

 private:
  std::mutex lock_;
  std::condition_variable opened_;
  bool open_ = false;
};

QImage Filled(QRgb colour) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

enum class When { kWorkerFinished, kWorkerDrawing, kNoWorkerFree };

TEST(DrawingAhead, DrawsOnceAndTheFirstToBeginIsTheOneThatDraws) {
  for (When when : {When::kWorkerFinished, When::kWorkerDrawing, When::kNoWorkerFree}) {
    SCOPED_TRACE(static_cast<int>(when));
    QThreadPool* pool = QThreadPool::globalInstance();
    Latch blockerRuns, releaseBlocker;
    if (when == When::kNoWorkerFree) {
      // Every worker busy: the drawing stays queued behind them.
      pool->setMaxThreadCount(1);
      pool->start([&] {
        blockerRuns.Open();
        releaseBlocker.Wait();
      });
      blockerRuns.Wait();
    }
    std::atomic<int> draws{0};
    std::thread::id drewOn;
    Latch began, mayFinish, finished;
    auto take = fw::DrawingAhead::Start([&] {
      ++draws;
      drewOn = std::this_thread::get_id();
      began.Open();
      if (when == When::kWorkerDrawing) mayFinish.Wait();
      finished.Open();
      return Filled(0xff102030u);
    });
    std::thread releaser;
    if (when == When::kWorkerFinished) finished.Wait();
    if (when == When::kWorkerDrawing) {
      began.Wait();
      releaser = std::thread([&] { mayFinish.Open(); });  // while this thread waits in take()
    }
    const QImage image = take();
    if (releaser.joinable()) releaser.join();
    if (when == When::kNoWorkerFree) {
      releaseBlocker.Open();
      pool->waitForDone();
      pool->setMaxThreadCount(QThread::idealThreadCount());
    }
    pool->waitForDone();
    EXPECT_EQ(draws.load(), 1);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(2, 1), 0xff102030u);
    EXPECT_EQ(drewOn == std::this_thread::get_id(), when == When::kNoWorkerFree);
  }
}

}  // namespace
