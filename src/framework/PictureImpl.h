// Framework-private: the pixels behind a Picture. Only framework and platform code
// includes this header (it brings in Qt).
#pragma once

#include <QImage>
#include <functional>

#include "framework/Picture.h"
#include "framework/PictureOnFirstUse.h"  // PictureIsDrawn

namespace fw {

// The pixels of a picture (QImage::Format_RGB32, no alpha: opacity lives in the mask).
QImage& PictureImage(Picture& pic);
const QImage& PictureImage(const Picture& pic);

// A new picture around `pixels` (QImage::Format_RGB32), taken as they are: no copy, no fill.
// Nil for a null image, another format, or more than Picture::kMaxPixels pixels.
PicturePtr PictureFromPixels(QImage pixels, int depth = 32);

// A new picture of width x height whose pixels `draw` makes the first time anything needs
// them (drawing the picture, reading or writing its pixels, its Graphics or RGBSurface); until
// then it holds no pixels. `draw` should give a QImage::Format_RGB32 image of that size; any
// other answer leaves the picture white. Nil for an impossible size or no `draw`.
PicturePtr PictureDrawnOnFirstUse(int width, int height, std::function<QImage()> draw);

// A new picture of `drawing` (QImage::Format_ARGB32_Premultiplied) laid onto white, made in
// the drawing's own buffer: the same pixels as drawing it with QPainter onto a white RGB32
// image. Nil for a null image or another format.
PicturePtr PictureOnWhite(QImage drawing);
// The same as an image: `drawing` laid onto white in its own buffer, as QImage::Format_RGB32
// (a null image for a null image or another format).
QImage ImageOnWhite(QImage drawing);

// The image PictureWithAlpha last composed for `pic` from pixels and a mask with these cache
// keys (QImage::cacheKey), or a null image when it composed none from them.
QImage CachedWithAlpha(const Picture& pic, qint64 pixelsKey, qint64 maskKey);
void KeepWithAlpha(const Picture& pic, const QImage& image, qint64 pixelsKey, qint64 maskKey);

// A new picture holding a copy of `image` (converted to RGB32). When the image has an
// alpha channel and `maskFromAlpha` is true, the picture gets a mask from it
// (alpha 255 black, alpha 0 white, grey in between).
PicturePtr PictureFromImage(const QImage& image, bool maskFromAlpha = false);

// The picture composed through its mask, as QImage::Format_ARGB32_Premultiplied.
QImage PictureWithAlpha(const Picture& pic);

}  // namespace fw
