// Where a font family stands in the installed font list (fw::Font(i), 0 to fw::FontCount() - 1),
// as the writing page's font slider counts it. The list is read once into a lookup table, so
// following the selection costs one look-up however many fonts are installed, never a walk
// over the whole list on every move of the insertion point.
#pragma once

#include "framework/Types.h"

namespace pd {

class FontIndex {
 public:
  // The position of `family` (letter case ignored when no exact match exists); -1 when it is
  // not installed.
  static int Of(const fw::String& family);
};

}  // namespace pd
