// A text split at a one-character separator into fields counted from 1, by the program's rules:
// the empty text has no fields, a non-empty text has one field more than it has separators,
// and a field beyond the last is the empty text. The fields are views into the text, which
// must outlive the object; splitting is done once, so walking all fields is linear.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pd {

class TextFields {
 public:
  TextFields(std::string_view text, char separator);

  int64_t Count() const { return static_cast<int64_t>(fields_.size()); }
  // Field k (1-based); "" when there is no such field.
  std::string_view operator[](int64_t k) const {
    return k >= 1 && k <= Count() ? fields_[static_cast<size_t>(k - 1)] : std::string_view();
  }

 private:
  std::vector<std::string_view> fields_;
};

}  // namespace pd
