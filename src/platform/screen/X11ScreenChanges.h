// The screen's changes as the X server reports them: a damage object on the root window, made
// on the toolkit's own connection when the watch starts, reports every rectangle drawn on the
// screen, in any window (raw rectangles, so no report is lost between two reads). Reports are
// compared with the watched rectangle as they come; the rest are dropped. Without an X
// connection (the offscreen tests) or without the DAMAGE extension nothing is watched and
// Changed stays true. A watch that was not renewed for a second and has no wake-up due ends at
// its next report: its reader has stopped (the magnifier's page was left while it read).
#pragma once

#include <memory>

#include "platform/screen/ScreenChanges.h"

namespace pf {

class X11ScreenChanges : public ScreenChanges {
 public:
  X11ScreenChanges();
  ~X11ScreenChanges() override;

  void Watch(int left, int top, int width, int height) override;
  bool Changed() const override;
  void WakeOnChange(std::function<void()> wake) override;
  void Stop() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace pf
