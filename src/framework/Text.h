// The text and number helpers the program uses, with the classic names and rules:
// positions and lengths count Unicode code points and start at 1; searches and
// comparisons ignore letter case; number texts never depend on the locale.
//
// Text is UTF-8. Bytes that are not valid UTF-8 count as one character each and are kept
// as they are, so no helper loses or invents bytes.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "framework/Types.h"

namespace fw {

// --- numbers and text ---

// Decimal text of an integer, "-" before negative values.
String Str(int64_t value);
template <std::integral T>
requires(!std::same_as<T, int64_t> && !std::same_as<T, bool>) String Str(T value) {
  return Str(static_cast<int64_t>(value));
}
// Decimal text of a real with up to 15 significant digits: whole values without a
// decimal point ("2009"), never an exponent ("100000000000000000000", "0.0000001"),
// "." as the decimal point whatever the locale. Not-a-number gives "NAN" or, with its
// sign bit set (what 0 / 0 gives on this hardware), "-NAN"; infinities "INF" and "-INF".
String Str(double value);

// The number at the start of the text, like the classic Val: leading blanks skipped, an
// optional sign, digits with at most one ".", an optional exponent ("1e3"). Anything
// after the number is ignored; a text that does not begin with a number gives 0.
double Val(const String& text);

// A real as text by a digit pattern: "#" a digit where needed, "0" a digit always, "." the
// decimal point, "," thousands grouping, "%" the value times 100 followed by "%", "\x"
// the character x as it stands; any other character is copied. Up to three sections
// separated by ";" for positive, negative and zero values (a negative value shown by its
// own section loses its "-"). Rounding is half away from zero. A pattern with digit
// places before the point always shows at least one digit there; a point with no
// digit after it is left out ("#.#" gives "5" for 5, "2.5" for 2.5, "0.5" for 0.5).
String Format(double value, const String& pattern);

// Truncates toward zero and saturates at the int32 range; not-a-number gives 0.
int32_t ToInteger(double value);

// --- characters ---

int64_t Len(const String& s);  // number of characters
// The characters from `start` (1-based) on, `length` of them or up to the end. A start
// below 1 counts as 1; a negative length gives "".
String Mid(const String& s, int64_t start);
String Mid(const String& s, int64_t start, int64_t length);
String Left(const String& s, int64_t count);
String Right(const String& s, int64_t count);

String Trim(const String& s);   // white space (Unicode) removed at both ends
String LTrim(const String& s);  // ... at the start
String RTrim(const String& s);  // ... at the end

// Letter case by Unicode's one-to-one mappings, character by character ("ß" stays).
String Uppercase(const String& s);
String Lowercase(const String& s);

// The code point of the first character (0 for ""; an invalid byte gives its value).
int32_t Asc(const String& s);
// The UTF-8 text of one code point ("" for values outside Unicode or surrogates).
String Chr(int32_t codePoint);

// --- fields ---

// The number of fields of `s` split at `separator`: 0 for an empty text, 1 when the
// separator does not occur (or is empty). The separator is matched exactly.
int64_t CountFields(const String& s, const String& separator);
// Field `n` (1-based) of `s` split at `separator`; "" when there is no such field.
String NthField(const String& s, const String& separator, int64_t n);

// --- searching and comparing, ignoring letter case ---

// Position (1-based) of the first `find` in `s` at or after character `start`; 0 when
// not found or when `find` is empty.
int64_t InStr(const String& s, const String& find);
int64_t InStr(int64_t start, const String& s, const String& find);

// Every (or the first) occurrence of `find`, matched ignoring letter case, replaced by
// `replacement`; scanning goes on after each replacement, so replacements are never
// searched again. An empty `find` changes nothing.
String ReplaceAll(const String& s, const String& find, const String& replacement);
String Replace(const String& s, const String& find, const String& replacement);

// Whole-text equality ignoring letter case: the program's "=" on text.
bool TextEquals(const String& a, const String& b);

}  // namespace fw
