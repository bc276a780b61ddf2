/*
 * Provides BASIC-style text and number functions over UTF-8 strings. Text functions count in
 * characters, 1-based, through Chars, which keeps bytes that are not valid UTF-8 as characters of
 * their own and copies them through unchanged. InStr, Replace and TextEquals compare through case
 * folding, while CountFields and NthField match bytes exactly. Number output goes through
 * ToDecimal, which rounds to 15 significant digits; then Str spells out the digits, or
 * RoundDecimal and FormatSection fit them to a Format pattern.
 */
#include "framework/Text.h"

#include <locale.h>

#include <QChar>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace fw {
namespace {

// --- UTF-8 walking ---

// One character of a text: its code point and where its bytes lie. A byte that does not
// start a valid UTF-8 sequence is a character of its own whose code point lies above
// Unicode (kInvalidBase + byte), so it never matches a real character.
struct Char {
  char32_t cp;
  size_t offset;
  size_t length;
};
// One past the highest code point, so invalid bytes map to values 0x110000 to 0x1100FF.
constexpr char32_t kInvalidBase = 0x110000;

// Length of the valid UTF-8 sequence at s[i], or 0 when the byte there does not start one.
size_t SequenceLength(const String& s, size_t i, char32_t* cp) {
  // Needs i < s.size().
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    *cp = b0;
    return 1;
  }
  size_t len = 0;
  char32_t value = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, value = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, value = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, value = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the string is invalid.
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    value = (value << 6) | (b & 0x3F);
  }
  // Refuses overlong forms (C0 80 would give 0, below the two-byte minimum 0x80), values past
  // Unicode and surrogates.
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *cp = value;
  return len;
}

std::vector<Char> Chars(const String& s) {
  std::vector<Char> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    char32_t cp = 0;
    size_t len = SequenceLength(s, i, &cp);
    if (len == 0) {
      cp = kInvalidBase + static_cast<unsigned char>(s[i]);
      len = 1;
    }
    out.push_back({cp, i, len});
    i += len;
  }
  return out;
}

bool IsUnicode(char32_t cp) {
  return cp < kInvalidBase;
}

// Simple case folding from Qt's tables: the folding QString::compare uses when it
// ignores case.
char32_t Fold(char32_t cp) {
  // Invalid-byte values are left as they are, so they match only the same byte.
  return IsUnicode(cp) ? QChar::toCaseFolded(cp) : cp;
}

bool IsSpace(char32_t cp) {
  return IsUnicode(cp) && QChar::isSpace(cp);
}

