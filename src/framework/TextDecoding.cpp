#include "framework/TextDecoding.h"

#include <QString>

namespace fw {
namespace {

// The code point of a valid two- or three-byte UTF-8 sequence at text[i] (every character
// looked for lies below U+10000), with its length; length 1 for anything else. UTF-8 never
// starts a sequence inside another, so walking a byte at a time past other bytes finds only
// real characters.
char32_t SequenceAt(const String& text, size_t i, size_t* length) {
  *length = 1;
  const auto byte = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[i + k])); };
  const auto continuation = [&](size_t k) { return i + k < text.size() && (byte(k) & 0xC0) == 0x80; };
  const char32_t b0 = byte(0);
  if (b0 >= 0xC2 && b0 <= 0xDF && continuation(1)) {
    *length = 2;
    return ((b0 & 0x1F) << 6) | (byte(1) & 0x3F);
  }
  if ((b0 & 0xF0) == 0xE0 && continuation(1) && continuation(2)) {
    const char32_t cp = ((b0 & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;  // overlong or a surrogate
    *length = 3;
    return cp;
  }
  return 0;
}

}  // namespace

String ValidUtf8(const String& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
}

bool IsDirectionControl(char32_t cp) {
  return (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0x200E || cp == 0x200F ||
         cp == 0x061C;
}

bool IsZeroWidth(char32_t cp) {
  return (cp >= 0x200B && cp <= 0x200D) || cp == 0x2060 || cp == 0xFEFF;
}

String WithoutDirectionControls(const String& text) {
  String out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    const char32_t cp = SequenceAt(text, i, &length);
    if (!IsDirectionControl(cp)) out.append(text, i, length);
    i += length;
  }
  return out;
}

bool HasInvisibleControls(const String& text) {
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    const char32_t cp = SequenceAt(text, i, &length);
    if (IsDirectionControl(cp) || IsZeroWidth(cp)) return true;
    i += length;
  }
  return false;
}

}  // namespace fw
