// The recording test double: one readable line per drawing call, fixed text metrics.
#include "fakes/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <functional>

#include "framework/Picture.h"

namespace {

// Each case draws on a fresh recorder with a red fore color and a 2 by 3 pen, so lines show
// color=ff0000. Outline calls add pen=2x3, fills leave the pen out, and ClearRect shows neither.
TEST(RecordingGraphics, LogsEachDrawingCallWithTheStateItUses) {
  fw::PicturePtr pic = fw::Picture::New(40, 30);
  fw::PicturePtr masked = fw::Picture::New(8, 6);
  // A masked picture logs as its size plus "+mask", then the destination, then "from" and the
  // source rectangle. A null picture logs as nil.
  masked->Mask();
  const struct {
    std::function<void(fw::Graphics&)> call;
    const char* line;
  } cases[] = {
      {[](fw::Graphics& g) { g.FillRect(1, 2, 3, 4); }, "FillRect 1 2 3 4 color=ff0000"},
      {[](fw::Graphics& g) { g.DrawLine(0, 0, 10, 5); }, "DrawLine 0 0 10 5 color=ff0000 pen=2x3"},
      {[](fw::Graphics& g) { g.DrawRect(1, 1, 5, 5); }, "DrawRect 1 1 5 5 color=ff0000 pen=2x3"},
      {[](fw::Graphics& g) { g.DrawOval(0, 1, 2, 3); }, "DrawOval 0 1 2 3 color=ff0000 pen=2x3"},
      {[](fw::Graphics& g) { g.FillOval(0, 1, 2, 3); }, "FillOval 0 1 2 3 color=ff0000"},
      {[](fw::Graphics& g) { g.DrawRoundRect(0, 0, 9, 8, 2, 2); },
       "DrawRoundRect 0 0 9 8 2 2 color=ff0000 pen=2x3"},
      {[](fw::Graphics& g) { g.FillRoundRect(0, 0, 9, 8, 4, 5); }, "FillRoundRect 0 0 9 8 4 5 color=ff0000"},
      {[](fw::Graphics& g) {
         // The first value of the list is left out of the logged points: 0 here, and 99 in
         // DrawPolygon below.
         g.FillPolygon({0, 1, 2, 3, 4, 5, 6});
       },
       "FillPolygon 1 2 3 4 5 6 color=ff0000"},
      {[](fw::Graphics& g) {
         g.DrawPolygon({99, 1, 2, 3, 4});
       },
       "DrawPolygon 1 2 3 4 color=ff0000 pen=2x3"},
      {[](fw::Graphics& g) { g.ClearRect(0, 0, 10, 10); }, "ClearRect 0 0 10 10"},
      {[pic](fw::Graphics& g) { g.DrawPicture(pic, 5, 6); }, "DrawPicture 40x30 5 6"},
      {[masked](fw::Graphics& g) { g.DrawPicture(masked, 0, 0, 16, 12, 0, 0, 8, 6); },
       "DrawPicture 8x6+mask 0 0 16 12 from 0 0 8 6"},
      {[](fw::Graphics& g) { g.DrawPicture(nullptr, 1, 1); }, "DrawPicture nil 1 1"},
      {[](fw::Graphics& g) { g.DrawString("Hi", 3, 12); },
       "DrawString \"Hi\" 3 12 wrap=0 color=ff0000 font=System size=12"},
      {[](fw::Graphics& g) {
         // State changed inside the call shows in the logged line: a font name with spaces, a size
         // with its fraction, and bold, italic and underline in that order. 50 is the wrap width.
         g.TextFont = "Comic Sans MS";
         g.TextSize = 18.5;
         g.Bold = g.Italic = g.Underline = true;
         g.DrawString("a b", 0, 20, 50);
       },
       "DrawString \"a b\" 0 20 wrap=50 color=ff0000 font=Comic Sans MS size=18.5 bold italic underline"},
      {[](fw::Graphics& g) { g.SetPixel(3, 4, fw::Color(0, 0, 255)); }, "SetPixel 3 4 color=0000ff"},
  };
  for (const auto& c : cases) {
    fw::RecordingGraphics g;
    g.ForeColor = fw::Color(255, 0, 0);
    g.PenWidth = 2;
    g.PenHeight = 3;
    c.call(g);
    ASSERT_EQ(g.Log().size(), 1u) << c.line;
    EXPECT_EQ(g.Log()[0], c.line);
  }
}

// Text metrics scale with TextSize. Width is half the size per character, so 12 gives 6 and "abcd"
// is 24. Line height is 1.25 times the size: 15 at 12 and 25 at 20.
TEST(RecordingGraphics, QueriesAnswerByAFixedRuleAndAreNotLogged) {
  fw::RecordingGraphics g(320, 200);
  EXPECT_EQ(g.Width(), 320);
  EXPECT_EQ(g.Height(), 200);
  EXPECT_EQ(g.StringWidth("abcd"), 24);
  // Five characters at 6 each give 30, though the string is six bytes long.
  EXPECT_EQ(g.StringWidth("h\xc3\xa9llo"), 30) << "characters, not bytes";
  EXPECT_EQ(g.StringWidth("ab\ncdef"), 24) << "the widest line";
  EXPECT_EQ(g.TextHeight(), 15);
  EXPECT_EQ(g.TextAscent(), 12);
  // Two lines at 15 each.
  EXPECT_EQ(g.StringHeight("a\nb", 0), 30);
  g.TextSize = 20;
  EXPECT_EQ(g.StringWidth("abc"), 30);
  EXPECT_EQ(g.TextHeight(), 25);
  // Inside the 320 by 200 area an unset pixel reads white, and outside it reads black.
  EXPECT_EQ(g.Pixel(5, 5), fw::Color(255, 255, 255));
  EXPECT_EQ(g.Pixel(-1, 5), fw::Color(0, 0, 0));
  EXPECT_TRUE(g.Log().empty());
  g.SetPixel(5, 5, fw::Color(1, 2, 3));
  EXPECT_EQ(g.Pixel(5, 5), fw::Color(1, 2, 3));
  g.SetSize(4, 4);
  // After shrinking to 4 by 4, (5, 5) lies outside and reads black.
  EXPECT_EQ(g.Pixel(5, 5), fw::Color(0, 0, 0));
  g.ClearLog();
  EXPECT_TRUE(g.Log().empty());
}

}  // namespace
