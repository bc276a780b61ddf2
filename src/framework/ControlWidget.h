// Framework-private: the plain widget of a control that draws itself (canvas, shapes, page
// panel). It paints by calling back into its control.
#pragma once

#include <QWidget>
#include <functional>

namespace fw {

class ControlWidget : public QWidget {
 public:
  using Painter = std::function<void(QPainter&)>;
  explicit ControlWidget(Painter painter = nullptr) : painter_(std::move(painter)) {}
  // Called after the widget's size changed.
  std::function<void()> onResize;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Painter painter_;
};

}  // namespace fw
