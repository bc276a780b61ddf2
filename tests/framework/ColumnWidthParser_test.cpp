// How a ColumnWidths text shares a list's width among its columns.
#include "framework/ColumnWidthParser.h"

#include <gtest/gtest.h>

#include "support/GermanNumbers.h"

namespace {

struct Case {
  const char* widths;
  int columns;
  int width;
  std::vector<int> expected;
};

TEST(ColumnWidthParser, SharesTheWidthAsWritten) {
  const Case cases[] = {
      // Percentages of the whole width, fraction dropped.
      {"60%,30%,10%", 3, 600, {360, 180, 60}},
      {"60%,30%,10%", 3, 621, {372, 186, 62}},
      // Empty text: equal shares, the rounding pixels to the last column.
      {"", 1, 294, {294}},
      {"", 2, 601, {300, 301}},
      {"*,*,*", 3, 100, {33, 33, 34}},
      // Pixels, then weighted shares of what is left.
      {"100,*", 2, 300, {100, 200}},
      {"100,2*,*", 3, 400, {100, 200, 100}},
      {"0*,*", 2, 90, {0, 90}},
      // Columns without an entry take a share; entries past the last column are ignored.
      {"50%", 3, 400, {200, 100, 100}},
      {"10,20,30", 2, 100, {10, 20}},
      // Fixed columns wider than the list leave the shares nothing (never negative).
      {"300,*", 2, 200, {300, 0}},
      {"120,120", 2, 100, {120, 120}},
      // Spaces around entries; anything unreadable counts as a share.
      {" 40 , 60% ", 2, 100, {40, 60}},
      {"abc,12px", 2, 100, {50, 50}},
      {"-20,*", 2, 100, {0, 100}},
      // A list with no room.
      {"25%,*", 2, 0, {0, 0}},
      {"", 0, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.widths + "\" " + std::to_string(c.columns) + " in " +
                 std::to_string(c.width));
    EXPECT_EQ(fw::ColumnWidthParser::Compute(c.widths, c.columns, c.width), c.expected);
  }
}

// Widths written with a decimal point read the same whatever the user's locale.
TEST(ColumnWidthParser, DecimalWidthsIgnoreTheLocale) {
  if (!testing_support::UseGermanNumbers()) GTEST_SKIP() << "no German locale can be made here";
  EXPECT_EQ(fw::ColumnWidthParser::Compute("33.5%,66.5%", 2, 200), (std::vector<int>{67, 133}));
  EXPECT_EQ(fw::ColumnWidthParser::Compute("40.5,1.5*,*", 3, 140), (std::vector<int>{40, 60, 40}));
  testing_support::UseCNumbers();
}

}  // namespace
