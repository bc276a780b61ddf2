/*
 * Turns a mask string into a list of positions, then checks texts against it one code point at a
 * time, so a character of several UTF-8 bytes fills a single position. The constructor parses the
 * mask once. Accepts decodes each text and hands its i-th code point and the i-th position to
 * Fits.
 */
#include "framework/EditMask.h"

#include <QString>

namespace fw {

namespace {
std::u32string Decode(const String& text) {
  return QString::fromStdString(text).toStdU32String();
}
bool IsAsciiDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
}  // namespace

EditMask::EditMask(const String& mask) {
  std::u32string m = Decode(mask);
  for (size_t i = 0; i < m.size(); ++i) {
    char32_t c = m[i];
    switch (c) {
      case U'#':
      case U'9':
      case U'0':
        positions_.push_back({Kind::Digit, 0});
        break;
      case U'a':
      case U'A':
        positions_.push_back({Kind::LetterOrDigit, 0});
        break;
      case U'?':
      case U'L':
        positions_.push_back({Kind::Letter, 0});
        break;
      case U'&':
      case U'C':
        positions_.push_back({Kind::Any, 0});
        break;
      case U'\\':
        // A backslash at the very end of the mask adds no position, so "#\" holds one character.
        if (i + 1 < m.size()) positions_.push_back({Kind::Literal, m[++i]});
        break;
      default:
        positions_.push_back({Kind::Literal, c});
        break;
    }
  }
}

bool EditMask::Fits(const Position& p, char32_t c) {
  switch (p.kind) {
    case Kind::Digit:
      return IsAsciiDigit(c);
    case Kind::LetterOrDigit:
      return IsAsciiDigit(c) || IsAsciiLetter(c);
    case Kind::Letter:
      return IsAsciiLetter(c);
    case Kind::Any:
      // Control characters below space and DEL are refused, so a tab or line end never fills an
      // "&" or "C" position.
      return c >= 0x20 && c != 0x7f;
    case Kind::Literal:
      return c == p.literal;
  }
  return false;
}

bool EditMask::Accepts(const String& text) const {
  // An empty mask places no limit on length or content.
  if (positions_.empty()) return true;
  std::u32string t = Decode(text);
  // Text longer than the mask fails at once. Shorter text passes when the positions it reaches
  // fit: "#-#" takes "5-" but not "5x".
  if (t.size() > positions_.size()) return false;
  for (size_t i = 0; i < t.size(); ++i) {
    if (!Fits(positions_[i], t[i])) return false;
  }
  return true;
}

}  // namespace fw
