#include "framework/HeldKeys.h"

#include <QApplication>
#include <QKeyEvent>

namespace fw {

HeldKeys::HeldKeys() {
  QCoreApplication::instance()->installEventFilter(this);
}

HeldKeys& HeldKeys::Instance() {
  static HeldKeys* instance = new HeldKeys();  // lives as long as the application
  return *instance;
}

bool HeldKeys::IsDown(int scanCode) const {
  if (query_) {
    if (const std::optional<bool> down = query_(scanCode)) return *down;
  }
  return down_.count(scanCode) != 0;
}

bool HeldKeys::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // A key event is offered to each widget it propagates through; the set makes that
      // harmless. Auto-repeat sends release-press pairs while the key stays down: ignored.
      auto* e = static_cast<QKeyEvent*>(event);
      if (e->isAutoRepeat() || e->nativeScanCode() == 0) break;
      int code = static_cast<int>(e->nativeScanCode());
      if (event->type() == QEvent::KeyPress) {
        down_.insert(code);
      } else {
        down_.erase(code);
      }
      break;
    }
    case QEvent::ApplicationDeactivate:
      // Keys released while another program has the focus are never reported here.
      down_.clear();
      break;
    case QEvent::ApplicationStateChange:
      if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) {
        down_.clear();
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace fw
