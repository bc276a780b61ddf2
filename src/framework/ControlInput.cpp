/*
 * Filters Qt input for one RectControl: only the left button counts, a press asks MouseDown
 * whether to capture, and captured_ links that answer to the drags and release that follow. A true
 * return consumes the event so the widget never sees it; plain moves, enter, leave and focus
 * notify the control and always pass on.
 */
#include "framework/ControlInput.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "framework/Dispatch.h"
#include "framework/KeyTranslation.h"
#include "framework/RectControl.h"

namespace fw {

bool ControlInput::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {  // a second click is a click like the first
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() != Qt::LeftButton) return false;
      // A press on a disabled control is swallowed without raising anything.
      if (!control_.IsEnabled()) return true;
      QPoint p = e->position().toPoint();
      // Cleared first so a handler that never answers leaves the press uncaptured.
      captured_ = false;
      Dispatch::Guard([&] { captured_ = control_.Event_MouseDown(p.x(), p.y()); });
      return captured_;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      QPoint p = e->position().toPoint();
      if (e->buttons() & Qt::LeftButton) {
        // A drag that began with an uncaptured press reaches the widget as usual.
        if (!captured_) return false;
        Dispatch::Guard([&] { control_.Event_MouseDrag(p.x(), p.y()); });
        return true;
      }
      Dispatch::Guard([&] { control_.Event_MouseMove(p.x(), p.y()); });
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() != Qt::LeftButton || !captured_) return false;
      captured_ = false;
      QPoint p = e->position().toPoint();
      Dispatch::Guard([&] { control_.Event_MouseUp(p.x(), p.y()); });
      return true;
    }
    case QEvent::Enter:
      Dispatch::Guard([this] { control_.Event_MouseEnter(); });
      return false;
    case QEvent::Leave:
      Dispatch::Guard([this] { control_.Event_MouseExit(); });
      return false;
    case QEvent::KeyPress: {
      auto* e = static_cast<QKeyEvent*>(event);
      String key = KeyFromQt(e->key(), e->text().toStdString());
      // Keys KeyFromQt cannot name, and any key on a disabled control, reach the widget untouched.
      if (key.empty() || !control_.IsEnabled()) return false;
      bool discard = false;
      Dispatch::Guard([&] { discard = control_.Event_KeyDown(key); });
      return discard;
    }
    case QEvent::FocusIn:
      Dispatch::Guard([this] { control_.Event_GotFocus(); });
      return false;
    case QEvent::FocusOut:
      Dispatch::Guard([this] { control_.Event_LostFocus(); });
      return false;
    default:
      return false;
  }
}

}  // namespace fw
