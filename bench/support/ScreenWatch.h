// The start-up benches' frame grabber: it reads the whole screen again and again from the
// moment a program is started until one picture has stayed unchanged for a while, and tells
// when that settled picture first appeared. The same rule serves every program measured, so a
// frame that is still missing a part (a label shown after the first paint, say) is not taken
// for the finished one.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <vector>

#include "support/Clocks.h"
#include "support/RootPixels.h"

namespace bench_support {

// One picture the screen showed during a start, kept only when asked for.
struct ScreenFrame {
  double ms = 0;  // first grabbed this long after the start
  std::vector<uint32_t> pixels;
};

struct SettledScreen {
  // From the start to the first grab that showed the settled picture; -1 when no picture other
  // than the screen before the start stayed `settleMs` within the time allowed.
  double firstMs = -1;
  // From the start to the first grab that differed from the screen before it (a partly drawn
  // frame, a window's background).
  double firstChangeMs = -1;
  // The processor time of the started process's main thread when the settled picture first
  // appeared (-1 when it could not be read).
  double cpuMs = -1;
  int pictures = 0;            // different pictures seen after the start, the settled one included
  double grabIntervalMs = -1;  // the median time from one grab to the next: the resolution
  std::vector<uint32_t> pixels;  // the settled picture, row by row, 0xRRGGBB
};

class ScreenWatch {
 public:
  explicit ScreenWatch(const RootPixels& screen) : screen_(screen) {}

  // The whole screen now; false when it could not be read.
  bool Grab(std::vector<uint32_t>& pixels) const;
  static uint64_t Hash(const std::vector<uint32_t>& pixels);

  // Grabs the whole screen from `start` (when process `pid` was started) until one picture
  // other than `before` (the screen as it was before the start) has stayed unchanged for
  // `settleMs`, or `timeoutMs` after the start. Each grab is stamped with the time it was asked
  // for. `frames`, when given, receives every different picture seen (at most `maxFrames`).
  SettledScreen WatchStart(Clock::time_point start, pid_t pid, const std::vector<uint32_t>& before,
                           int settleMs = 1500, int timeoutMs = 30000, std::vector<ScreenFrame>* frames = nullptr,
                           size_t maxFrames = 64) const;

  // Waits until the screen shows `pixels` again (the empty desk after a program has quit); false
  // when it does not within `timeoutMs`.
  bool WaitForPicture(const std::vector<uint32_t>& pixels, int timeoutMs) const;

 private:
  const RootPixels& screen_;
};

// How many pixels differ between two pictures of the same size (all of them when the sizes differ).
size_t DifferentPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);

}  // namespace bench_support