void AppendUtf8(String& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Bytes of the characters [from, to) of `chars` (indices, 0-based).
String Slice(const String& s, const std::vector<Char>& chars, size_t from, size_t to) {
  // Empty when the range is empty or starts past the end; `to` is clamped to the character count.
  if (from >= to || from >= chars.size()) return {};
  to = std::min(to, chars.size());
  const size_t begin = chars[from].offset;
  const size_t end = to < chars.size() ? chars[to].offset : s.size();
  return s.substr(begin, end - begin);
}

template <typename Map>
String MapCase(const String& s, Map map) {
  String out;
  out.reserve(s.size());
  for (const Char& c : Chars(s)) {
    if (IsUnicode(c.cp)) {
      AppendUtf8(out, map(c.cp));
    } else {
      // Bytes that are not valid UTF-8 are copied unchanged rather than mapped.
      out.append(s, c.offset, c.length);
    }
  }
  return out;
}

// Index (0-based, in characters) of the first match of `find` in `hay` at or after
// character `from`, ignoring case; -1 when there is none.
int64_t FindFolded(const std::vector<Char>& hay, const std::vector<Char>& find, size_t from) {
  // An empty `find` never matches, so InStr with it answers 0 and Replace leaves the text as it
  // is.
  if (find.empty() || hay.size() < find.size()) return -1;
  for (size_t i = from; i + find.size() <= hay.size(); ++i) {
    size_t k = 0;
    while (k < find.size() && Fold(hay[i + k].cp) == Fold(find[k].cp)) ++k;
    if (k == find.size()) return static_cast<int64_t>(i);
  }
  return -1;
}

String ReplaceFolded(const String& s, const String& find, const String& replacement, bool all) {
  const std::vector<Char> hay = Chars(s);
  const std::vector<Char> needle = Chars(find);
  String out;
  size_t pos = 0;  // next character of `hay` not yet copied
  while (true) {
    const int64_t at = FindFolded(hay, needle, pos);
    if (at < 0) break;
    out += Slice(s, hay, pos, static_cast<size_t>(at));
    out += replacement;
    // Searching resumes after the match, so matches never overlap and inserted text is never
    // searched: replacing every "aa" in "aaa" with "X" gives "Xa".
    pos = static_cast<size_t>(at) + needle.size();
    if (!all) break;
  }
  // A match always moves pos past 0, because `find` has at least one character, so 0 here means
  // nothing matched and the text comes back unchanged.
  if (pos == 0) return s;
  out += Slice(s, hay, pos, hay.size());
  return out;
}

// --- decimal digits of a real ---

// A finite, non-negative real as decimal digits: value = 0.digits × 10^point, i.e.
// `point` digits stand before the decimal point. No leading or trailing zero digits;
// an empty digit string is zero.
struct Decimal {
  // Example: 1234.5 is digits "12345" with point 4; 0.05 is "5" with point -1.
  String digits;
  int point = 0;
};

// The real rounded to 15 significant digits, which drops the noise of binary fractions
// (0.1 + 0.2 reads 0.3), as the classic number texts did.
Decimal ToDecimal(double value) {
  Decimal d;
  value = std::fabs(value);
  // Both zeros, -0 included, give an empty digit string.
  if (value == 0) return d;
  char buf[64];
  // Scientific notation with 14 fraction digits is 15 significant digits: 0.1 + 0.2 prints
  // 3.00000000000000e-01, which leaves digits "3" and point 0.
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  const String text(buf, res.ptr);  // d.dddddddddddddde±XX
  const size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.digits += text[i];
  }
  // The exponent plus one counts the digits before the point: 1.2345e+03 gives point 4.
  d.point = std::atoi(text.c_str() + e + 1) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Rounds half away from zero to `places` digits after the point. Returns the integer
// digits ("" for zero) and exactly `places` fraction digits.
std::pair<String, String> RoundDecimal(const Decimal& d, int places) {
  // All digits from the decimal point's left edge down to the wanted place.
  const int lead = std::max(d.point, 0);  // integer digits
  String all;
  // A negative point puts that many zeros between the decimal point and the digits.
  if (d.point < 0) all.assign(static_cast<size_t>(-d.point), '0');
  all += d.digits;
  const size_t keep = static_cast<size_t>(lead + places);
  if (all.size() < keep) all.append(keep - all.size(), '0');
  // Only the first dropped digit decides. Example: 1234.5 to no places gives all "12345" and keep
  // 4, and the dropped 5 rounds up to "1235".
  const bool roundUp = all.size() > keep && all[keep] >= '5';
  all.resize(keep);
  if (roundUp) {
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[static_cast<size_t>(i)] == '9') all[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++all[static_cast<size_t>(i)];
    } else {
      all.insert(all.begin(), '1');
    }
  }
  const size_t intLen = all.size() - static_cast<size_t>(places);
  String intPart = all.substr(0, intLen);
  const String fracPart = all.substr(intLen);
  const size_t nz = intPart.find_first_not_of('0');
  // An integer part of only zeros becomes empty, as for 0.4 rounded to no places.
  intPart = nz == String::npos ? String() : intPart.substr(nz);
  return {intPart, fracPart};
}

locale_t CLocale() {
  // Made once; Val reads numbers in the C locale so that '.' is the decimal point whatever the
  // process locale is.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// --- Format patterns ---

std::vector<String> SplitSections(const String& pattern) {
  // Sections split at ';'; an escaped character stays with its backslash so FormatSection treats
  // it as literal, and an escaped ';' does not split. Example: "0.00;(0.00);zero" gives three
  // sections.
  std::vector<String> sections(1);
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '\\' && i + 1 < pattern.size()) {
      sections.back() += pattern.substr(i, 2);
      ++i;
    } else if (pattern[i] == ';') {
      sections.emplace_back();
    } else {
      sections.back() += pattern[i];
    }
  }
  return sections;
}

