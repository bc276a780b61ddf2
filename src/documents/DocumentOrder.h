// The order in which the drawers and the notes pad show documents: the order a person
// expects, not the order of the bytes. Letters compare without regard to case ("apple" before
// "Zoo"), a run of digits compares by its value ("note 2" before "note 10"), and any other
// character by its code point. Names this makes equal ("Apple" and "apple", "x07" and "x7")
// fall back to byte order, so a folder's names always come out in one and the same order.
#pragma once

#include "framework/Types.h"

namespace pd {

class DocumentOrder {
 public:
  // True when the document named `a` is listed before the one named `b`; a strict weak order,
  // ready for std::sort.
  static bool Before(const fw::String& a, const fw::String& b);
};

}  // namespace pd
