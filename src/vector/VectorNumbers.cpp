/*
 * Reads and writes the numbers of the vector drawing text under C-locale rules. Read skips blanks
 * and tabs, measures the leading number with NumberLength, copies it into a terminated buffer and
 * converts it with strtod_l under a cached C locale, clamping overflow to the largest finite
 * double. ReadUnmarked strips every '*' first, ToInt, FloorInt and Saturate clamp into the int32
 * range, and the Write functions use to_chars.
 */
#include "vector/VectorNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <locale.h>

namespace pd {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The C locale, so that "." is the decimal point whatever the user's locale says.
locale_t CLocale() {
  // Built on the first call and kept for the rest of the process, so each later read reuses it.
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

// The length of the number at the start of text[start...], 0 when there is none.
size_t NumberLength(std::string_view text, size_t start) {
  size_t i = start;
  // A sign alone, or a "." without digits, counts no digits and yields 0; "-.5" gives length 3.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  // An exponent is taken only when digits follow it: "2e" has length 1, "2e-3" has length 4.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i - start;
}

}  // namespace

double VectorNumbers::Read(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  const size_t length = NumberLength(text, start);
  if (length == 0) return 0;
  // strtod needs a terminated text; short numbers (all the editor writes) stay on the stack.
  char small[64];
  std::string large;
  const char* number = small;
  if (length < sizeof small) {
    text.copy(small, length, start);
    small[length] = '\0';
  } else {
    large.assign(text.substr(start, length));
    number = large.c_str();
  }
  const double value = strtod_l(number, nullptr, CLocale());
  // strtod_l answers infinity on overflow; mapping it to the largest double keeps every value read
  // finite.
  if (std::isinf(value)) return value > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
  return value;
}

double VectorNumbers::ReadUnmarked(std::string_view text) {
  if (text.find('*') == std::string_view::npos) return Read(text);
  std::string plain;
  plain.reserve(text.size());
  for (char c : text) {
    if (c != '*') plain += c;
  }
  return Read(plain);
}

int32_t VectorNumbers::ToInt(double value) {
  if (std::isnan(value)) return 0;
  // Clamping before the cast matters because converting an out-of-range double to int32 is
  // undefined; 3e9 gives 2147483647.
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Flooring first turns -1.5 into -2, where ToInt alone gives -1.
int32_t VectorNumbers::FloorInt(double value) { return ToInt(std::floor(value)); }

int32_t VectorNumbers::Saturate(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

std::string VectorNumbers::WriteInt(int64_t value) {
  char buffer[24];
  // 24 characters hold the longest int64, the 20 of "-9223372036854775808".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string VectorNumbers::WriteReal(double value) {
  // -0 compares equal to 0, so it is written "0".
  if (std::isnan(value) || value == 0) return "0";
  if (std::isinf(value)) value = value > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
  // The longest fixed form of a double (the smallest subnormal) has about 330 characters.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace pd
