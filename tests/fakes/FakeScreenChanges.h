// The screen's changes for tests: records every rectangle watched and every stop, and a test
// says what is drawn (Draw). A drawing that meets the watched rectangle marks it changed and
// wakes the reader at once. It can be told that the screen cannot be watched.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/screen/ScreenChanges.h"

namespace pf {

class FakeScreenChanges : public ScreenChanges {
 public:
  struct Area {
    int left, top, width, height;
    bool operator==(const Area&) const = default;
  };

  void Watch(int left, int top, int width, int height) override {
    watches_.push_back({left, top, width, height});
    watching_ = watchable_;
    changed_ = false;
  }
  bool Changed() const override { return !watching_ || changed_; }
  void WakeOnChange(std::function<void()> wake) override {
    wake_ = std::move(wake);
    if (wake_ && Changed()) Wake();
  }
  void Stop() override {
    watching_ = false;
    wake_ = nullptr;
    ++stops_;
  }

  // Something is drawn at this rectangle of the screen.
  void Draw(int left, int top, int width, int height) {
    if (!watching_ || watches_.empty()) return;
    const Area& a = watches_.back();
    if (left >= a.left + a.width || a.left >= left + width || top >= a.top + a.height || a.top >= top + height) return;
    changed_ = true;
    if (wake_) Wake();
  }

  void SetWatchable(bool watchable) { watchable_ = watchable; }
  bool Watching() const { return watching_; }
  bool WakeDue() const { return static_cast<bool>(wake_); }
  const std::vector<Area>& Watches() const { return watches_; }
  int Stops() const { return stops_; }

 private:
  void Wake() { std::exchange(wake_, nullptr)(); }

  bool watchable_ = true;
  bool watching_ = false;
  bool changed_ = false;
  std::function<void()> wake_;
  std::vector<Area> watches_;
  int stops_ = 0;
};

}  // namespace pf
