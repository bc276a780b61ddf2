// Writings on the disk: the writing page's styled text in the framework's styled-text form
// (fw::StyledDocument), one file per writing in the "Write" folder. A file is a writing only
// when it holds that form; anything else (missing, unreadable, too large, another kind of
// file) is no writing, and callers show that instead of loading it as text.
#pragma once

#include <optional>

#include "documents/DocumentFolder.h"
#include "framework/Types.h"

namespace fw {
class EditField;
}

namespace pd {

class WritingFile {
 public:
  // The styled text of the writing `name`, for EditField::SetStyledText; nothing when the file
  // is not a readable writing.
  static std::optional<fw::String> Load(const DocumentFolder& folder, const fw::String& name);
  // Loads the writing into `field`, replacing its text and styles; false (and the field as it
  // was) when the file is not a readable writing.
  static bool LoadInto(fw::EditField& field, const DocumentFolder& folder, const fw::String& name);
};

}  // namespace pd
