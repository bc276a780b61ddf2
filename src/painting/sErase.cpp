#include "painting/sErase.h"

namespace pd {

// The eraser paints white whatever colour it is given; it has no fill.
void sErase::SetProperties(bool fill, fw::Color, int32_t pen) {
  sFreehand::SetProperties(fill, fw::Color(255, 255, 255), pen);
}

}  // namespace pd
