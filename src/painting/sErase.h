// An eraser stroke (tool "ERSE"): a freehand stroke that is always white, whatever colour the
// canvas hands it, drawn over what lies beneath. Erasing removes nothing from the painting.
#pragma once

#include "painting/sFreehand.h"

namespace pd {

class sErase : public sFreehand {
 public:
  void SetProperties(bool fill, fw::Color color, int32_t thickness) override;
};

}  // namespace pd
