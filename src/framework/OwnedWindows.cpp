/*
 * Keeps program-owned windows alive in one static list until they close. Each closed window then
 * goes through ReleaseLater, which destroys it from a zero-delay timer on a later event-loop turn.
 * ReleaseOwnedWindows runs the AtRelease calls and then empties the list at the runtime's end.
 */
#include "framework/OwnedWindows.h"

#include <QTimer>
#include <algorithm>
#include <vector>

namespace fw {
namespace {
std::vector<std::unique_ptr<Window>>& Kept() {
  static std::vector<std::unique_ptr<Window>> kept;
  return kept;
}
std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}
}  // namespace

void KeepUntilClosed(std::unique_ptr<Window> window) {
  Window* raw = window.get();
  Kept().push_back(std::move(window));
  // The hook captures the raw pointer, because the unique_ptr now lives in the list.
  raw->SetAfterClose([raw] {
    auto& kept = Kept();
    auto it = std::find_if(kept.begin(), kept.end(), [raw](const auto& w) { return w.get() == raw; });
    // The window may have left the list already, for instance through ReleaseOwnedWindows, and
    // then there is nothing to do.
    if (it == kept.end()) return;
    std::unique_ptr<Window> closed = std::move(*it);
    kept.erase(it);
    ReleaseLater(std::move(closed));
  });
}

void ReleaseLater(std::unique_ptr<Window> window) {
  if (window == nullptr) return;
  window->SetAfterClose(nullptr);
  Window* raw = window.release();
  // Kept in the list as well, so that the runtime's end releases it if the loop never turns.
  Kept().emplace_back(raw);
  QTimer::singleShot(0, [raw] {
    auto& kept = Kept();
    auto it = std::find_if(kept.begin(), kept.end(), [raw](const auto& w) { return w.get() == raw; });
    if (it != kept.end()) kept.erase(it);  // destroys it
  });
}

void AtRelease(void (*release)()) {
  Releases().push_back(release);
}

void ReleaseOwnedWindows() {
  for (auto release : Releases()) release();
  Releases().clear();
  while (!Kept().empty()) {
    // The window is taken out of the list and popped before it is destroyed, so a destructor that
    // touches the list never sees itself in it.
    std::unique_ptr<Window> last = std::move(Kept().back());
    Kept().pop_back();
    last.reset();
  }
}

}  // namespace fw
