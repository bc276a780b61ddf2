#include "documents/DocumentName.h"

#include "framework/Text.h"
#include "framework/TextDecoding.h"

namespace pd {

DocumentName::Problem DocumentName::Check(const fw::String& name) {
  const Problem problem = CheckExisting(name);
  if (problem != Problem::kNone) return problem;
  // "   " (or no-break spaces only) would be a file whose name nobody can see in a drawer.
  if (fw::Trim(name).empty()) return Problem::kEmpty;
  if (fw::HasInvisibleControls(name)) return Problem::kNotAName;
  return Problem::kNone;
}

DocumentName::Problem DocumentName::CheckExisting(const fw::String& name) {
  if (name.empty()) return Problem::kEmpty;
  if (name.size() > kMaxBytes) return Problem::kTooLong;
  // A leading dot covers "." and ".." and keeps the file from being hidden from the drawers.
  if (name.front() == '.') return Problem::kNotAName;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c == '/' || c < 0x20 || c == 0x7F) return Problem::kNotAName;
    // The C1 controls U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
    if (c == 0xC2 && i + 1 < name.size()) {
      const auto next = static_cast<unsigned char>(name[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return Problem::kNotAName;
    }
  }
  return Problem::kNone;
}

}  // namespace pd
