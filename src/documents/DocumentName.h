// Whether a name the child typed can become a document's file name. The name is kept exactly
// as typed (spaces, accents and letter case included) whenever it is safe as one file name in
// the kind's folder; anything that could reach another folder, hide the file or carry control
// characters is refused, and nothing is written. A name of white space only counts as no name;
// invisible characters that would make a name look like another, or show it reversed, are
// refused.
#pragma once

#include "framework/Types.h"

namespace pd {

class DocumentName {
 public:
  enum class Problem {
    kNone,      // usable as it is
    kEmpty,     // nothing typed, or white space only
    kNotAName,  // ".", "..", a "/", a leading "." (a hidden file), a control character, a
                // direction control or a zero-width character
    kTooLong,   // more than kMaxBytes bytes of UTF-8
  };

  // File systems hold at most 255 bytes per name.
  static constexpr size_t kMaxBytes = 255;

  // A new name: everything above.
  static Problem Check(const fw::String& name);
  // The name of a file that is already there (read or erased from a drawer): only what keeps
  // the name to one file in the folder, so a file named by an older version stays usable.
  static Problem CheckExisting(const fw::String& name);
};

}  // namespace pd
