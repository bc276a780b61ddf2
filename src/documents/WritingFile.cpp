#include "documents/WritingFile.h"

#include "framework/EditField.h"
#include "framework/StyledDocument.h"

namespace pd {

std::optional<fw::String> WritingFile::Load(const DocumentFolder& folder, const fw::String& name) {
  std::optional<fw::String> data = folder.Read(name);
  if (!data || !fw::StyledDocument::Parse(*data)) return std::nullopt;
  return data;
}

bool WritingFile::LoadInto(fw::EditField& field, const DocumentFolder& folder, const fw::String& name) {
  std::optional<fw::String> data = Load(folder, name);
  if (!data) return false;
  field.SetStyledText(*data);
  return true;
}

}  // namespace pd
