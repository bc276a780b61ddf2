// The text the calculator shows for a result, made to fit its one-line display: a result is
// never cut, so a number that does not fit whole is rounded to the digits that do, or, when
// even its whole-number digits or its leading zeros would not fit, written with an exponent
// ("9.9999998e15", "1e-300"). Only the calculator's results are written this way; typed
// numbers are shown as typed, and files keep the framework's own number text (fw::Str).
#pragma once

#include "framework/Types.h"

namespace pd {

// The text of `value` in at most `maxChars` characters (14 or so; at least 7 keeps every
// double whole). In order:
// - not a number: "?"; infinities keep the framework's texts, "INF" and "-INF"; zero, also
//   negative zero, "0";
// - the framework's text (fw::Str, up to 15 significant digits) when it fits;
// - else the plain decimal form rounded, half away from zero, to as many digits as fit,
//   trailing zeros of the fraction dropped ("0.333333333333"), when all the digits before
//   the point fit and a small value needs at most four zeros after the point;
// - else the exponent form: one digit, "." and as many further digits as fit, "e" and the
//   power of ten ("-1.234567e-12"); with too little room, the shortest exponent form.
fw::String CalculatorResultText(double value, int maxChars);

}  // namespace pd
