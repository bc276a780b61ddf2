// The program's menu bar at the top edge of the screen: a thin strip along the top of the
// main screen; when the pointer reaches it the menu bar of the installed application shows
// there, and it goes away when the pointer has left it and no menu is open.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace pf {

class TopEdgeMenu : public QObject {
 public:
  // `placedByItself`: the strip goes where it is put, past the window manager (on XWayland,
  // where the compositor places every managed window itself).
  explicit TopEdgeMenu(bool placedByItself);
  ~TopEdgeMenu() override;

  bool MenuBarShown() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowMenuBar();
  void HideWhenLeft();
  QPointer<QWidget> strip_;
  QPointer<QWidget> bar_;
  QTimer leaveCheck_;
};

}  // namespace pf
