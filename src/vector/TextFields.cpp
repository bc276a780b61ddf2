/*
 * Splits a text once at each separator; the first kInline field views fill a fixed array, and
 * later ones go into a vector.
 */
#include "vector/TextFields.h"

namespace pd {

TextFields::TextFields(std::string_view text, char separator) {
  if (text.empty()) return;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    // A trailing separator leaves a last empty field, so "a," gives two fields.
    if (end == std::string_view::npos) {
      Add(text.substr(start));
      return;
    }
    Add(text.substr(start, end - start));
    start = end + 1;
  }
}

void TextFields::Add(std::string_view field) {
  if (count_ < kInline) {
    inline_[static_cast<size_t>(count_)] = field;
  } else {
    more_.push_back(field);
  }
  ++count_;
}

}  // namespace pd
