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
};

}  // namespace fw
