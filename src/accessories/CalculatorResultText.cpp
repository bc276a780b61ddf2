#include "accessories/CalculatorResultText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "framework/Text.h"

namespace pd {
namespace {

// A finite, non-zero magnitude as significant digits d.ddd × 10^exponent: no leading or
// trailing zero digit.
struct Significant {
  fw::String digits;
  int exponent = 0;
};

// Rounded to 15 significant digits first, as the framework's number text is, so the noise
// of binary fractions never decides a later rounding (1.0000000000015, stored a little
// below, still rounds up to 1.000000000002).
Significant ToSignificant(double magnitude) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
  const fw::String text(buf, res.ptr);  // d.dddddddddddddde±XX
  const size_t e = text.find('e');
  Significant s;
  for (size_t i = 0; i < e; ++i) {
    if (text[i] != '.') s.digits += text[i];
  }
  s.exponent = std::atoi(text.c_str() + e + 1);
  while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
  return s;
}

// Rounded half away from zero to at most `count` significant digits (at least one); 9.99
// to two digits is 1 × 10^(exponent + 1).
Significant Round(Significant s, int count) {
  const size_t keep = static_cast<size_t>(std::max(count, 1));
  if (s.digits.size() <= keep) return s;
  const bool up = s.digits[keep] >= '5';
  s.digits.resize(keep);
  if (up) {
    while (!s.digits.empty() && s.digits.back() == '9') s.digits.pop_back();
    if (s.digits.empty()) {
      s.digits = "1";
      ++s.exponent;
    } else {
      ++s.digits.back();
    }
  }
  while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
  return s;
}

// "123.45", "0.00012", "1200": the digits around a decimal point, no exponent.
fw::String Plain(const Significant& s) {
  const int count = static_cast<int>(s.digits.size());
  if (s.exponent < 0) return "0." + fw::String(static_cast<size_t>(-s.exponent - 1), '0') + s.digits;
  const int whole = s.exponent + 1;
  if (count <= whole) return s.digits + fw::String(static_cast<size_t>(whole - count), '0');
  return s.digits.substr(0, static_cast<size_t>(whole)) + "." + s.digits.substr(static_cast<size_t>(whole));
}

// The most zeros after the point that the plain form of a small value may start with.
constexpr int kMostLeadingZeros = 4;

}  // namespace

fw::String CalculatorResultText(double value, int maxChars) {
  if (std::isnan(value)) return "?";
  if (std::isinf(value)) return fw::Str(value);
  if (value == 0) return "0";
  const fw::String whole = fw::Str(value);
  if (static_cast<int>(whole.size()) <= maxChars) return whole;

  const fw::String sign = value < 0 ? "-" : "";
  const int room = maxChars - static_cast<int>(sign.size());
  const Significant exact = ToSignificant(std::fabs(value));

  // Plain, rounded: when every digit before the point fits, or a small value starts with
  // only a few zeros after it.
  if (exact.exponent >= -(kMostLeadingZeros + 1)) {
    int digits = 0;
    if (exact.exponent >= 0) {
      const int before = exact.exponent + 1;
      digits = before <= room ? before + std::max(room - before - 1, 0) : 0;
    } else {
      digits = room - 2 - (-exact.exponent - 1);  // after "0." and the zeros
    }
    if (digits > 0) {
      const fw::String plain = Plain(Round(exact, digits));
      if (static_cast<int>(plain.size()) <= room) return sign + plain;
    }
  }

  // The exponent form, its digits rounded to the room its own power of ten leaves. Rounding
  // that carries into the next power leaves the single digit 1 (9.99e99 -> 1e100,
  // 9.999999995e-10 -> 1e-9), which fits whether that power is written longer or shorter; it
  // is never rounded again for that power: more digits there would undo the carry and bring
  // back the power that did not fit.
  const int width = room - static_cast<int>(("e" + std::to_string(exact.exponent)).size());
  const Significant rounded = Round(exact, width >= 3 ? width - 1 : 1);
  fw::String mantissa = rounded.digits.substr(0, 1);
  if (rounded.digits.size() > 1) mantissa += "." + rounded.digits.substr(1);
  return sign + mantissa + "e" + std::to_string(rounded.exponent);
}

}  // namespace pd
