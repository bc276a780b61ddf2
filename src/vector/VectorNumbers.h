// The one set of number rules of the vector drawing code: how a field of a point list, of a
// shape's parameters or of the drawing text becomes a number, how reals become integers, and
// how numbers are written back.
//
// - Reading: the number at the start of the text, as the framework's Val reads it (blanks and
//   tabs skipped, an optional sign, digits with at most one ".", an optional exponent); a text
//   that does not begin with a number reads 0. "nan" and "inf" are not numbers here, and a
//   number too large for a double reads as the largest double of its sign, so every value read
//   is finite.
// - Real to integer: truncation toward zero, saturating at the 32-bit range, not-a-number 0
//   (the same rule as fw::ToInteger). Integer results of integer arithmetic that leave the
//   32-bit range saturate the same way.
// - Writing: integers as plain decimal text with "-" before negative values; reals in their
//   shortest form that reads back to the same double, never with an exponent, whole values
//   without a decimal point, -0 as "0".
//
// Plain functions without the framework's text helpers, so that the drawing text can be fuzzed
// on its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pd {

class VectorNumbers {
 public:
  // The number at the start of `text`; always finite.
  static double Read(std::string_view text);
  // The same after every curve mark "*" is removed from the text.
  static double ReadUnmarked(std::string_view text);
  // Read(text) converted to an integer.
  static int32_t ReadInt(std::string_view text) { return ToInt(Read(text)); }
  static int32_t ReadUnmarkedInt(std::string_view text) { return ToInt(ReadUnmarked(text)); }

  // Truncates toward zero, saturates at the int32 range; not-a-number gives 0.
  static int32_t ToInt(double value);
  // The largest whole number not above `value`, as an integer by the rule of ToInt.
  static int32_t FloorInt(double value);
  // An integer result brought back into the int32 range.
  static int32_t Saturate(int64_t value);

  static std::string WriteInt(int64_t value);
  // Shortest round-trip text without exponent. Not-a-number is written "0" and infinities as
  // the largest double of their sign, so whatever is written reads back as a number.
  static std::string WriteReal(double value);
};

}  // namespace pd
