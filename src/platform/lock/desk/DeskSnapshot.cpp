/*
 * Looks things up in a snapshot by linear scans: the first desk window marked backdrop or front,
 * the viewable desk window a root's child holds, a root's child's place in the stacking, and the
 * managed client inside a root's child.
 */
#include "platform/lock/desk/DeskSnapshot.h"

#include <algorithm>

namespace pf {

const DeskSnapshot::Shown* DeskSnapshot::Backdrop() const {
  for (const Shown& s : desk) {
    if (s.backdrop) return &s;
  }
  return nullptr;
}

const DeskSnapshot::Shown* DeskSnapshot::Front() const {
  for (const Shown& s : desk) {
    if (s.front) return &s;
  }
  return nullptr;
}

const DeskSnapshot::Shown* DeskSnapshot::ShownAt(XWindowId top) const {
  // A top of 0 names no root's child and never matches.
  if (top == 0) return nullptr;
  for (const Shown& s : desk) {
    if (s.map == Shown::Map::kViewable && s.top == top) return &s;
  }
  return nullptr;
}

int DeskSnapshot::IndexOf(XWindowId top) const {
  for (int i = 0; i < static_cast<int>(stacking.size()); ++i) {
    if (stacking[i].top == top) return i;
  }
  return -1;
}

bool DeskSnapshot::OtherClientsOnScreen(const Stacked& s) const {
  return !s.ours && s.viewable && s.inputOutput && s.onScreen && ShownAt(s.top) == nullptr;
}

bool DeskSnapshot::Popup(const Stacked& s) const {
  return windowManager ? ManagedClient(s) == 0 : s.overrideRedirect;
}

XWindowId DeskSnapshot::ManagedClient(const Stacked& s) const {
  auto listed = [&](XWindowId w) { return std::find(clients.begin(), clients.end(), w) != clients.end(); };
  // The root's child itself counts first, so a client without a frame is its own managed client.
  if (listed(s.top) || s.topHasWmState) return s.top;
  // Level by level: the frame's children, then theirs.
  std::vector<int> level{-1};
  // `level` holds the indices in `inside` of one depth, starting at -1 for the root's child; with
  // kClientDepth 3 the loop makes two passes, the frame's children and then theirs.
  for (int depth = 1; depth < kClientDepth && !level.empty(); ++depth) {
    std::vector<int> next;
    for (int i = 0; i < static_cast<int>(s.inside.size()); ++i) {
      if (std::find(level.begin(), level.end(), s.inside[i].parent) == level.end()) continue;
      if (listed(s.inside[i].id) || s.inside[i].hasWmState) return s.inside[i].id;
      next.push_back(i);
    }
    level = std::move(next);
  }
  return 0;
}

}  // namespace pf
