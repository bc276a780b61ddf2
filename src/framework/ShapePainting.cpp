#include "framework/ShapePainting.h"

#include "framework/ImageGraphics.h"

namespace fw {

void PaintShape(QPainter& painter, const QWidget& widget, const std::function<void(Graphics&)>& draw) {
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    ImageGraphics g(&image);
    draw(g);
  }
  painter.drawImage(0, 0, image);
}

}  // namespace fw
