#include "framework/WindowSurface.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "framework/DefaultButtons.h"
#include "framework/ImageGraphics.h"
#include "framework/KeyTranslation.h"
#include "framework/PicturePaint.h"
#include "framework/Window.h"

namespace fw {

template <class F>
void WindowSurface::Raise(F&& f) {
  if (!window_.Destroying()) Dispatch::Guard(std::forward<F>(f));
}

WindowSurface::WindowSurface(Window& window, bool embedded) : window_(window), embedded_(embedded) {
  setMouseTracking(true);
  // A click on a control that takes no focus (a canvas button, a label) must leave the focus
  // where it is, in the text field beside it, say. With a click focus policy here, the toolkit
  // would pass such a click's focus on to the surface behind the control; so the surface takes
  // the focus itself, and only from a click on its bare background (mousePressEvent).
  setFocusPolicy(Qt::NoFocus);
  if (embedded) setAttribute(Qt::WA_NoMousePropagation);
}

void WindowSurface::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (window_.HasBackColor()) {
    Color c = window_.BackColor();
    painter.fillRect(rect(), QColor(c.r, c.g, c.b));
  }
  PaintPicture(painter, 0, 0, window_.Backdrop());
  if (window_.HasPaintHandler()) {
    QImage layer(size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
      ImageGraphics g(&layer);
      Raise([&] { window_.Event_Paint(g); });
    }
    painter.drawImage(0, 0, layer);
  }
}

void WindowSurface::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QPoint p = event->position().toPoint();
  // A click that a control under the pointer let through is the control's, not the
  // background's.
  if (childAt(p) == nullptr && !hasFocus()) setFocus(Qt::MouseFocusReason);
  Raise([&] { captured_ = window_.Event_MouseDown(p.x(), p.y()); });
}

void WindowSurface::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

void WindowSurface::mouseMoveEvent(QMouseEvent* event) {
  QPoint p = event->position().toPoint();
  if (event->buttons() & Qt::LeftButton) {
    if (captured_) Raise([&] { window_.Event_MouseDrag(p.x(), p.y()); });
    return;
  }
  Raise([&] { window_.Event_MouseMove(p.x(), p.y()); });
}

void WindowSurface::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !captured_) return;
  captured_ = false;
  QPoint p = event->position().toPoint();
  Raise([&] { window_.Event_MouseUp(p.x(), p.y()); });
}

void WindowSurface::enterEvent(QEnterEvent* /*event*/) {
  Raise([&] { window_.Event_MouseEnter(); });
}

void WindowSurface::leaveEvent(QEvent* /*event*/) {
  Raise([&] { window_.Event_MouseExit(); });
}

void WindowSurface::keyPressEvent(QKeyEvent* event) {
  String key = KeyFromQt(event->key(), event->text().toStdString());
  bool handled = false;
  // Return, Enter and Escape press the default or cancel button showing here before the
  // window's own KeyDown sees them.
  if (!key.empty() && !window_.Destroying()) handled = PressKeyButton(window_, key);
  if (!key.empty() && !handled) Raise([&] { handled = window_.Event_KeyDown(key); });
  if (!handled) event->ignore();
}

void WindowSurface::closeEvent(QCloseEvent* event) {
  // Only a window manager's close request gets here: the program closes windows through
  // Window::Close, which hides the surface.
  event->ignore();
  if (embedded_ || window_.Destroying()) return;
  // Every window may refuse the request in CancelClose (a question that must be answered).
  bool cancel = false;
  Raise([&] { cancel = window_.Event_CancelClose(); });
  if (cancel || window_.Destroying()) return;
  // Without a close button of its own, a window answers the request as it answers Escape:
  // through its cancel button, the dialog's own way out, where it has one; otherwise not at all.
  if (!window_.CloseButton()) {
    PressKeyButton(window_, "\x1b");
    return;
  }
  window_.Close();
}

void WindowSurface::moveEvent(QMoveEvent* /*event*/) {
  if (!embedded_ && isVisible()) Raise([&] { window_.Event_Moved(); });
}

void WindowSurface::resizeEvent(QResizeEvent* /*event*/) {
  if (isVisible()) Raise([&] { window_.Event_Resized(); });
}

// A top-level window's activation follows the system's focus; an embedded panel is activated
// and deactivated as it starts and stops showing on its window (Window::UpdatePlacements).
void WindowSurface::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !embedded_) {
    if (isActiveWindow()) {
      Raise([&] { window_.Event_Activate(); });
    } else {
      Raise([&] { window_.Event_Deactivate(); });
    }
  }
  QWidget::changeEvent(event);
}

}  // namespace fw
