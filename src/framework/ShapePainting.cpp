/*
 * Draws a shape into a fresh frame of the widget's size, then copies that frame onto the widget.
 */
#include "framework/ShapePainting.h"

#include "framework/ImageGraphics.h"
#include "framework/PaintFrame.h"

namespace fw {

void PaintShape(QPainter& painter, const QWidget& widget, const std::function<void(Graphics&)>& draw) {
  PaintFrame frame(widget.size());
  {
    ImageGraphics g(&frame.Image());
    draw(g);
  }
  painter.drawImage(0, 0, frame.Image());
}

}  // namespace fw
