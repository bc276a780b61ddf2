// Record items of layout rows come only from the typed makers, each with the type it names.
#include <gtest/gtest.h>

#include <type_traits>

#include "layout/LayoutRow.h"

namespace {

// A bare {"Name", value} pair does not compile: a literal could land in another alternative
// of the property value (a string literal converting to bool).
static_assert(!std::is_aggregate_v<pd::LayoutItem>);
static_assert(!std::is_constructible_v<pd::LayoutItem, const char*, int>);
static_assert(!std::is_constructible_v<pd::LayoutItem, const char*, const char*>);
static_assert(!std::is_constructible_v<pd::LayoutItem, const char*, fw::PropertyValue>);

TEST(LayoutRowTest, EachMakerGivesTheTypeItNames) {
  using namespace pd::layout;
  EXPECT_EQ(Str("Text", "In").value, fw::PropertyValue(fw::String("In")));
  EXPECT_EQ(Int("TextAlign", 1).value, fw::PropertyValue(int32_t{1}));
  EXPECT_EQ(Bool("Bold", true).value, fw::PropertyValue(true));
  EXPECT_EQ(Rgb("TextColor", 0xFF8000).value, fw::PropertyValue(fw::Color(255, 128, 0)));
  EXPECT_EQ(Col("newClr", fw::Color(1, 2, 3)).value, fw::PropertyValue(fw::Color(1, 2, 3)));
  EXPECT_EQ(Str("Text", "In").property, "Text");
}

}  // namespace
