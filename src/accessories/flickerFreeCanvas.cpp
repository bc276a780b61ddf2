/*
 * Registers the canvas class, paints its picture stretched over the canvas, and repaints on
 * request without erasing first.
 */
#include "accessories/flickerFreeCanvas.h"

namespace pd {

const fw::ClassInfo& flickerFreeCanvas::Class() {
  static const fw::ClassInfo info("flickerFreeCanvas", &fw::Canvas::Class(), {fw::Unwritten("pic")}, {});
  return info;
}

void flickerFreeCanvas::Draw(fw::Graphics& g) {
  if (pic == nullptr) return;
  // The whole picture maps onto the whole canvas, so a 100 x 100 picture on a 362 x 200 canvas
  // stretches unevenly.
  g.DrawPicture(pic, 0, 0, Width(), Height(), 0, 0, pic->Width(), pic->Height());
}

void flickerFreeCanvas::Redraw() {
  Refresh(false);
}

}  // namespace pd
