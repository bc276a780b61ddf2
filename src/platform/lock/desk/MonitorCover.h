// The black over one monitor beyond the main one while the desk is closed (OtherMonitorsRule): a
// window past the window manager, so it stands exactly where it is put whatever the window
// manager knows of the monitors, filled by the X server, that never takes the keyboard. Clicks on
// it do nothing; the pointer's moves over it still reach the program, so the big cursor follows
// the mouse there.
#pragma once

#include <QPointer>

class QWidget;

namespace pf {

class MonitorCover {
 public:
  MonitorCover();
  ~MonitorCover();
  MonitorCover(const MonitorCover&) = delete;
  MonitorCover& operator=(const MonitorCover&) = delete;

  // Its window: made hidden, its X window already there.
  QWidget* Window() const { return window_; }

 private:
  QPointer<QWidget> window_;
};

}  // namespace pf
