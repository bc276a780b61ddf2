// Framework-private: the widget behind a window (a top-level window, or an embedded panel's
// area): paints the back colour, the backdrop and the window's Paint, and turns input that
// reaches no control into the window's own events.
#pragma once

#include <QWidget>

namespace fw {

class Window;

class WindowSurface : public QWidget {
 public:
  WindowSurface(Window& window, bool embedded);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Runs a window event through the dispatch guard, unless the window is being destroyed.
  template <class F>
  void Raise(F&& f);
  Window& window_;
  bool embedded_;
  bool captured_ = false;
};

}  // namespace fw
