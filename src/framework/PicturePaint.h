// Framework-private: drawing a picture (through its mask) with a QPainter.
#pragma once

#include <QPainter>

#include "framework/Picture.h"

namespace fw {

void PaintPicture(QPainter& painter, int x, int y, const PicturePtr& pic);

}  // namespace fw
