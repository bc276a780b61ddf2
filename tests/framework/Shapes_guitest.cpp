// The shapes paint their fill and border as their records and setters say: the fill inside,
// the border along the edge (none at width 0), nothing outside an oval or a rounded corner.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "framework/DesignerRecord.h"
#include "framework/Oval.h"
#include "framework/RecordBuilder.h"
#include "framework/Rectangle.h"
#include "framework/RoundRectangle.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

namespace {

using fw::Color;
using testing_support::PixelAt;

// White is the window's back colour, so a pixel no shape paints reads as white.
const Color kWhite(255, 255, 255);
const Color kGreen(0, 160, 0);
const Color kRed(255, 0, 0);
const Color kBlue(0, 0, 255);

// A 30x30 shape at (10, 10) on a white window, shown.
class ShapeStage {
 public:
  // Sets up the 50 x 50 window, adds the shape, applies the designer record, then sets the bounds,
  // so the 30 x 30 at (10, 10) set here are the last bounds set whatever the record holds.
  // Construct comes after every property and before showing; a failed show fails the test but
  // still returns the shape.
  template <class Shape>
  Shape& Show(const fw::Bytes& record) {
    window_.SetWidth(50);
    window_.SetHeight(50);
    window_.SetHasBackColor(true);
    window_.SetBackColor(kWhite);
    // The reference is taken before the pointer is moved into the window, since owned is empty
    // after the move.
    auto owned = std::make_unique<Shape>();
    Shape& shape = *owned;
    window_.AddControl("shape", std::move(owned));
    fw::DesignerRecord::Apply(shape, record);
    shape.SetLeft(10);
    shape.SetTop(10);
    shape.SetWidth(30);
    shape.SetHeight(30);
    window_.Construct();
    EXPECT_TRUE(testing_support::ShowAndWait(window_));
    return shape;
  }
  // The pixel at (x, y) inside the shape.
  Color At(int x, int y) { return PixelAt(testing_support::Grab(window_), 10 + x, 10 + y); }

 private:
  // Each stage has its own window, so each shape in the loop below lands in a fresh one under the
  // same name.
  fw::Window window_;
};

// With a border 2 pixels wide, columns 0 and 1 are red at the left and top, column 2 is already
// fill, and on the 30-pixel shape columns 28 and 29 are blue at the right and bottom.
TEST(Shapes, RectangleFillsInsideItsTopLeftAndBottomRightBorders) {
  ShapeStage stage;
  auto& shape = stage.Show<fw::Rectangle>(fw::RecordBuilder(fw::Rectangle::Class())
                                              .Col("FillColor", kGreen)
                                              .Int("BorderWidth", 2)
                                              .Col("TopLeftColor", kRed)
                                              .Col("BottomRightColor", kBlue)
                                              .Bytes());
  EXPECT_EQ(stage.At(15, 15), kGreen);
  EXPECT_EQ(stage.At(1, 15), kRed);
  EXPECT_EQ(stage.At(15, 1), kRed);
  EXPECT_EQ(stage.At(2, 15), kGreen) << "the border is two pixels wide";
  EXPECT_EQ(stage.At(28, 15), kBlue);
  EXPECT_EQ(stage.At(15, 28), kBlue);

  // The shape repaints from its setters alone: at width 0 the edge columns 0 and 29 show the fill.
  shape.SetBorderWidth(0);
  EXPECT_EQ(stage.At(0, 15), kGreen);
  EXPECT_EQ(stage.At(29, 15), kGreen);
  shape.SetFillColor(kBlue);
  EXPECT_EQ(stage.At(15, 15), kBlue);
}

// Both shapes are reached through ShapeControl so one loop checks both. (0, 15) and (15, 29) lie
// on the left and bottom edges at mid-span, where both shapes reach the edge, while the corner (0,
// 0) lies outside the oval and outside the 10 x 10 rounding.
TEST(Shapes, OvalAndRoundRectangleDrawTheirBorderAndLeaveTheCornersClear) {
  struct Case {
    const char* name;
    std::function<fw::ShapeControl&(ShapeStage&)> show;
  };
  const Case cases[] = {
      {"Oval",
       [](ShapeStage& t) -> fw::ShapeControl& {
         return t.Show<fw::Oval>(fw::RecordBuilder(fw::Oval::Class())
                                     .Col("FillColor", kGreen)
                                     .Int("BorderWidth", 2)
                                     .Col("BorderColor", kRed)
                                     .Bytes());
       }},
      {"RoundRectangle",
       [](ShapeStage& t) -> fw::ShapeControl& {
         return t.Show<fw::RoundRectangle>(fw::RecordBuilder(fw::RoundRectangle::Class())
                                               .Col("FillColor", kGreen)
                                               .Int("BorderWidth", 2)
                                               .Col("BorderColor", kRed)
                                               .Int("OvalWidth", 10)
                                               .Int("OvalHeight", 10)
                                               .Bytes());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new stage per case, so the second shape is not added to the first shape's window.
    ShapeStage stage;
    fw::ShapeControl& shape = c.show(stage);
    EXPECT_EQ(stage.At(15, 15), kGreen);
    EXPECT_EQ(stage.At(0, 15), kRed);
    EXPECT_EQ(stage.At(15, 29), kRed);
    EXPECT_EQ(stage.At(0, 0), kWhite) << "the corner lies outside the shape";

    shape.SetBorderWidth(0);
    EXPECT_EQ(stage.At(0, 15), kGreen);
    shape.SetFillColor(kBlue);
    EXPECT_EQ(stage.At(15, 15), kBlue);
  }
}

}  // namespace
