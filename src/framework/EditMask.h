// The entry mask of a text field: each character of the mask is one position that the text may
// fill, and says what kind of character may stand there. Every position is optional, so a mask
// of n positions allows any text of at most n characters that fit their positions in order:
// "##" takes "", "5" or "12"; "aaaaaaaaaaaaaaaaaaaa" takes up to twenty letters or digits.
//
// Position characters: '#', '9' and '0' a digit; 'a' and 'A' a letter or a digit; '?' and 'L' a
// letter; '&' and 'C' any character; '\' makes the next mask character a literal. Any other mask
// character is a literal: only that same character may stand there. Letters and digits are
// those of ASCII (a parent password never holds look-alike characters). An empty mask takes
// any text.
#pragma once

#include <vector>

#include "framework/Types.h"

namespace fw {

class EditMask {
 public:
  EditMask() = default;
  explicit EditMask(const String& mask);

  bool Empty() const { return positions_.empty(); }
  // The number of characters the mask can hold.
  int Capacity() const { return static_cast<int>(positions_.size()); }
  // Whether the whole text fits the mask.
  bool Accepts(const String& text) const;

 private:
  enum class Kind { Digit, LetterOrDigit, Letter, Any, Literal };
  struct Position {
    Kind kind;
    char32_t literal;
  };
  static bool Fits(const Position& p, char32_t c);
  std::vector<Position> positions_;
};

}  // namespace fw
