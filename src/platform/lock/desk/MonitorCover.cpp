/*
 * Builds the cover's hidden, frameless, unfocusable window past the window manager, painted black,
 * and deletes it on destruction.
 */
#include "platform/lock/desk/MonitorCover.h"

#include <QWidget>

#include "platform/screen/ServerFilledWindow.h"

namespace pf {

MonitorCover::MonitorCover()
    : window_(new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                       Qt::X11BypassWindowManagerHint)) {
  window_->setAttribute(Qt::WA_ShowWithoutActivating);
  window_->setStyleSheet("background: black");  // where the server cannot fill it
  ServerFilledWindow::Install(*window_, [] { return fw::Color(0, 0, 0); });
  // winId() makes the X window now, while it stays hidden.
  window_->winId();
}

MonitorCover::~MonitorCover() {
  delete window_;
}

}  // namespace pf
