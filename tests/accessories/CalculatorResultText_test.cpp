#include "accessories/CalculatorResultText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "framework/Text.h"

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
  double value;
  const char* text;  // in the display's 14 characters
};

const Case kCases[] = {
    // What fits is the framework's own text, unchanged.
    {0, "0"},
    {-0.0, "0"},
    {20, "20"},
    {-3, "-3"},
    {0.5, "0.5"},
    {0.1 + 0.2, "0.3"},
    {12345678901234, "12345678901234"},
    {-1234567890123, "-1234567890123"},
    {0.0000001, "0.0000001"},
    {kInf, "INF"},
    {-kInf, "-INF"},
    {kNaN, "?"},
    // Rounded, half away from zero, to the digits that fit.
    {1.0 / 3, "0.333333333333"},
    {2.0 / 3, "0.666666666667"},
    {-2.0 / 3, "-0.66666666667"},
    {1.0 / 7, "0.142857142857"},
    {200.0 / 3, "66.66666666667"},
    {200000.0 / 3, "66666.66666667"},
    {1.0 / 3000, "0.000333333333"},
    {1.0 / 30000, "0.000033333333"},
    {1.0000000000015, "1.000000000002"},   // from its 15 digits, not its binary value
    {9999999999999.99, "10000000000000"},  // rounding up carries into a new digit
    {12345678901234.5, "12345678901235"},  // all fourteen digits before the point fit
    {-0.1 / 3, "-0.03333333333"},
    // The exponent form once the digits before the point, or the zeros after it, do not fit.
    {99999999.0 * 99999999.0, "9.9999998e15"},
    {123456789012345, "1.23456789e14"},
    {99999999999999.99, "1e14"},
    {1e20, "1e20"},
    {-1e20, "-1e20"},
    {1e300, "1e300"},
    {1e-300, "1e-300"},
    {-1e-300, "-1e-300"},
    {1.0 / 300000, "3.333333333e-6"},
    {-2.0 / 3e-200, "-6.6666667e199"},
    {9.99999999999999e99, "1e100"},  // rounding up lengthens the power of ten
    {9999999995.0 / 1e19, "1e-9"},   // ... or shortens it: the carry stands
    {9.99999999e-100, "1e-99"},
    {std::numeric_limits<double>::max(), "1.79769313e308"},
    {-std::numeric_limits<double>::max(), "-1.7976931e308"},
    {std::numeric_limits<double>::denorm_min(), "4.9406565e-324"},
    {-std::numeric_limits<double>::denorm_min(), "-4.940656e-324"},
};

TEST(CalculatorResultText, ResultsFitTheDisplayWholeAndRounded) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string text = pd::CalculatorResultText(c.value, 14);
    EXPECT_EQ(text, c.text);
    EXPECT_LE(text.size(), 14u);
    // The text reads back as the value, to the digits shown.
    if (std::isfinite(c.value) && c.value != 0) {
      EXPECT_NEAR(fw::Val(text) / c.value, 1.0, 5e-8) << text;
    }
  }
}

// A narrower display still shows every result whole, with fewer digits.
TEST(CalculatorResultText, NarrowDisplaysKeepFewerDigits) {
  struct Narrow {
    double value;
    int chars;
    const char* text;
  };
  const Narrow cases[] = {
      {1.0 / 3, 7, "0.33333"},
      {2.0 / 3, 3, "0.7"},
      {99999999.0 * 99999999.0, 7, "1e16"},
      {-std::numeric_limits<double>::max(), 7, "-2e308"},
      {-std::numeric_limits<double>::denorm_min(), 7, "-5e-324"},
      {123456789, 8, "1.2346e8"},
  };
  for (const Narrow& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(pd::CalculatorResultText(c.value, c.chars), c.text);
  }
}

}  // namespace
