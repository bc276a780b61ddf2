// A drawing started ahead is drawn once, by the first thread to begin it, and whoever takes
// it gets that image: after the worker finished, while it draws, or when no worker has begun.
#include "framework/DrawingAhead.h"

#include <gtest/gtest.h>

#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "framework/Dispatch.h"
#include "support/BusyWorkerThreads.h"
#include "support/EventLoopWait.h"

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
    // Every worker busy: the drawing stays queued behind them.
    std::optional<testing_support::BusyWorkerThreads> busy;
    if (when == When::kNoWorkerFree) busy.emplace();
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
    busy.reset();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(draws.load(), 1);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(2, 1), 0xff102030u);
    EXPECT_EQ(drewOn == std::this_thread::get_id(), when == When::kNoWorkerFree);
  }
}

// A watched drawing answers without waiting whether it is over, and tells the application's
// thread once it is, through the event loop (never from the worker, never inside the taking),
// whoever drew it; what the message throws is caught by the dispatch guard.
TEST(DrawingAhead, WatchedDrawingTellsTheApplicationsThreadOnceItIsOver) {
  for (When when : {When::kWorkerDrawing, When::kNoWorkerFree}) {
    SCOPED_TRACE(static_cast<int>(when));
    // Every worker busy: the drawing stays queued behind them.
    std::optional<testing_support::BusyWorkerThreads> busy;
    if (when == When::kNoWorkerFree) busy.emplace();
    Latch began, mayFinish;
    std::vector<std::thread::id> told;
    const int swallowed = fw::Dispatch::SwallowedCount();
    fw::DrawingAhead::Watched watched = fw::DrawingAhead::StartWatched(
        [&] {
          began.Open();
          if (when == When::kWorkerDrawing) mayFinish.Wait();
          return Filled(0xff405060u);
        },
        [&] {
          told.push_back(std::this_thread::get_id());
          throw fw::NilObjectException("told");
        });
    if (when == When::kWorkerDrawing) {
      began.Wait();
      EXPECT_FALSE(watched.done());
      mayFinish.Open();
    } else {
      EXPECT_FALSE(watched.done());
    }
    const QImage image = watched.take();
    EXPECT_TRUE(watched.done());
    EXPECT_EQ(image.pixel(0, 0), 0xff405060u);
    busy.reset();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(told.empty());
    ASSERT_TRUE(testing_support::RunPostedEvents());
    EXPECT_EQ(told, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(fw::Dispatch::SwallowedCount(), swallowed + 1);
  }
}

// A watched drawing is over for everyone before its end is told: held on the worker between
// the two, it answers done and gives its image without waiting, and nothing has been posted
// yet; once the worker goes on, the message comes, and what it runs finds the drawing over.
// (Told before it is over, a waiting window would ask, find the drawing still going on and
// never be told again.)
TEST(DrawingAhead, AWatchedDrawingIsOverBeforeItsEndIsPosted) {
  QThreadPool::globalInstance()->waitForDone();
  Latch over, mayTell;
  fw::DrawingAhead::SetBeforeTellingForTest([&] {
    over.Open();
    mayTell.Wait();
  });
  std::optional<fw::DrawingAhead::Watched> watched;
  std::vector<bool> doneWhenTold;
  watched = fw::DrawingAhead::StartWatched([] { return Filled(0xff708090u); },
                                           [&] { doneWhenTold.push_back(watched->done()); });
  over.Wait();
  const bool doneWhileHeld = watched->done();
  QImage image;
  if (doneWhileHeld) image = watched->take();  // waits for nothing: the worker is held
  const bool ranWhileHeld = testing_support::RunPostedEvents();
  const bool postedWhileHeld = !doneWhenTold.empty();
  mayTell.Open();
  QThreadPool::globalInstance()->waitForDone();
  fw::DrawingAhead::SetBeforeTellingForTest(nullptr);
  EXPECT_TRUE(ranWhileHeld);
  EXPECT_TRUE(doneWhileHeld);
  EXPECT_EQ(image.isNull() ? 0u : image.pixel(0, 0), 0xff708090u);
  EXPECT_FALSE(postedWhileHeld);
  ASSERT_TRUE(testing_support::RunPostedEvents());
  EXPECT_EQ(doneWhenTold, std::vector<bool>{true});
}

}  // namespace
