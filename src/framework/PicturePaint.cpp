/*
 * Draws a picture at x, y with a QPainter, composed through its mask first when it has one; nil
 * draws nothing.
 */
#include "framework/PicturePaint.h"

#include "framework/PictureImpl.h"

namespace fw {

void PaintPicture(QPainter& painter, int x, int y, const PicturePtr& pic) {
  if (pic == nullptr) return;
  if (pic->HasMask()) {
    painter.drawImage(x, y, PictureWithAlpha(*pic));
  } else {
    painter.drawImage(x, y, PictureImage(*pic));
  }
}

}  // namespace fw
