// The number rules of the vector drawing code: reading fields, real to integer, writing reals,
// and splitting texts into fields. They must agree with the framework's Val and ToInteger on
// every text the editor writes, and stay finite and defined on anything a file may hold.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "framework/Text.h"
#include "vector/TextFields.h"
#include "vector/VectorNumbers.h"

namespace {

using pd::VectorNumbers;
// Read clamps text that overflows a double to this largest finite value, keeping its sign, as in
// "1e400" and "-1e400".
constexpr double kMax = std::numeric_limits<double>::max();

TEST(VectorNumbers, ReadsTheNumberAtTheStartLikeTheFrameworkAndStaysFinite) {
  struct Case {
    const char* text;
    double value;
    // False only for the two overflowing texts, whose clamped result is not compared with Val.
    bool sameAsVal;  // what the framework's Val answers too
  };
  const Case cases[] = {
      {"12", 12, true},          {"-7", -7, true},           {"+3", 3, true},          {"12.75,5", 12.75, true},
      {"  4x", 4, true},         {"\t-2", -2, true},         {".5", 0.5, true},        {"1e3", 1000, true},
      {"1e", 1, true},           {"", 0, true},              {"abc", 0, true},         {"-", 0, true},
      {".", 0, true},            {"*10", 0, true},           {"nan", 0, true},         {"inf", 0, true},
      {"1e400", kMax, false},    {"-1e400", -kMax, false},   {"1e-400", 0, true},      {"0x10", 0, true},
      {"9999999999", 9999999999.0, true},
  };
  for (const Case& c : cases) {
    const double read = VectorNumbers::Read(c.text);
    EXPECT_EQ(read, c.value) << c.text;
    // Every case must stay finite, including "nan", "inf" and overflowing exponents, which read as
    // 0, 0 and ±kMax.
    EXPECT_TRUE(std::isfinite(read)) << c.text;
    if (c.sameAsVal) {
      EXPECT_EQ(read, fw::Val(c.text)) << c.text;
    }
  }
  // ReadUnmarked drops every '*', not just a leading one, so "**-1*5" reads as "-15"; plain Read
  // stops at the mark and gives 0 for "*10".
  EXPECT_EQ(VectorNumbers::ReadUnmarked("*10"), 10);
  EXPECT_EQ(VectorNumbers::ReadUnmarked("**-1*5"), -15);
  // A number longer than any buffer on the stack.
  EXPECT_EQ(VectorNumbers::Read(std::string(100, '1') + "e-99"), fw::Val(std::string(100, '1') + "e-99"));
}

TEST(VectorNumbers, RealsBecomeIntegersByTruncationSaturatingWithNotANumberZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // -95.5 + 90 is -5.5 built by arithmetic; the values just past the 32-bit limits, ±1e300, NaN
  // and infinity check the saturating edges against ToInteger.
  const double cases[] = {0.0,  -0.0,  49.99999999999999, -5.5,     12.7,    -95.5 + 90,        2147483647.0,
                          2147483648.0, -2147483649.0,    1e300,    -1e300,  nan,                std::numeric_limits<double>::infinity()};
  for (double v : cases) EXPECT_EQ(VectorNumbers::ToInt(v), fw::ToInteger(v)) << v;
  EXPECT_EQ(VectorNumbers::ToInt(49.99999999999999), 49);
  // Truncation goes toward zero, so -5.5 gives -5 while FloorInt gives -6.
  EXPECT_EQ(VectorNumbers::ToInt(-5.5), -5);
  EXPECT_EQ(VectorNumbers::ToInt(1e300), 2147483647);
  EXPECT_EQ(VectorNumbers::ToInt(nan), 0);
  EXPECT_EQ(VectorNumbers::FloorInt(-5.5), -6);
  // Saturate clamps a 64-bit value into the 32-bit range: 2^40 becomes 2147483647, and -2^40
  // becomes -2147483648.
  EXPECT_EQ(VectorNumbers::Saturate(int64_t{1} << 40), 2147483647);
  EXPECT_EQ(VectorNumbers::Saturate(-(int64_t{1} << 40)), -2147483647 - 1);
}

// Each text is the shortest one that reads back to the same double, always in plain decimal: 1e21
// is written with all 21 zeros and 1e-7 as 0.0000001.
TEST(VectorNumbers, RealsAreWrittenShortestWithoutExponentAndReadBackExactly) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {100, "100"},
      {-30, "-30"},
      {2.5, "2.5"},
      {0.1, "0.1"},
      {20.0 / 6 * 2, "6.666666666666667"},
      {1e21, "1000000000000000000000"},
      {1e-7, "0.0000001"},
      {-29.999999999999996, "-29.999999999999996"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(VectorNumbers::WriteReal(c.value), c.text) << c.value;
  // Extremes down to the smallest denormal must be written without an exponent and still read back
  // bit for bit.
  for (double v : {kMax, -kMax, 1e-300, 123456.789, std::numeric_limits<double>::denorm_min()}) {
    const std::string text = VectorNumbers::WriteReal(v);
    EXPECT_EQ(text.find('e'), std::string::npos) << text;
    EXPECT_EQ(VectorNumbers::Read(text), v) << text;
  }
  // Infinity is written as the largest finite double, the same value Read clamps overflow to.
  EXPECT_EQ(VectorNumbers::WriteReal(std::numeric_limits<double>::infinity()), VectorNumbers::WriteReal(kMax));
  EXPECT_EQ(VectorNumbers::WriteInt(-2147483648LL), "-2147483648");
}

// Fields are numbered from 1; index 0 and any index past the count give an empty text, and an
// empty text has no fields while "," has two.
TEST(TextFields, CountsAndPicksFieldsByTheProgramsRules) {
  struct Case {
    std::string text;
    int64_t count;
    std::string second;
  };
  const Case cases[] = {
      {"", 0, ""},          {"5", 1, ""},          {"1,2", 2, "2"},     {"1,,3", 3, ""},
      {",", 2, ""},         {"a,b,", 3, "b"},      {std::string("x\0y", 3), 1, ""},
  };
  for (const Case& c : cases) {
    const pd::TextFields fields(c.text, ',');
    EXPECT_EQ(fields.Count(), c.count) << c.text;
    EXPECT_EQ(fields[2], c.second) << c.text;
    EXPECT_EQ(fields[0], "");
    EXPECT_EQ(fields[c.count + 1], "");
    EXPECT_EQ(fields.Count(), fw::CountFields(c.text, ",")) << c.text;
  }
  // Beyond the fields kept without allocating.
  const std::string twenty = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20";
  const pd::TextFields many(twenty, ',');
  ASSERT_EQ(many.Count(), 20);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(many[k], std::to_string(k));
  EXPECT_EQ(many[21], "");
  // The four bytes '1', NUL, '2', NUL split on NUL into "1", "2" and an empty last field, so the
  // count is 3.
  const std::string withNul("1\0002\0", 4);  // the fields are views: the text must live on
  const pd::TextFields nul(withNul, '\0');
  EXPECT_EQ(nul.Count(), 3);
  EXPECT_EQ(nul[2], "2");
}

}  // namespace
