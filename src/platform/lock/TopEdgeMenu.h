// The program's menu bar at the top edge of the screen: a thin strip along the top of the
// main monitor; when the pointer reaches it the menu bar of the installed application shows
// there, and it goes away when the pointer has left it and no menu is open. The strip is made
// along the top of the toolkit's main screen; the desk keeper moves it to the main monitor's
// top edge whenever that changes (TopEdgeStripRule), and the menu bar shows where the strip
// lies.
//
// The strip goes past the window manager (override-redirect) under every window manager, so it
// lies where it is put, along the whole top edge: a managed one is placed as the window manager
// likes (i3 gives it its smallest floating size across the middle of the screen, weston puts it
// across the desk with a shadow). The desk keeper keeps it in front of the desk's windows and of
// other clients' managed windows (TopEdgeStripRule), except while the menu bar, which goes past
// the window manager as well, shows over it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace pf {

class TopEdgeMenu : public QObject {
 public:
  // `barHidden`: the menu bar went away, and the strip is to stand in front again.
  explicit TopEdgeMenu(std::function<void()> barHidden);
  ~TopEdgeMenu() override;

  bool MenuBarShown() const;
  // The strip while it is to stand in front of every window; nil while the menu bar shows.
  QWidget* Strip() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowMenuBar();
  void HideWhenLeft();
  QPointer<QWidget> strip_;
  QPointer<QWidget> bar_;
  QTimer leaveCheck_;
  std::function<void()> barHidden_;
};

}  // namespace pf
