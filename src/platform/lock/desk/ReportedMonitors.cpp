/*
 * Merges RandR's monitors and Xinerama's heads into one list with the primary monitor first, clips
 * each to the root window, drops empty and repeated results, and finds which head is the main
 * monitor.
 */
#include "platform/lock/desk/ReportedMonitors.h"

#include <algorithm>

namespace pf {

std::vector<DeskSnapshot::Area> ReportedMonitors::OnTheRoot(const std::vector<RandR>& monitors,
                                                            const std::vector<DeskSnapshot::Area>& heads,
                                                            int rootWidth, int rootHeight) {
  using Area = DeskSnapshot::Area;
  std::vector<Area> all;
  // Each primary one goes to the front, so with two primaries the later one ends up first.
  for (const RandR& m : monitors) all.insert(m.primary ? all.begin() : all.end(), m.area);
  for (const Area& h : heads) {
    if (std::find(all.begin(), all.end(), h) == all.end()) all.push_back(h);
  }
  std::vector<Area> onTheRoot;
  for (const Area& a : all) {
    const int left = std::max(a.x, 0), top = std::max(a.y, 0);
    // Clipped to the root: a head at x = -100, 300 wide, on a 1024-wide root becomes x = 0, 200
    // wide; one wholly off it is left with a width or height of zero or less.
    const Area part{left, top, std::min(a.x + a.width, rootWidth) - left, std::min(a.y + a.height, rootHeight) - top};
    if (!part.Empty() && std::find(onTheRoot.begin(), onTheRoot.end(), part) == onTheRoot.end())
      onTheRoot.push_back(part);
  }
  return onTheRoot;
}

int ReportedMonitors::MainHead(const std::vector<DeskSnapshot::Area>& onTheRoot,
                               const std::vector<DeskSnapshot::Area>& heads) {
  if (onTheRoot.empty()) return -1;
  const auto main = std::find(heads.begin(), heads.end(), onTheRoot.front());
  return main == heads.end() ? -1 : static_cast<int>(main - heads.begin());
}

}  // namespace pf
