// A text split at a one-character separator into fields counted from 1, by the program's rules:
// the empty text has no fields, a non-empty text has one field more than it has separators,
// and a field beyond the last is the empty text. The fields are views into the text, which
// must outlive the object; splitting is done once, so walking all fields is linear. Texts of
// up to kInline fields (records, colours, boxes, parameters) are split without allocating.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pd {

class TextFields {
 public:
  TextFields(std::string_view text, char separator);

  int64_t Count() const { return count_; }
  // Field k (1-based); "" when there is no such field.
  std::string_view operator[](int64_t k) const {
    if (k < 1 || k > count_) return std::string_view();
    return k <= kInline ? inline_[static_cast<size_t>(k - 1)] : more_[static_cast<size_t>(k - 1 - kInline)];
  }

 private:
  static constexpr int64_t kInline = 8;
  void Add(std::string_view field);
  std::array<std::string_view, kInline> inline_;
  std::vector<std::string_view> more_;
  int64_t count_ = 0;
};

}  // namespace pd
