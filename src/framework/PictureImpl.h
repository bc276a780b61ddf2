// Framework-private: the pixels behind a Picture. Only framework and platform code
// includes this header (it brings in Qt).
#pragma once

#include <QImage>

#include "framework/Picture.h"

namespace fw {

// The pixels of a picture (QImage::Format_RGB32, no alpha: opacity lives in the mask).
QImage& PictureImage(Picture& pic);
const QImage& PictureImage(const Picture& pic);

// A new picture holding a copy of `image` (converted to RGB32). When the image has an
// alpha channel and `maskFromAlpha` is true, the picture gets a mask from it
// (alpha 255 black, alpha 0 white, grey in between).
PicturePtr PictureFromImage(const QImage& image, bool maskFromAlpha = false);

// The picture composed through its mask, as QImage::Format_ARGB32_Premultiplied.
QImage PictureWithAlpha(const Picture& pic);

}  // namespace fw