String FormatSection(double value, const String& section, bool autoMinus) {
  // First pass: what the section asks for.
  int intPlaces = 0, intZeros = 0, fracPlaces = 0, fracZeros = 0;
  bool seenPoint = false, grouping = false, percent = false, hasSign = false;
  // The first pass counts placeholders before and after the first '.', and notes grouping, percent
  // and sign characters; an escaped character is skipped.
  for (size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (c == '\\') {
      ++i;
    } else if (c == '#' || c == '0') {
      if (seenPoint) {
        ++fracPlaces;
        if (c == '0') ++fracZeros;
      } else {
        ++intPlaces;
        if (c == '0') ++intZeros;
      }
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else if (c == ',' && !seenPoint) {
      grouping = true;
    } else if (c == '%') {
      percent = true;
    } else if (c == '+' || c == '-') {
      hasSign = true;
    }
  }
  // Percent scales before rounding: 0.1234 with "0%" rounds 12.34 to "12".
  if (percent) value *= 100;
  auto [intDigits, fracDigits] = RoundDecimal(ToDecimal(value), fracPlaces);
  // A value that rounds to zero shows no minus: -0.004 with "0.00" gives "0.00".
  const bool negative =
      std::signbit(value) && !(intDigits.empty() && fracDigits.find_first_not_of('0') == String::npos);
  // '0' placeholders set a minimum width: 7 with "000" gives "007".
  if (intDigits.size() < static_cast<size_t>(intZeros)) intDigits.insert(0, intZeros - intDigits.size(), '0');
  // Any integer placeholder shows at least one digit; with none before the point, 0.5 and ".00"
  // give ".50".
  if (intDigits.empty() && intPlaces > 0) intDigits = "0";
  if (grouping) {
    // Commas go every three digits from the right: "1234567" takes one at 4, then one at 1, giving
    // "1,234,567".
    for (int i = static_cast<int>(intDigits.size()) - 3; i > 0; i -= 3)
      intDigits.insert(static_cast<size_t>(i), ",");
  }
  // Fraction zeros past the '0' placeholders are dropped: 1.5 with "0.0#" rounds to "50" and keeps
  // "5".
  while (fracDigits.size() > static_cast<size_t>(fracZeros) && fracDigits.back() == '0')
    fracDigits.pop_back();

  // Second pass: the text, with the digits where the first placeholder of each part stands.
  String out;
  bool intDone = false, fracDone = false;
  seenPoint = false;
  // All integer digits go where the first integer placeholder stands, and all fraction digits go
  // at the first fraction placeholder; later placeholders add nothing, so "#,##0.00" writes its
  // digits once.
  for (size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (c == '\\') {
      if (i + 1 < section.size()) out += section[++i];
    } else if (c == '#' || c == '0') {
      if (!seenPoint && !intDone) {
        out += intDigits;
        intDone = true;
      } else if (seenPoint && !fracDone) {
        out += fracDigits;
        fracDone = true;
      }
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
      // A point with no integer placeholder before it leaves the integer part unwritten.
      if (!intDone && intPlaces == 0) intDone = true;
      // The point appears only when fraction digits remain: 2 with "0.##" gives "2".
      if (!fracDigits.empty()) out += '.';
    } else if (c == ',' && !seenPoint) {
      // grouping is done with the digits
    } else if (c == '+') {
      // '+' always writes a sign; '-' writes one only for a negative value.
      out += negative ? '-' : '+';
    } else if (c == '-') {
      if (negative) out += '-';
    } else {
      out += c;
    }
  }
  // A section with no sign character of its own gets a leading minus, except the negative section,
  // which receives the magnitude.
  if (negative && autoMinus && !hasSign) out.insert(0, "-");
  return out;
}

}  // namespace

String Str(int64_t value) {
  return std::to_string(value);
}

String Str(double value) {
  // NaN keeps its sign bit in the text.
  if (std::isnan(value)) return std::signbit(value) ? "-NAN" : "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const Decimal d = ToDecimal(value);
  // Zero, -0 included, is "0".
  if (d.digits.empty()) return "0";
  String out = value < 0 ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  // Digits are written out in full, never with an exponent: 0.05 gives "0.05", 1.5e20 gives "15"
  // and 19 zeros, and 1234.5 gives "1234.5".
  if (d.point <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-d.point), '0');
    out += d.digits;
  } else if (d.point >= n) {
    out += d.digits;
    out.append(static_cast<size_t>(d.point - n), '0');
  } else {
    out += d.digits.substr(0, static_cast<size_t>(d.point));
    out += '.';
    out += d.digits.substr(static_cast<size_t>(d.point));
  }
  return out;
}

double Val(const String& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // With no digit at all (".", "-" or a word) the value is 0.
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    // An exponent counts only when it has digits: "2e" reads 2, and " -1.5e3x" reads -1500.
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  const String number = text.substr(start, i - start);
  // Parses only the scanned prefix, in the C locale.
  return strtod_l(number.c_str(), nullptr, CLocale());
}

String Format(double value, const String& pattern) {
  if (std::isnan(value) || std::isinf(value)) return Str(value);
  const std::vector<String> sections = SplitSections(pattern);
  // A third section serves an exact zero and a second section serves negatives, which get the
  // magnitude so they can write their own sign or brackets; otherwise the first section formats
  // everything. The zero test uses the value before rounding.
  if (value == 0 && sections.size() >= 3) return FormatSection(0, sections[2], true);
  if (value < 0 && sections.size() >= 2) return FormatSection(-value, sections[1], false);
  return FormatSection(value, sections[0], true);
}

int32_t ToInteger(double value) {
  // NaN gives 0, values outside int32 saturate at its limits, and others truncate toward zero.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int64_t Len(const String& s) {
  // Counts characters, each invalid byte as one.
  return static_cast<int64_t>(Chars(s).size());
}

String Mid(const String& s, int64_t start) {
  return Mid(s, start, std::numeric_limits<int64_t>::max());
}

