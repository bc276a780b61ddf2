#include "painting/sPicture.h"

namespace pd {

// Pen and colour are not touched.
void sPicture::DrawInto(fw::Graphics& g) {
  if (thing != nullptr) g.DrawPicture(thing, left, top);
}

}  // namespace pd
