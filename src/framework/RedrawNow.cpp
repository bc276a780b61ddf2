#include "framework/RedrawNow.h"

#include <QWidget>

#include "framework/RectControl.h"

namespace fw {

void RedrawNow(RectControl& control) {
  QWidget* widget = control.GetPlacement().widget;
  if (widget != nullptr && widget->isVisible()) widget->repaint();
}

}  // namespace fw
