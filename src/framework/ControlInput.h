// Framework-private: turns the Qt input events of a control's widget into the control's
// mouse, key and focus events, each through the dispatch guard (subclasses override the
// Event_* methods with program code, which must not throw into the toolkit).
#pragma once

#include <QObject>

namespace fw {

class RectControl;

class ControlInput : public QObject {
 public:
  explicit ControlInput(RectControl& control) : control_(control) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  RectControl& control_;
  bool captured_ = false;  // MouseDown answered true: drags and the release follow
};

}  // namespace fw
