// The program's menu bar at the top edge of the screen: a thin strip along the top of the
// main screen; when the pointer reaches it the menu bar of the installed application shows
// there, and it goes away when the pointer has left it and no menu is open.
//
// The strip goes past the window manager (override-redirect) under every window manager, so it
// lies where it is put, along the whole top edge: a managed one is placed as the window manager
// likes (i3 gives it its smallest floating size across the middle of the screen, weston puts it
// across the desk with a shadow). It is kept in front: whenever another window covers it (the
// window manager restacking the desk, a full-screen window) it is raised again, except while
// the menu bar, which goes past the window manager as well, shows over it. The server reports
// that by VisibilityNotify; under a compositing window manager (marco, as MATE runs it) every
// window counts as unobscured, so the strip is also checked after each change of the desk's
// stacking (RaiseIfCovered).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace pf {

class TopEdgeMenu : public QObject, public QAbstractNativeEventFilter {
 public:
  TopEdgeMenu();
  ~TopEdgeMenu() override;

  bool MenuBarShown() const;
  // Raises the strip when a window stands in front of it: another client's, or one of the
  // program's that the window manager manages (not its own menus, tool tips or big cursor).
  void RaiseIfCovered();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  void ShowMenuBar();
  void HideWhenLeft();
  void RaiseStrip();
  QPointer<QWidget> strip_;
  QPointer<QWidget> bar_;
  QTimer leaveCheck_;
  bool filtering_ = false;
};

}  // namespace pf
