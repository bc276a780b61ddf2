// The drawing text byte for byte (it holds NUL bytes), the reading rules for damaged texts, and
// the shape clipboard text.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "VectorFixture.h"
#include "support/TestHome.h"
#include "vector/DrawingText.h"
#include "vector/ShapeGeometry.h"

namespace {

using namespace std::string_literals;
using vectortest::CountingList;

// A filled red rectangle with a blue fill and pen 2, then an unfilled black line.
const std::string kTwoRecords = "2\0" "10,20,110,70\0" "\0" "255-0-0\0" "2\0" "0-0-255\0" "t\1"
                                "1\0" "5,5,60,40\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "f\1"s;

// Loads a text into an empty list and saves it again; a text is stable when this gives it back
// unchanged.
std::string Resaved(const std::string& text) {
  CountingList s;
  pd::DrawingText::Load(s, text);
  return pd::DrawingText::Save(s);
}

// A record is seven fields (kind, point list, data, outline r-g-b, pen width, fill r-g-b, t or f),
// each ended by a NUL byte except the last, and the record ends with byte 1. The first record is
// 2+13+1+8+2+8+2 = 36 bytes and the second is 29, so the size of 65 also proves the literal kept
// its NULs.
TEST(DrawingText, TheTwoRecordExampleLoadsAndSavesBackByteForByte) {
  ASSERT_EQ(kTwoRecords.size(), 65u);
  CountingList s;
  pd::DrawingText::Load(s, kTwoRecords);
  ASSERT_EQ(s.N(), 2);
  // Shapes are numbered from 1. The record's fields go kind, point list, data, outline, pen, fill
  // colour, filled.
  EXPECT_EQ(s.Shape(1), (pd::ShapeRecord{2, "10,20,110,70", "", fw::Color(255, 0, 0), 2, fw::Color(0, 0, 255), true}));
  EXPECT_EQ(s.Shape(2), (pd::ShapeRecord{1, "5,5,60,40", "", fw::Color(0, 0, 0), 1, fw::Color(0, 0, 0), false}));
  EXPECT_EQ(pd::DrawingText::Save(s), kTwoRecords);
}

TEST(DrawingText, AGoldenFileWithEveryKindSavesBackIdentical) {
  const std::string path = testing_support::SourceDir() + "/tests/vector/fixtures/every-kind.drawing";
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << path;
  std::stringstream bytes;
  bytes << file.rdbuf();
  const std::string text = bytes.str();
  CountingList s;
  pd::DrawingText::Load(s, text);
  EXPECT_EQ(s.N(), 12);
  EXPECT_EQ(pd::DrawingText::Save(s), text);
  // The geometry can read every shape of it without changing the text.
  pd::ShapeGeometry g(s);
  // The geometry calls are made only to check that reading a shape leaves the drawing unchanged,
  // which the second save compares.
  for (int i = 1; i <= s.N(); ++i) {
    g.GetShapeCenter(i);
    g.RegPolyVertices(i);
    g.PathPoints(i);
  }
  EXPECT_EQ(pd::DrawingText::Save(s), text);
}

// Loading the empty text clears a drawing that had a shape, along with its selection.
TEST(DrawingText, EmptyDrawingIsTheEmptyText) {
  CountingList s({{1, "1,2,3,4", ""}});
  s.curShape = 1;
  pd::DrawingText::Load(s, "");
  EXPECT_EQ(s.N(), 0);
  EXPECT_EQ(s.curShape, 0);
  EXPECT_EQ(pd::DrawingText::Save(s), "");
}

TEST(DrawingText, DamagedTextsLoadByTheReadingRules) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<pd::ShapeRecord> shapes;
    std::string saved;
  };
  const pd::ShapeRecord empty{0, "", "", {}, 0, {}, false};
  // Each case gives a damaged text, the shapes it should load and the text they save. A missing
  // field reads as 0, empty or black, and a colour of two parts gets 0 for its third. A value over
  // 255 becomes 255, and (0,1,255) from "-1-256-0" shows the dash is read as a separator, never a
  // sign. Kind and pen saturate at 2147483647, point lists and data stay as text, and the record's
  // last character, T or t, marks it filled.
  const Case cases[] = {
      {"no final character 1", "1\0" "5,5,60,40\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "f"s,
       {{1, "5,5,60,40", "", {}, 1, {}, false}},
       "1\0" "5,5,60,40\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "f\1"s},
      {"two characters 1 in a row", "\1\1"s, {empty, empty},
       "0\0\0\0" "0-0-0\0" "0\0" "0-0-0\0" "f\1" "0\0\0\0" "0-0-0\0" "0\0" "0-0-0\0" "f\1"s},
      {"a kind 0 record", "0\0\0\0" "0-0-0\0" "0\0" "0-0-0\0" "f\1"s, {empty},
       "0\0\0\0" "0-0-0\0" "0\0" "0-0-0\0" "f\1"s},
      {"missing fields", "3\0" "1,2\1"s, {{3, "1,2", "", {}, 0, {}, false}},
       "3\0" "1,2\0\0" "0-0-0\0" "0\0" "0-0-0\0" "f\1"s},
      {"non-numbers", "x\0" "a,b\0" "c\0" "r-g-b\0" "wide\0" "1-2\0" "f\1"s,
       {{0, "a,b", "c", {}, 0, fw::Color(1, 2, 0), false}},
       "0\0" "a,b\0" "c\0" "0-0-0\0" "0\0" "1-2-0\0" "f\1"s},
      {"upper-case T", "2\0" "0,0,9,9\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "T\1"s,
       {{2, "0,0,9,9", "", {}, 1, {}, true}},
       "2\0" "0,0,9,9\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "t\1"s},
      {"an eighth field: the last character counts", "2\0" "0,0,9,9\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "f\0" "t\1"s,
       {{2, "0,0,9,9", "", {}, 1, {}, true}},
       "2\0" "0,0,9,9\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "t\1"s},
      {"unknown kind kept", "42\0" "anything at all\0" "7,x\0" "1-2-3\0" "-4\0" "4-5-6\0" "f\1"s,
       {{42, "anything at all", "7,x", fw::Color(1, 2, 3), -4, fw::Color(4, 5, 6), false}},
       "42\0" "anything at all\0" "7,x\0" "1-2-3\0" "-4\0" "4-5-6\0" "f\1"s},
      {"colours outside 0 to 255 are clamped", "1\0\0\0" "300-999-7\0" "1\0" "-1-256-0\0" "f\1"s,
       {{1, "", "", fw::Color(255, 255, 7), 1, fw::Color(0, 1, 255), false}},
       "1\0\0\0" "255-255-7\0" "1\0" "0-1-255\0" "f\1"s},
      {"numbers beyond 32 bits saturate", "1e400\0\0\0" "0-0-0\0" "99999999999\0" "0-0-0\0" "f\1"s,
       {{2147483647, "", "", {}, 2147483647, {}, false}},
       "2147483647\0\0\0" "0-0-0\0" "2147483647\0" "0-0-0\0" "f\1"s},
      {"damaged point lists and counts are kept as text",
       "7\0" "1e400,nan,-0,1.5\0" "0,inf\0" "0-0-0\0" "1\0" "0-0-0\0" "f\1"s,
       {{7, "1e400,nan,-0,1.5", "0,inf", {}, 1, {}, false}},
       "7\0" "1e400,nan,-0,1.5\0" "0,inf\0" "0-0-0\0" "1\0" "0-0-0\0" "f\1"s},
      {"a lone character 1", "\1"s, {empty}, "0\0\0\0" "0-0-0\0" "0\0" "0-0-0\0" "f\1"s},
      {"a record without any character 0", "t"s, {{0, "", "", {}, 0, {}, true}},
       "0\0\0\0" "0-0-0\0" "0\0" "0-0-0\0" "t\1"s},
  };
  for (const Case& c : cases) {
    CountingList s;
    pd::DrawingText::Load(s, c.text);
    ASSERT_EQ(s.N(), static_cast<int>(c.shapes.size())) << c.name;
    for (int i = 1; i <= s.N(); ++i) EXPECT_EQ(s.Shape(i), c.shapes[static_cast<size_t>(i - 1)]) << c.name;
    const std::string saved = pd::DrawingText::Save(s);
    EXPECT_EQ(saved, c.saved) << c.name;
    // Even a text written from a damaged one loads and saves back to itself.
    EXPECT_EQ(Resaved(saved), saved) << c.name << ": a saved text is stable";
  }
}

// Loading replaces the shapes, drops the selection, ends any path being joined and turns off
// DrawToScreen, but keeps the tool, pen width and undo count. The render count goes from 0 to 2,
// once for the clearing and once for the load.
TEST(DrawingText, LoadingReplacesTheDrawingEndsAPathAndRendersOnce) {
  CountingList s({{6, "1,1,2,2", ""}, {2, "0,0,5,5", ""}});
  s.curShape = 1;
  s.connecting = true;
  s.DrawToScreen = true;
  s.curTool = 5;
  s.newBord = 9;
  s.undoNum = 2;
  s.renders = 0;
  pd::DrawingText::Load(s, kTwoRecords);
  EXPECT_EQ(s.N(), 2);
  EXPECT_EQ(s.curShape, 0);
  EXPECT_FALSE(s.connecting) << "the next press must not add points to a loaded shape";
  EXPECT_FALSE(s.DrawToScreen);
  EXPECT_EQ(s.curTool, 5);
  EXPECT_EQ(s.newBord, 9);
  EXPECT_EQ(s.undoNum, 2);
  EXPECT_EQ(s.renders, 2) << "cleared, then loaded";
}

TEST(DrawingText, TheClipboardCarriesOneShapeBehindTheMarker) {
  CountingList s({{1, "5,5,60,40", ""}});
  // The clipboard text is the marker followed by one record without its ending byte 1; index 0 and
  // an index past the last shape give the empty text.
  EXPECT_EQ(pd::DrawingText::ClipboardText(s, 1), "Nebuchadanosaur1\0" "5,5,60,40\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "f"s);
  EXPECT_EQ(pd::DrawingText::ClipboardText(s, 0), "");
  EXPECT_EQ(pd::DrawingText::ClipboardText(s, 2), "");

  struct Case {
    const char* name;
    std::string clipboard;
    bool added;
    pd::ShapeRecord shape;
  };
  // A dropped shape is appended with every number of its point list moved by 5, so 5,5,60,40
  // becomes 10,10,65,45, and a leading * is kept. The marker is matched in any case and is also
  // removed from the data field, and anything after a byte 1 is ignored.
  const Case cases[] = {
      {"a copied line", pd::DrawingText::ClipboardText(s, 1), true, {1, "10,10,65,45", "", {}, 1, {}, false}},
      {"no marker", "1\0" "5,5,60,40\0\0" "0-0-0\0" "1\0" "0-0-0\0" "f"s, false, {}},
      {"the marker twice, any case", "nebuchadaNOSAUR9\0" "*0,0,10,10,20,20\0" "Nebuchadanosaur3,45\0" "9-9-9\0" "2\0" "1-1-1\0" "T"s,
       true, {9, "*5,5,15,15,25,25", "3,45", fw::Color(9, 9, 9), 2, fw::Color(1, 1, 1), true}},
      {"the marker alone", "Nebuchadanosaur"s, true, {0, "", "", {}, 0, {}, false}},
      {"a character 1 ends the shape", "Nebuchadanosaur2\0" "0,0,4,4\0\0" "0-0-0\0" "1\0" "0-0-0\0" "t\1" "junk\1"s, true,
       {2, "5,5,9,9", "", {}, 1, {}, true}},
  };
  for (const Case& c : cases) {
    CountingList t({{2, "0,0,1,1", ""}});
    t.curShape = 1;
    // A drop leaves the selection where it was, and it renders once only when it added a shape.
    EXPECT_EQ(pd::DrawingText::Drop(t, c.clipboard), c.added) << c.name;
    EXPECT_EQ(t.N(), c.added ? 2 : 1) << c.name;
    EXPECT_EQ(t.curShape, 1) << c.name;
    EXPECT_EQ(t.renders, c.added ? 1 : 0) << c.name;
    if (c.added) {
      EXPECT_EQ(t.Shape(2), c.shape) << c.name;
    }
  }
}

// A text of `shapes` open paths of `points` points each.
std::string Strokes(size_t shapes, size_t points) {
  std::string coord;
  // For three points the list is 0,7,1,7,2,7: each point is its own index and 7.
  for (size_t p = 0; p < points; ++p) coord += (p == 0 ? "" : ",") + std::to_string(p) + ",7";
  std::string text;
  // Each record is kind 6 with empty data, a black outline and pen 1.
  for (size_t i = 0; i < shapes; ++i) text += "6\0"s + coord + "\0\0" "0-0-0\0" "1\0" "0-0-0\0" "f\1"s;
  return text;
}

TEST(DrawingText, TextsPastTheShapeOrPointCapAreRefusedWholeAndLeaveTheDrawing) {
  // Shapes are counted by record ends, so a run of byte 1 is that many empty shapes, and an
  // unended final record counts as one more. Points are counted in the point lists only, two
  // numbers to a point, so the curve *1,2,3,4,5,6 adds three points.
  const size_t shapes = pd::DrawingText::kMaxShapes, points = pd::DrawingText::kMaxPoints;
  const std::string moreShapes = "it has more than " + std::to_string(shapes) + " shapes";
  const std::string morePoints = "it has more than " + std::to_string(points) + " points";
  const struct {
    const char* what;
    std::string text;
    std::optional<std::string> refusal;
  } cases[] = {
      {"the example", kTwoRecords, std::nullopt},
      {"shapes at the cap", std::string(shapes, '\1'), std::nullopt},
      {"one shape past the cap", std::string(shapes + 1, '\1'), moreShapes},
      {"one shape past the cap, the last without its end", std::string(shapes, '\1') + "1", moreShapes},
      {"a million record ends", std::string(1000000, '\1'), moreShapes},
      {"points at the cap in shapes", Strokes(10, points / 10), std::nullopt},
      {"points at the cap in one stroke", Strokes(1, points), std::nullopt},
      {"one point past the cap", Strokes(1, points) + Strokes(1, 1), morePoints},
      {"a curve entry counts its three points", Strokes(1, points - 2) + "5\0*1,2,3,4,5,6\1"s, morePoints},
      {"commas outside the point lists do not count", "7\0" "1,1,2,2\0"s + std::string(3 * points, ',') + "\1",
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Refusal names the cap that was passed, and Load returns false exactly when Refusal gives a
    // reason.
    EXPECT_EQ(pd::DrawingText::Refusal(c.text), c.refusal);
    CountingList s;
    pd::DrawingText::Load(s, kTwoRecords);
    // A refused text must leave both the saved text and the render count as they were, so nothing
    // is cleared before the check.
    const int renders = s.renders;
    EXPECT_EQ(pd::DrawingText::Load(s, c.text), !c.refusal);
    if (c.refusal) {
      EXPECT_EQ(pd::DrawingText::Save(s), kTwoRecords) << "the drawing stays as it was";
      EXPECT_EQ(s.renders, renders);
    }
  }
}

// What the canvas measures before it adds agrees with what the drawer checks: a drawing is within
// the caps exactly when its saved text is one the drawer reads (kMaxBytes) and Refusal accepts,
// and the bytes counted are never fewer than the text's.
TEST(DrawingText, TheMeasureOfADrawingAgreesWithTheDrawersChecks) {
  const size_t shapes = pd::DrawingText::kMaxShapes, points = pd::DrawingText::kMaxPoints;
  // The longest numbers a record can hold.
  const pd::ShapeRecord longest{INT32_MIN, "-2147483648,-2147483648", "-2147483648,-0.123456789012345678",
                                fw::Color(255, 255, 255), INT32_MIN, fw::Color(255, 255, 255), true};
  const pd::ShapeRecord empty{};
  // Worked cap cases: Strokes(1, points - 5) holds points - 5 points and the ten-number curve adds
  // 5, exactly the cap. Starting from points - 4, the same curve goes one past it.
  const struct {
    const char* what;
    std::string text;                   // loaded first (within the caps)
    std::vector<pd::ShapeRecord> more;  // then appended
  } cases[] = {
      {"the example", kTwoRecords, {}},
      {"an empty drawing", "", {}},
      {"the longest numbers", "", {longest, longest}},
      {"empty point lists count no points", std::string(shapes - 1, '\1'), {empty}},
      {"one shape past the cap", std::string(shapes, '\1'), {empty}},
      {"points at the cap", Strokes(2, points / 2), {}},
      {"one point past the cap", Strokes(2, points / 2), {{6, "1,1", "", {}, 1, {}, false}}},
      {"a curve at the cap", Strokes(1, points - 5), {{5, "*1,2,3,4,5,6,7,8,9,10", "", {}, 1, {}, false}}},
      {"a curve past the cap", Strokes(1, points - 4), {{5, "*1,2,3,4,5,6,7,8,9,10", "", {}, 1, {}, false}}},
      {"parameters past the byte cap",
       "",
       {{7, "1,1,2,2", std::string(pd::DrawingText::kMaxBytes, '5'), {}, 1, {}, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CountingList s;
    // Every starting text is within the caps, so its load must succeed.
    ASSERT_TRUE(pd::DrawingText::Load(s, c.text));
    // Appending skips the load's checks, so the drawing can go past the caps, and WithinCaps must
    // then be false.
    for (const pd::ShapeRecord& r : c.more) s.Append(r);
    const std::string text = pd::DrawingText::Save(s);
    const pd::DrawingText::Use use = pd::DrawingText::Measure(s);
    EXPECT_EQ(use.shapes, static_cast<size_t>(s.N()));
    EXPECT_GE(use.bytes, text.size());
    // The slack of 60 bytes per shape bounds how far Measure may overcount.
    EXPECT_LE(use.bytes, text.size() + 60 * use.shapes) << "close enough to count on";
    EXPECT_EQ(use.WithinCaps(), !pd::DrawingText::Refusal(text) && text.size() <= pd::DrawingText::kMaxBytes);
    // Measures add: the loaded drawing's measure plus each appended record's measure must equal
    // the measure of the whole.
    if (!c.more.empty()) {
      CountingList t;
      pd::DrawingText::Load(t, c.text);
      pd::DrawingText::Use sum = pd::DrawingText::Measure(t);
      for (const pd::ShapeRecord& r : c.more) sum = sum + pd::DrawingText::Measure(r);
      EXPECT_EQ(sum.shapes, use.shapes);
      EXPECT_EQ(sum.pointFields, use.pointFields);
      EXPECT_EQ(sum.bytes, use.bytes);
    }
  }
}

// A pasted shape is added only while the drawing has room for it.
TEST(DrawingText, AFullDrawingTakesNoPastedShape) {
  // The copied line's point list 5,5,60,40 holds two points.
  const std::string line = pd::DrawingText::ClipboardText(CountingList({{1, "5,5,60,40", ""}}), 1);
  // With kMaxPoints - 2 points already present, the line's two points reach the cap exactly and
  // fit. With kMaxPoints - 1 they would pass it, and the drop is refused.
  const struct {
    const char* what;
    std::string text;
    bool added;
  } cases[] = {
      {"room for one more shape", std::string(pd::DrawingText::kMaxShapes - 1, '\1'), true},
      {"every shape taken", std::string(pd::DrawingText::kMaxShapes, '\1'), false},
      {"room for its two points", Strokes(1, pd::DrawingText::kMaxPoints - 2), true},
      {"room for one point", Strokes(1, pd::DrawingText::kMaxPoints - 1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CountingList s;
    ASSERT_TRUE(pd::DrawingText::Load(s, c.text));
    const int n = s.N();
    EXPECT_EQ(pd::DrawingText::Drop(s, line), c.added);
    EXPECT_EQ(s.N(), n + (c.added ? 1 : 0));
    // Whether or not the drop was taken, the saved drawing is still one that Refusal accepts.
    EXPECT_EQ(pd::DrawingText::Refusal(pd::DrawingText::Save(s)), std::nullopt);
  }
}

}  // namespace
