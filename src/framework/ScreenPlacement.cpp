#include "framework/ScreenPlacement.h"

#include <algorithm>

namespace fw {
namespace {

// Along one side: centred where the window fits, else at the screen's start (`keepEnd`: so that
// its end meets the screen's end).
int Along(int screenAt, int screenSize, int size, bool keepEnd) {
  if (size <= screenSize) return screenAt + (screenSize - size) / 2;
  return keepEnd ? screenAt + screenSize - size : screenAt;
}

}  // namespace

ScreenPlacement::Area ScreenPlacement::Centred(Area screen, int width, int height) {
  return {Along(screen.x, screen.width, width, true), Along(screen.y, screen.height, height, false), width,
          height};
}

ScreenPlacement::Area ScreenPlacement::InFrontOf(Area window, Area screen, int width, int height) {
  const int left = std::max(window.x, screen.x), top = std::max(window.y, screen.y);
  const int right = std::min(window.x + window.width, screen.x + screen.width);
  const int bottom = std::min(window.y + window.height, screen.y + screen.height);
  const Area seen = left < right && top < bottom ? Area{left, top, right - left, bottom - top} : window;
  return {seen.x + (seen.width - width) / 2, seen.y + (seen.height - height) / 2, width, height};
}

}  // namespace fw
