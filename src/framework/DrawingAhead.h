// A drawing that starts on a worker thread as soon as it is asked for: the pictures a window
// loads while it builds are drawn beside the building instead of in its first paint. Whoever
// needs the drawing first takes it: the worker's result (waiting while the worker draws), or
// a drawing of its own when no worker has begun yet, so a busy pool never delays a paint.
#pragma once

#include <QImage>
#include <functional>

namespace fw {

class DrawingAhead {
 public:
  // Queues `draw` on the toolkit's thread pool and gives the function that takes its image.
  // `draw` runs once, on whichever thread begins it; it must touch nothing another thread uses.
  static std::function<QImage()> Start(std::function<QImage()> draw);

  // A drawing started by StartWatched: `take` as Start gives it, and `done`, which answers
  // without waiting whether the drawing is over (taking it then does not wait).
  struct Watched {
    std::function<QImage()> take;
    std::function<bool()> done;
  };
  // Start, for a caller that goes on without the drawing and is told when it is over:
  // `whenDone` runs once on the application's thread, through its event loop and the dispatch
  // guard, after the drawing is over, whichever thread drew it. Without a running application
  // it never runs.
  static Watched StartWatched(std::function<QImage()> draw, std::function<void()> whenDone);

  // Called on the thread that drew, once the drawing is over (its image there to take) and
  // before `whenDone` is posted; nullptr for none. Lets a test hold a drawing between the two.
  // Set only while no drawing runs.
  static void SetBeforeTellingForTest(std::function<void()> hook);
};

}  // namespace fw
