// Whether a name the child typed can become a document's file name. The name is kept exactly
// as typed (spaces, accents and letter case included) whenever it is safe as one file name in
// the kind's folder; anything that could reach another folder, hide the file or carry control
// characters is refused, and nothing is written.
#pragma once

#include "framework/Types.h"

namespace pd {

class DocumentName {
 public:
  enum class Problem {
    kNone,      // usable as it is
    kEmpty,     // nothing typed
    kNotAName,  // ".", "..", a "/", a leading "." (a hidden file), a control character
    kTooLong,   // more than kMaxBytes bytes of UTF-8
  };

  // File systems hold at most 255 bytes per name.
  static constexpr size_t kMaxBytes = 255;

  static Problem Check(const fw::String& name);
};

}  // namespace pd
