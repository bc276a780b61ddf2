/*
 * Tests the text and number helpers. Str and Format turn numbers into text, Val reads text as a
 * number, and ToInteger cuts a double down to a saturating 32-bit integer. The string functions
 * count characters rather than bytes, number positions from 1 and ignore letter case when they
 * compare. Each invalid UTF-8 byte counts as one character and passes through unchanged, and
 * number texts use "." whatever the C locale says.
 */
#include "framework/Text.h"

#include <gtest/gtest.h>

#include <QString>
#include <clocale>
#include <cmath>
#include <limits>

#include "support/GermanNumbers.h"

namespace {

using fw::String;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct RealCase {
  double value;
  const char* text;
};

// At most 15 significant digits and never an exponent: 1e20 is printed in full,
// 1234567890123456789 rounds to 123456789012346 and is padded with zeros, 0.1 + 0.2 (just above
// 0.3) prints "0.3", and -0.0 prints without a sign.
const RealCase kRealTexts[] = {
    {1.0, "1"},
    {0.1, "0.1"},
    {-0.5, "-0.5"},
    {1e20, "100000000000000000000"},
    {1e-7, "0.0000001"},
    {-1e-7, "-0.0000001"},
    {2009.0, "2009"},
    {123.456, "123.456"},
    {0.1 + 0.2, "0.3"},
    {1.0 / 3.0, "0.333333333333333"},
    {2.0 / 3.0, "0.666666666666667"},
    {123456789012345.0, "123456789012345"},
    {1234567890123456789.0, "1234567890123460000"},
    {0.0, "0"},
    {-0.0, "0"},
    {-12.0, "-12"},
    {kInf, "INF"},
    {-kInf, "-INF"},
};

TEST(Text, StrOfRealsHasNoExponentAndNoNeedlessPoint) {
  for (const RealCase& c : kRealTexts) {
    EXPECT_EQ(fw::Str(c.value), c.text) << "value " << c.value;
  }
}

TEST(Text, StrOfNotANumberKeepsItsSign) {
  // 0 / 0 computed at run time sets the sign bit on this hardware; the calculator shows
  // "?" for any text that starts with "-NAN".
  volatile double zero = 0.0;
  const double quotient = zero / zero;
  EXPECT_EQ(fw::Str(std::copysign(kNaN, -1.0)), "-NAN");
  EXPECT_EQ(fw::Str(std::copysign(kNaN, 1.0)), "NAN");
  // rfind with position 0 tests for a prefix, and the sign is read from the actual quotient, so
  // the check holds whichever sign the division produced.
  EXPECT_EQ(fw::Str(quotient).rfind(std::signbit(quotient) ? "-NAN" : "NAN", 0), 0u);
}

TEST(Text, StrOfIntegers) {
  EXPECT_EQ(fw::Str(0), "0");
  EXPECT_EQ(fw::Str(-7), "-7");
  // 2^53 + 1 has no exact double, so this text can only come out right if Str prints the int64
  // without going through a double.
  EXPECT_EQ(fw::Str(int64_t{9007199254740993}), "9007199254740993");
  // The smallest int64 cannot be negated without overflow, yet it must print exactly.
  EXPECT_EQ(fw::Str(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

TEST(Text, NumberTextsIgnoreTheLocale) {
  if (!testing_support::UseGermanNumbers()) GTEST_SKIP() << "no German locale can be made here";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(fw::Str(2.5), "2.5");
  EXPECT_EQ(fw::Str(-0.125), "-0.125");
  EXPECT_DOUBLE_EQ(fw::Val("2.5"), 2.5);
  // Val stops at the comma, so "2,5" reads as 2 even where the locale writes its decimal point as
  // a comma.
  EXPECT_DOUBLE_EQ(fw::Val("2,5"), 2.0);
  // In a pattern "," always groups and "." always marks the point, whatever the locale.
  EXPECT_EQ(fw::Format(1234.56, "#,###.#"), "1,234.6");
  testing_support::UseCNumbers();
}

struct ValCase {
  const char* text;
  double value;
};

// Val reads the longest leading number and ignores the rest. Leading blanks and tabs are skipped
// and one sign is allowed ("--1" gives 0). An exponent counts only when digits follow ("1e" and
// "1e+" give 1), a second point ends the number ("1.2.3" gives 1.2), and text without leading
// digits gives 0.
const ValCase kValCases[] = {
    {"12abc", 12},  {"", 0},          {" 3.5", 3.5}, {"-2", -2},   {"1e3", 1000},
    {"1E+2x", 100}, {"2.5e-1", 0.25}, {"1e", 1},     {"1e+", 1},   {".5", 0.5},
    {"5.", 5},      {".", 0},         {"-", 0},      {"+4", 4},    {"abc", 0},
    {"--1", 0},     {"1.2.3", 1.2},   {"\t7", 7},    {"0042", 42}, {"-0.75kg", -0.75},
    {"*12", 0},     {"12,34", 12},    {"1 2", 1},
};

TEST(Text, ValReadsTheLeadingNumber) {
  for (const ValCase& c : kValCases) {
    EXPECT_DOUBLE_EQ(fw::Val(c.text), c.value) << "text \"" << c.text << "\"";
  }
  EXPECT_TRUE(std::isinf(fw::Val("1e999")));
  // Too large a number gives infinity and too small a one gives zero, never an error.
  EXPECT_EQ(fw::Val("1e-999"), 0.0);
}

TEST(Text, StrAndValRoundTrip) {
  for (double v : {0.1, -3.75, 1e15, 123456.789, 1e-9, 42.0}) {
    // EXPECT_DOUBLE_EQ allows a few units in the last place, because 15 digits cannot bring back
    // every double exactly.
    EXPECT_DOUBLE_EQ(fw::Val(fw::Str(v)), v) << v;
  }
}

struct FormatCase {
  double value;
  const char* pattern;
  const char* text;
};

// "#" prints a digit only when needed, "0" always prints one, "," groups thousands, "%" multiplies
// by 100, a backslash prints the next character, and other characters print as they are. ";"
// separates the positive, negative and zero sections; the negative section shows the number
// without its sign, so -5 by "#;(#)" gives "(5)". A leading 0 shows only when a "#" stands before
// the point: 0.5 gives "0.5" by "#.#" but ".5" by ".##".
const FormatCase kFormatCases[] = {
    {2.5, "#.#", "2.5"},
    {5.0, "#.#", "5"},
    {0.0, "#.#", "0"},
    {0.5, "#.#", "0.5"},
    {12.34, "#.#", "12.3"},
    {2.25, "#.#", "2.3"},  // half away from zero, on the decimal value
    {-2.25, "#.#", "-2.3"},
    {0.05, "#.#", "0.1"},
    {-0.04, "#.#", "0"},  // rounds to zero: no minus sign
    {9.96, "#.#", "10"},
    {99.95, "#.#", "100"},
    {1e20, "#.#", "100000000000000000000"},
    {3.14159, "0.00", "3.14"},
    {3.0, "0.00", "3.00"},
    {7.0, "000", "007"},
    {1234567.891, "#,###.##", "1,234,567.89"},
    {123.0, "#,###", "123"},
    {-1234.0, "#,###", "-1,234"},
    {0.256, "#%", "26%"},
    {-5.0, "#;(#)", "(5)"},
    {0.0, "#;(#);zero", "zero"},
    {5.0, "+#", "+5"},
    {-5.0, "+#", "-5"},
    {4.0, "\\##", "#4"},
    {12.5, "$#.00", "$12.50"},
    {0.5, ".##", ".5"},
};

TEST(Text, FormatByDigitPattern) {
  for (const FormatCase& c : kFormatCases) {
    EXPECT_EQ(fw::Format(c.value, c.pattern), c.text) << c.value << " by \"" << c.pattern << "\"";
  }
}

struct IntegerCase {
  double value;
  int32_t result;
};

// Truncates toward zero, turns NaN into 0 and clamps to the int32 range. -2147483648.5 truncates
// to -2147483648, which fits, while 2147483648.0 is one past the maximum and is clamped.
const IntegerCase kIntegerCases[] = {
    {2.9, 2},
    {-2.9, -2},
    {0.0, 0},
    {-0.0, 0},
    {kNaN, 0},
    {kInf, std::numeric_limits<int32_t>::max()},
    {-kInf, std::numeric_limits<int32_t>::min()},
    {1e300, std::numeric_limits<int32_t>::max()},
    {-1e300, std::numeric_limits<int32_t>::min()},
    {2147483647.9, 2147483647},
    {2147483648.0, 2147483647},
    {-2147483648.5, -2147483647 - 1},
    {-2147483647.5, -2147483647},
};

TEST(Text, ToIntegerTruncatesAndSaturates) {
  for (const IntegerCase& c : kIntegerCases) {
    EXPECT_EQ(fw::ToInteger(c.value), c.result) << c.value;
  }
}

TEST(Text, LengthsAndPiecesCountCharactersNotBytes) {
  const String s = "Grüße, 世界!🎈";  // ü, ß, two CJK and an emoji outside the BMP
  // Counts G, r, ü, ß, e, comma, space, 世, 界, ! and 🎈: 11 characters, each multibyte character
  // counted once.
  EXPECT_EQ(fw::Len(s), 11);
  EXPECT_EQ(fw::Len(""), 0);
  // Mid takes characters 3 to 5, ü ß e. A start below 1 acts as 1, a length past the end stops at
  // the end, a start past the end gives "", and a length of zero or less gives "".
  EXPECT_EQ(fw::Mid(s, 3, 3), "üße");
  EXPECT_EQ(fw::Mid(s, 8), "世界!🎈");
  EXPECT_EQ(fw::Mid(s, 11, 5), "🎈");
  EXPECT_EQ(fw::Mid(s, 12), "");
  EXPECT_EQ(fw::Mid(s, 0, 2), "Gr");
  EXPECT_EQ(fw::Mid(s, -5, 2), "Gr");
  EXPECT_EQ(fw::Mid(s, 2, 0), "");
  EXPECT_EQ(fw::Mid(s, 2, -1), "");
  EXPECT_EQ(fw::Left(s, 4), "Grüß");
  EXPECT_EQ(fw::Left(s, 100), s);
  EXPECT_EQ(fw::Right(s, 3), "界!🎈");
  EXPECT_EQ(fw::Right(s, 100), s);
  EXPECT_EQ(fw::Right(s, 0), "");
}

TEST(Text, InvalidBytesAreCharactersOfTheirOwnAndSurvive) {
  const String s = String("a\xff") + String(1, '\0') + "\xc3";  // stray byte, NUL, cut-off sequence
  // "a", the 0xff byte, NUL and the lone 0xc3 make four characters, and InStr finds the last one
  // at position 4.
  EXPECT_EQ(fw::Len(s), 4);
  EXPECT_EQ(fw::Mid(s, 2, 2), String("\xff") + String(1, '\0'));
  EXPECT_EQ(fw::Uppercase(s), String("A\xff") + String(1, '\0') + "\xc3");
  EXPECT_EQ(fw::Asc("\xff"), 0xff);
  EXPECT_FALSE(fw::TextEquals("a\xff", "a\xfe"));
  EXPECT_EQ(fw::InStr(s, "\xc3"), 4);
  EXPECT_EQ(fw::Len("\xc0\xaf"), 2);  // an overlong "/" is two bad bytes, not a slash
  // An encoded surrogate (U+D800 written as UTF-8) is three bad bytes, not one character.
  EXPECT_EQ(fw::Len("\xed\xa0\x80"), 3);
  // Starting at 2 skips only the first bad byte and keeps the next two.
  EXPECT_EQ(fw::Mid("\xed\xa0\x80" "a", 2), "\xa0\x80" "a");
  EXPECT_EQ(fw::Asc("\xed\xa0\x80"), 0xED);
}

TEST(Text, TrimRemovesUnicodeWhiteSpaceAtTheEndsOnly) {
  // Only the ends are trimmed; the double space between the words stays.
  EXPECT_EQ(fw::Trim("  two  words \t\r\n"), "two  words");
  EXPECT_EQ(fw::Trim("\xc2\xa0nbsp\xe3\x80\x80"), "nbsp");  // no-break and ideographic spaces
  EXPECT_EQ(fw::Trim("   "), "");
  EXPECT_EQ(fw::Trim(""), "");
  EXPECT_EQ(fw::LTrim("  x  "), "x  ");
  EXPECT_EQ(fw::RTrim("  x  "), "  x");
  EXPECT_EQ(fw::RTrim("é "), "é");
}

TEST(Text, LetterCase) {
  // ß stays as it is because case mapping goes one character to one character; Σ lowercases to σ
  // even at the end of a word.
  EXPECT_EQ(fw::Uppercase("straße ärger é"), "STRAßE ÄRGER É");
  EXPECT_EQ(fw::Lowercase("ÄÖÜ ΣΑΣ ABC"), "äöü σασ abc");
  EXPECT_EQ(fw::Uppercase("123 !?"), "123 !?");
}

TEST(Text, AscAndChr) {
  EXPECT_EQ(fw::Asc("A"), 65);
  EXPECT_EQ(fw::Asc("éa"), 0xE9);
  EXPECT_EQ(fw::Asc("🎈"), 0x1F388);
  EXPECT_EQ(fw::Asc(""), 0);
  EXPECT_EQ(fw::Chr(13), "\r");
  EXPECT_EQ(fw::Chr(0), String(1, '\0'));
  EXPECT_EQ(fw::Chr(0xE9), "é");
  EXPECT_EQ(fw::Chr(0x1F388), "🎈");
  // No text comes out for a surrogate, a value above 0x10FFFF or a negative value. The loop
  // crosses each UTF-8 length boundary (127/128, 2047/2048, 65535/65536) and the largest code
  // point.
  EXPECT_EQ(fw::Chr(0xD800), "");
  EXPECT_EQ(fw::Chr(0x110000), "");
  EXPECT_EQ(fw::Chr(-1), "");
  for (int32_t cp : {1, 127, 128, 2047, 2048, 65535, 65536, 0x10FFFF}) EXPECT_EQ(fw::Asc(fw::Chr(cp)), cp);
}

struct FieldCase {
  const char* text;
  const char* sep;
  int64_t count;
  int64_t n;
  const char* field;
};

// n separators make n + 1 fields, and empty text has none. An empty separator makes the whole text
// one field. Fields below 1 or past the count give "". Matches are taken from the left without
// overlap, so "a:::b" splits after the first "::" and leaves ":b". Unlike InStr, the separator is
// matched with its exact letter case.
const FieldCase kFieldCases[] = {
    {"January-February-March", "-", 3, 2, "February"},
    {"January-February-March", "-", 3, 3, "March"},
    {"January-February-March", "-", 3, 4, ""},
    {"January-February-March", "-", 3, 0, ""},
    {"January-February-March", "-", 3, -1, ""},
    {"a,,b,", ",", 4, 2, ""},
    {"a,,b,", ",", 4, 3, "b"},
    {"a,,b,", ",", 4, 4, ""},
    {",", ",", 2, 1, ""},
    {"", ",", 0, 1, ""},
    {"single", ",", 1, 1, "single"},
    {"single", "", 1, 1, "single"},
    {"single", "", 1, 2, ""},
    {"a::b::c", "::", 3, 2, "b"},
    {"a:::b", "::", 2, 2, ":b"},
    {"xAxax", "a", 2, 2, "x"},  // the separator is matched exactly
    {"1\0012\0013", "\001", 3, 3, "3"},
};

TEST(Text, FieldsAreCountedFromOne) {
  for (const FieldCase& c : kFieldCases) {
    EXPECT_EQ(fw::CountFields(c.text, c.sep), c.count) << "\"" << c.text << "\" at \"" << c.sep << "\"";
    EXPECT_EQ(fw::NthField(c.text, c.sep, c.n), c.field) << "\"" << c.text << "\" field " << c.n;
  }
}

struct InStrCase {
  int64_t start;
  const char* text;
  const char* find;
  int64_t position;
};

// Returns the 1-based character position of the first match, ignoring letter case, or 0 when there
// is none; a start of 0 acts as 1 and an empty search text gives 0. In "🎈x🎈X", searching from 1
// finds the lowercase x at 2, and from 3 finds X at 4.
const InStrCase kInStrCases[] = {
    {1, "Hello World", "world", 7},
    {1, "Hello World", "WORLD", 7},
    {1, "Hello World", "o", 5},
    {6, "Hello World", "o", 8},
    {9, "Hello World", "o", 0},
    {0, "Hello World", "H", 1},
    {100, "Hello World", "H", 0},
    {1, "Hello World", "", 0},
    {1, "", "a", 0},
    {1, "Grüße ÜBER", "über", 7},
    {1, "ΣΊΣΥΦΟΣ", "σίσυφος", 1},
    {1, "🎈x🎈X", "X", 2},
    {3, "🎈x🎈X", "X", 4},
    {1, "abc", "abcd", 0},
};

TEST(Text, InStrIgnoresCaseAndCountsCharacters) {
  for (const InStrCase& c : kInStrCases) {
    EXPECT_EQ(fw::InStr(c.start, c.text, c.find), c.position)
        << "\"" << c.find << "\" in \"" << c.text << "\" from " << c.start;
  }
  EXPECT_EQ(fw::InStr("Hello World", "WOR"), 7);
}

// Each replacement is skipped over once it is inserted, so "a" to "aa" in "aAa" stops at six a's,
// and "&amp;lt;" ends as "&lt;", not "<". An empty search text leaves the text unchanged. Replace
// changes only the first match.
TEST(Text, ReplaceIgnoresCaseAndNeverRescansReplacements) {
  EXPECT_EQ(fw::ReplaceAll("9:00 AM", ":00", ""), "9 AM");
  EXPECT_EQ(fw::ReplaceAll("10:00 PM", ":00", ""), "10 PM");
  EXPECT_EQ(fw::ReplaceAll("9:30 AM", ":00", ""), "9:30 AM");
  EXPECT_EQ(fw::ReplaceAll("*1,2,*3", "*", ""), "1,2,3");
  EXPECT_EQ(fw::ReplaceAll("aAa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(fw::ReplaceAll("Cat cat CAT", "cat", "dog"), "dog dog dog");
  EXPECT_EQ(fw::ReplaceAll("&amp;lt;", "&amp;", "&"), "&lt;");
  EXPECT_EQ(fw::ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(fw::ReplaceAll("", "a", "x"), "");
  EXPECT_EQ(fw::ReplaceAll("ÄÄ", "ä", "ae"), "aeae");
  EXPECT_EQ(fw::Replace("Cat cat", "CAT", "dog"), "dog cat");
  EXPECT_EQ(fw::Replace("none", "x", "y"), "none");
}

// Letters are folded one to one, so ß never equals "ss", final ς matches σ, and the dotted capital
// İ does not match i. Blanks and accents count as differences.
TEST(Text, TextEqualsIgnoresLetterCaseOnly) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"writeEnabled=TRUE", "writeenabled=true", true},
      {"Paris", "PARIS", true},
      {"Straße", "STRASSE", false},  // one-to-one folding: ß is not "ss"
      {"Ärger", "äRGER", true},
      {"ΣΊΣΥΦΟΣ", "σίσυφος", true},
      {"ΣΊΣΥΦΟΣ", "σίσυφοσ", true},
      {"a", "a ", false},
      {" a", "a", false},
      {"", "", true},
      {"e", "é", false},
      {"İ", "i", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fw::TextEquals(c.a, c.b), c.equal) << c.a << " / " << c.b;
    // Qt's own case-insensitive comparison agrees on valid text.
    const bool qt =
        QString::compare(QString::fromUtf8(c.a), QString::fromUtf8(c.b), Qt::CaseInsensitive) == 0;
    EXPECT_EQ(fw::TextEquals(c.a, c.b), qt) << c.a << " / " << c.b;
  }
}

}  // namespace