String Mid(const String& s, int64_t start, int64_t length) {
  if (length <= 0) return {};
  const std::vector<Char> chars = Chars(s);
  // A start below 1 counts as 1 without shortening the length: Mid("héllo", 2, 3) gives "éll".
  const auto from = static_cast<size_t>(std::max<int64_t>(start, 1) - 1);
  if (from >= chars.size()) return {};
  const size_t room = chars.size() - from;
  const size_t count = static_cast<uint64_t>(length) < room ? static_cast<size_t>(length) : room;
  return Slice(s, chars, from, from + count);
}

String Left(const String& s, int64_t count) {
  return Mid(s, 1, count);
}

String Right(const String& s, int64_t count) {
  if (count <= 0) return {};
  const int64_t len = Len(s);
  // Starts `count` characters from the end, clamped to the first: Right of a 5-character text with
  // 2 starts at 4.
  return Mid(s, std::max<int64_t>(len - count + 1, 1));
}

String Trim(const String& s) {
  return LTrim(RTrim(s));
}

String LTrim(const String& s) {
  const std::vector<Char> chars = Chars(s);
  size_t i = 0;
  while (i < chars.size() && IsSpace(chars[i].cp)) ++i;
  // Text that is all whitespace yields an empty string; whitespace follows Qt's test, and invalid
  // bytes never count as whitespace.
  return i == chars.size() ? String() : s.substr(chars[i].offset);
}

String RTrim(const String& s) {
  const std::vector<Char> chars = Chars(s);
  size_t n = chars.size();
  while (n > 0 && IsSpace(chars[n - 1].cp)) --n;
  // Text with no trailing whitespace is returned as is; otherwise the cut falls after the last
  // non-space character.
  return n == chars.size() ? s : s.substr(0, n == 0 ? 0 : chars[n - 1].offset + chars[n - 1].length);
}

String Uppercase(const String& s) {
  return MapCase(s, [](char32_t cp) { return QChar::toUpper(cp); });
}

String Lowercase(const String& s) {
  return MapCase(s, [](char32_t cp) { return QChar::toLower(cp); });
}

int32_t Asc(const String& s) {
  if (s.empty()) return 0;
  char32_t cp = 0;
  // An invalid first byte answers the byte's own value.
  return SequenceLength(s, 0, &cp) == 0 ? static_cast<unsigned char>(s[0]) : static_cast<int32_t>(cp);
}

String Chr(int32_t codePoint) {
  // Values outside Unicode or in the surrogate range give an empty string.
  if (codePoint < 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return {};
  String out;
  AppendUtf8(out, static_cast<char32_t>(codePoint));
  return out;
}

int64_t CountFields(const String& s, const String& separator) {
  // Matches bytes exactly, case included; empty text has 0 fields and an empty separator gives 1.
  // "a,,b" with "," has 3 fields, and "aaa" with "aa" has 2 because matches do not overlap.
  if (s.empty()) return 0;
  if (separator.empty()) return 1;
  int64_t count = 1;
  for (size_t at = s.find(separator); at != String::npos; at = s.find(separator, at + separator.size()))
    ++count;
  return count;
}

String NthField(const String& s, const String& separator, int64_t n) {
  // Fields are 1-based, and a field past the last gives "": field 2 of "a,b,c" is "b".
  if (n < 1 || s.empty()) return {};
  if (separator.empty()) return n == 1 ? s : String();
  size_t begin = 0;
  for (int64_t field = 1; field < n; ++field) {
    const size_t at = s.find(separator, begin);
    if (at == String::npos) return {};
    begin = at + separator.size();
  }
  const size_t end = s.find(separator, begin);
  return s.substr(begin, end == String::npos ? String::npos : end - begin);
}

int64_t InStr(const String& s, const String& find) {
  return InStr(1, s, find);
}

int64_t InStr(int64_t start, const String& s, const String& find) {
  // A start below 1 counts as 1; the answer is 1-based, or 0 when there is no match.
  const auto from = static_cast<size_t>(std::max<int64_t>(start, 1) - 1);
  const int64_t at = FindFolded(Chars(s), Chars(find), from);
  return at < 0 ? 0 : at + 1;
}

String ReplaceAll(const String& s, const String& find, const String& replacement) {
  return ReplaceFolded(s, find, replacement, true);
}

String Replace(const String& s, const String& find, const String& replacement) {
  return ReplaceFolded(s, find, replacement, false);
}

bool TextEquals(const String& a, const String& b) {
  // Byte-equal texts are equal at once; otherwise the character counts must agree and each pair
  // must match after folding.
  if (a == b) return true;
  const std::vector<Char> ca = Chars(a);
  const std::vector<Char> cb = Chars(b);
  if (ca.size() != cb.size()) return false;
  for (size_t i = 0; i < ca.size(); ++i) {
    if (Fold(ca[i].cp) != Fold(cb[i].cp)) return false;
  }
  return true;
}

}  // namespace fw
