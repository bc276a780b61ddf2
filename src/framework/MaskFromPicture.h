// A mask drawn from another picture when it is first needed.
#pragma once

#include "framework/Picture.h"

namespace fw {

// Gives `pic` the mask that pic->Mask()->GetGraphics().DrawPicture(source, 0, 0) would give it
// (black, with `source` drawn on it whole and unscaled at (0, 0), through the source's own mask
// if it has one). A picture without a mask gets a mask drawn the first time anything needs its
// pixels, so neither it nor `source` is drawn before then; a picture that has a mask already
// has `source` drawn into it at once. Nothing happens for a nil `pic` or `source`.
void MaskFromPicture(const PicturePtr& pic, const PicturePtr& source);

}  // namespace fw
