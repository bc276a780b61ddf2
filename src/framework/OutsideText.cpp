#include "framework/OutsideText.h"

#include <algorithm>

namespace fw {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at text[i] and its code point; a malformed byte
// is a sequence of one (U+FFFD).
size_t NextCharacter(std::string_view text, size_t i, char32_t& c) {
  const auto b = static_cast<unsigned char>(text[i]);
  size_t length = 1;
  char32_t value = 0;
  if (b < 0x80) {
    c = b;
    return 1;
  } else if (b >= 0xC2 && b <= 0xDF) {
    length = 2, value = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3, value = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4, value = b & 0x07;
  } else {
    c = 0xFFFD;
    return 1;
  }
  if (i + length > text.size()) {
    c = 0xFFFD;
    return 1;
  }
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(next)) {
      c = 0xFFFD;
      return 1;
    }
    value = (value << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are malformed too.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
    c = 0xFFFD;
    return 1;
  }
  c = value;
  return length;
}

}  // namespace

bool OutsideText::IsBreak(char32_t c) {
  // The toolkit's white space (separators, tab to carriage return, next line), without the
  // no-break spaces U+00A0, U+2007 and U+202F.
  if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0x1680 || c == 0x2028 || c == 0x2029 ||
      c == 0x205F || c == 0x3000) {
    return true;
  }
  return c >= 0x2000 && c <= 0x200A && c != 0x2007;
}

OutsideText::OutsideText(size_t maxCharacters) : maxCharacters_(std::min(maxCharacters, kMaxCharacters)) {}

size_t OutsideText::Take(std::string_view piece) {
  if (cut_) return 0;
  size_t i = 0;
  while (i < piece.size()) {
    char32_t c = 0;
    const size_t length = NextCharacter(piece, i, c);
    const bool isBreak = IsBreak(c);
    if (characters_ + 1 > maxCharacters_ || (!isBreak && run_ + 1 > kMaxUnbrokenCharacters)) {
      cut_ = true;
      return i;
    }
    ++characters_;
    run_ = isBreak ? 0 : run_ + 1;
    i += length;
  }
  return i;
}

OutsideText::Fitted OutsideText::Fit(std::string_view text, size_t maxCharacters) {
  OutsideText rule(maxCharacters);
  const size_t kept = rule.Take(text);
  return Fitted{String(text.substr(0, kept)), rule.Cut()};
}

}  // namespace fw
