/*
 * RedrawNow repaints the whole widget synchronously, while DrawChangesNow only flushes the update
 * requests already pending for the control's window.
 */
#include "framework/RedrawNow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "framework/RectControl.h"

namespace fw {

void RedrawNow(RectControl& control) {
  QWidget* widget = control.GetPlacement().widget;
  // An absent or hidden widget is skipped, since repainting it would show nothing.
  if (widget != nullptr && widget->isVisible()) widget->repaint();
}

}  // namespace fw

namespace fw {

void DrawChangesNow(RectControl& control) {
  QWidget* widget = control.GetPlacement().widget;
  if (widget == nullptr || !widget->isVisible()) return;
  QCoreApplication::sendPostedEvents(widget->window(), QEvent::UpdateRequest);
}

}  // namespace fw
