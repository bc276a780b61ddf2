#include "vector/TextFields.h"

namespace pd {

TextFields::TextFields(std::string_view text, char separator) {
  if (text.empty()) return;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      fields_.push_back(text.substr(start));
      return;
    }
    fields_.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace pd
