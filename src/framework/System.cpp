#include "framework/System.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>

#include "framework/CursorImpl.h"

namespace fw {
namespace {
bool hidden = false;
}  // namespace

namespace {
// Follows the pointer through the pointer events that reach any window of the program.
class PointerTracker : public QObject {
 public:
  QPoint last;
  bool seen = false;
  PointerTracker() { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
        last = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        seen = true;
        break;
      case QEvent::Enter:
        if (event->spontaneous()) {
          last = static_cast<QEnterEvent*>(event)->globalPosition().toPoint();
          seen = true;
        }
        break;
      default:
        break;
    }
    return false;
  }
};

QPoint MousePosition() {
  // On X11 asking the server is a round trip; elsewhere (the offscreen tests, which place the
  // pointer with QCursor::setPos) the toolkit's answer is exact and cheap.
  static PointerTracker* tracker =
      qApp != nullptr && QGuiApplication::platformName() == "xcb" ? new PointerTracker() : nullptr;
  if (tracker == nullptr || !tracker->seen) return QCursor::pos();
  return tracker->last;
}
}  // namespace

int System::MouseX() {
  return MousePosition().x();
}

int System::MouseY() {
  return MousePosition().y();
}

SystemCursors& System::Cursors() {
  static SystemCursors cursors;
  return cursors;
}

void SystemCursors::Hide() {
  hidden = true;
  SetSystemCursorHidden(true);
}

void SystemCursors::Show() {
  hidden = false;
  SetSystemCursorHidden(false);
}

bool SystemCursors::Hidden() const {
  return hidden;
}

MouseCursorPtr SystemCursors::StandardPointer() const {
  return MouseCursor::FromStandard(MouseCursor::Standard::Arrow);
}
MouseCursorPtr SystemCursors::InvisibleCursor() const {
  return MouseCursor::FromStandard(MouseCursor::Standard::Invisible);
}
MouseCursorPtr SystemCursors::FingerPointer() const {
  return MouseCursor::FromStandard(MouseCursor::Standard::FingerPointer);
}
MouseCursorPtr SystemCursors::IBeam() const {
  return MouseCursor::FromStandard(MouseCursor::Standard::IBeam);
}
MouseCursorPtr SystemCursors::Wait() const {
  return MouseCursor::FromStandard(MouseCursor::Standard::Wait);
}

}  // namespace fw
