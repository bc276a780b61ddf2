// Writings on the disk: the writing page's styled text in the framework's styled-text form
// (fw::StyledDocument), one file per writing in the writings' folder. A file is a writing only
// when it holds that form within the caps below; anything else (missing, unreadable, too
// large, too many style runs, another kind of file) is no writing, and callers show why
// instead of loading it as text.
//
// A writing's text is held to the rule for text from outside (fw::OutsideText) before it goes
// into a field: a longer one shows its beginning, and the caller says it was shortened. The
// file stays as it is unless the child saves.
#pragma once

#include <cstddef>
#include <optional>

#include "documents/DocumentFolder.h"
#include "framework/Types.h"

namespace fw {
class EditField;
}

namespace pd {

class WritingFile {
 public:
  // Larger files are no writings of this program: the longest text the field takes (200,000
  // characters, 800 KB in four-byte characters) with the most style runs stays below half of it.
  static constexpr size_t kMaxBytes = 4u * 1024 * 1024;

  static constexpr const char* kShortened =
      "This writing is too long to show whole. Only its beginning is shown; the file stays as it is "
      "unless you save it.";

  struct Loaded {
    // The styled text for EditField::SetStyledText; nothing when the file is no readable writing.
    std::optional<fw::String> styledText;
    bool shortened = false;  // the text was cut to the rule for text from outside
    fw::String refusal;      // without styledText: why, as a line for the drawer's preview
  };

  static Loaded Load(const DocumentFolder& folder, const fw::String& name);
  // Loads the writing into `field`, replacing its text and styles; without styledText the field
  // stays as it was.
  static Loaded LoadInto(fw::EditField& field, const DocumentFolder& folder, const fw::String& name);
};

}  // namespace pd
