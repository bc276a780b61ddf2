/*
 * Gives a picture a mask made from another picture. An existing mask is drawn on at once;
 * otherwise a black mask is drawn lazily from the captured source.
 */
#include "framework/MaskFromPicture.h"

#include "framework/ImageGraphics.h"
#include "framework/PictureImpl.h"

namespace fw {

void MaskFromPicture(const PicturePtr& pic, const PicturePtr& source) {
  if (pic == nullptr || source == nullptr) return;
  if (pic->HasMask()) {
    pic->Mask()->GetGraphics().DrawPicture(source, 0, 0);
    return;
  }
  const int width = pic->Width(), height = pic->Height();
  pic->SetMask(PictureDrawnOnFirstUse(width, height, [source, width, height] {
    QImage mask(width, height, QImage::Format_RGB32);
    // If the image cannot be allocated, the null image is returned undrawn.
    if (mask.isNull()) return mask;
    mask.fill(0xff000000u);
    ImageGraphics(&mask).DrawPicture(source, 0, 0);
    return mask;
  }));
}

}  // namespace fw
