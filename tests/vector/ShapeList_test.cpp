// The shape list: new shapes from the pending settings, tools, ending click-built paths,
// duplicating, deleting, reordering, clearing and the one-level undo, with the seven arrays
// kept in step and the selection kept on the shape it names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VectorFixture.h"
#include "vector/ShapeList.h"

namespace {

using vectortest::CountingList;

// The kinds of shapes 1..N, in order.
std::vector<int> Kinds(const pd::ShapeList& s) { return {s.Type.begin() + 1, s.Type.end()}; }

// Checks each of the six other per-shape arrays against the size of Coord. EXPECT is used rather
// than ASSERT, so one call reports every array an operation left out of step.
void ExpectArraysInStep(const pd::ShapeList& s) {
  const size_t n = s.Coord.size();
  EXPECT_EQ(s.Type.size(), n);
  EXPECT_EQ(s.Clr.size(), n);
  EXPECT_EQ(s.Bord.size(), n);
  EXPECT_EQ(s.fill.size(), n);
  EXPECT_EQ(s.fillClr.size(), n);
  EXPECT_EQ(s.data.size(), n);
}

// N() is 0 while the arrays are still in step, because index 0 holds a placeholder. For the same
// reason, Kinds() skips index 0.
TEST(ShapeList, StartsWithOnlyThePlaceholderAndTheOpenedCanvasValues) {
  pd::ShapeList s;
  EXPECT_EQ(s.N(), 0);
  ExpectArraysInStep(s);
  // shapeRect has eleven entries, one for each kind from 0 to 10. The two IsBoxKind checks below
  // probe just outside both ends of it.
  EXPECT_EQ(s.shapeRect, (std::vector<bool>{false, false, true, true, true, false, false, true, false, true, false}));
  EXPECT_EQ(s.newNumSides, 5);
  EXPECT_EQ(s.ScreenAccuracy, 20);
  EXPECT_EQ(s.BezHandle.size(), 1u);
  EXPECT_FALSE(s.IsBoxKind(-1));
  EXPECT_FALSE(s.IsBoxKind(11));
}

TEST(ShapeList, EachToolMakesItsShapeFromThePendingSettings) {
  struct Case {
    int tool;
    std::string coord;
    std::string data;
    int handle;
  };
  // Tools 1–4, 7 and 9 store the press point twice, as two corners; tools 5, 6, 0 and 42 store it
  // once. Tools 7 and 9 also get data "7,0", whose first number is the newNumSides of 7 set below.
  // Only tool 1 gets handle 2. An unknown tool such as 42 still makes a shape of that kind.
  const Case cases[] = {
      {1, "3,-4,3,-4", "", 2}, {2, "3,-4,3,-4", "", 4},  {3, "3,-4,3,-4", "", 4},  {4, "3,-4,3,-4", "", 4},
      {5, "3,-4", "", 4},      {6, "3,-4", "", 4},       {7, "3,-4,3,-4", "7,0", 4}, {9, "3,-4,3,-4", "7,0", 4},
      {0, "3,-4", "", 4},      {42, "3,-4", "", 4},
  };
  for (const Case& c : cases) {
    pd::ShapeList s;
    s.newNumSides = 7;
    s.newClr = fw::Color(1, 2, 3);
    s.newFillClr = fw::Color(4, 5, 6);
    s.newBord = 9;
    s.newFill = true;
    s.curTool = c.tool;
    // The negative y is stored as given, so InitNewShape does no clamping to the canvas.
    s.InitNewShape(3, -4);
    ASSERT_EQ(s.N(), 1);
    EXPECT_EQ(s.Shape(1), (pd::ShapeRecord{c.tool, c.coord, c.data, fw::Color(1, 2, 3), 9, fw::Color(4, 5, 6), true}))
        << "tool " << c.tool;
    EXPECT_EQ(s.curHandle, c.handle) << "tool " << c.tool;
    EXPECT_EQ(s.curShape, 0) << "a new shape is not selected by InitNewShape";
  }
}

TEST(ShapeList, ChoosingAToolEndsAPathAsItIsAndLeavesRotationMode) {
  CountingList s({{6, "10,10,50,10", ""}});
  s.curShape = 1;
  s.connecting = true;
  // Ending the path this way keeps its kind 6 and its points and does not render. The render
  // counted after the second SetTool comes only from leaving rotation mode.
  s.SetTool(3);
  EXPECT_FALSE(s.connecting);
  EXPECT_EQ(s.curTool, 3);
  EXPECT_EQ(s.Type[1], 6);
  EXPECT_EQ(s.Coord[1], "10,10,50,10");
  EXPECT_EQ(s.curShape, 1);
  EXPECT_EQ(s.renders, 0);

  s.RotateMode = true;
  s.SetTool(0);
  EXPECT_FALSE(s.RotateMode);
  EXPECT_EQ(s.renders, 1);
}

TEST(ShapeList, APressWithinThreePixelsOfTheFirstOrLastPointEndsThePath) {
  struct Case {
    const char* coord;
    int x, y;
    bool done;
  };
  // Near means each axis is off by at most 3. For example, (103, 97) is 3 off on both axes and
  // ends the path, while (104, 100) is 4 off on x and does not. (150, 100) lies on the segment but
  // near neither end.
  const Case cases[] = {
      {"100,100,200,100", 103, 97, true},  {"100,100,200,100", 104, 100, false}, {"100,100,200,100", 100, 104, false},
      {"100,100,200,100", 197, 103, true}, {"100,100,200,100", 150, 100, false}, {"100,100", 102, 102, true},
      {"", 2, 3, true},  // no points read as (0, 0)
  };
  for (const Case& c : cases) {
    CountingList s({{6, c.coord, ""}});
    s.curShape = 1;
    EXPECT_EQ(s.DoneConnecting(c.x, c.y), c.done) << c.coord << " " << c.x << "," << c.y;
  }
  // With no shape selected there is no path to end, so even (0, 0) answers false.
  CountingList none;
  EXPECT_FALSE(none.DoneConnecting(0, 0)) << "no shape under construction";
}

TEST(ShapeList, DuplicateCopiesOnTopAndEmptiesAPathsData) {
  CountingList s({{2, "1,2,3,4", "x"}, {5, "1,1,9,9", "junk"}, {9, "0,0,10,10", "5,30"}});
  s.curShape = 1;
  // Numbers 0 and 99 name no shape and add nothing, so the three real copies give the three
  // renders. Of the three kinds, only the kind 5 copy gets empty data. Kind 2 keeps "x" and kind 9
  // keeps "5,30".
  s.Duplicate(1);
  s.Duplicate(2);
  s.Duplicate(3);
  s.Duplicate(0);
  s.Duplicate(99);
  EXPECT_EQ(Kinds(s), (std::vector<int>{2, 5, 9, 2, 5, 9}));
  EXPECT_EQ(s.data[4], "x");
  EXPECT_EQ(s.data[5], "");
  EXPECT_EQ(s.data[6], "5,30");
  EXPECT_EQ(s.Coord[5], "1,1,9,9");
  EXPECT_EQ(s.curShape, 1);
  EXPECT_EQ(s.renders, 3);
  ExpectArraysInStep(s);
}

TEST(ShapeList, DeleteRemovesFromEveryArrayAndClearsOrKeepsTheSelection) {
  CountingList s({{1, "a", ""}, {2, "b", ""}, {3, "c", ""}});
  s.Clr[3] = fw::Color(7, 7, 7);
  s.curShape = 3;
  s.DeleteShape(2);
  EXPECT_EQ(Kinds(s), (std::vector<int>{1, 3}));
  EXPECT_EQ(s.Clr[2], fw::Color(7, 7, 7));
  EXPECT_EQ(s.curShape, 3) << "a selection above keeps its number";
  s.curShape = 2;
  // Shape 3 moved down to number 2 when shape 2 was deleted, so this deletes the selected shape
  // and the selection becomes 0.
  s.DeleteShape(2);
  EXPECT_EQ(s.curShape, 0);
  s.DeleteShape(0);
  s.DeleteShape(2);
  // Number 2 is now beyond the one remaining shape, and 0 and -1 name nothing. None of these three
  // calls deletes or renders, which leaves two renders.
  s.DeleteShape(-1);
  EXPECT_EQ(Kinds(s), (std::vector<int>{1}));
  EXPECT_EQ(s.renders, 2);
  ExpectArraysInStep(s);
}

TEST(ShapeList, DeletingTheShapeUnderConstructionEndsThePath) {
  CountingList s({{1, "0,0,5,5", ""}, {6, "10,10,20,20", ""}});
  s.curShape = 2;
  s.connecting = true;
  s.DeleteShape(1);  // another shape: the path goes on (and now has number 1 in the list)
  EXPECT_TRUE(s.connecting);
  // DeleteShape does not renumber a selection above the deleted shape, so the test moves it by
  // hand to the path's new number.
  s.curShape = 1;
  s.DeleteShape(1);
  EXPECT_FALSE(s.connecting);
  EXPECT_EQ(s.curShape, 0);

  CountingList t({{6, "10,10", ""}});
  t.curShape = 1;
  t.tracing = true;
  t.DeleteShape(1);
  EXPECT_FALSE(t.tracing);
}

TEST(ShapeList, MoveShapeReordersAndTheSelectionStaysOnItsShape) {
  struct Case {
    const char* name;
    int from, to, selected;
    std::vector<int> kinds;  // shapes are made with kinds 1..5 so kinds show the order
    int selectedAfter;
    int renders;
  };
  // In "a shape in between follows its shape", shape 2 goes to the top and kinds 3–5 drop by one.
  // The selected kind 4 is then at number 3. "The top moved beyond the top" clamps 9 to 5 and
  // leaves the order as it was, yet it still renders. Only the same place and a source outside the
  // list give no render.
  const Case cases[] = {
      {"same place", 3, 3, 3, {1, 2, 3, 4, 5}, 3, 0},
      {"to the top, clamped", 2, 99, 2, {1, 3, 4, 5, 2}, 5, 1},
      {"to the bottom, clamped", 4, -3, 0, {4, 1, 2, 3, 5}, 0, 1},
      {"swap with the selection", 4, 5, 5, {1, 2, 3, 5, 4}, 4, 1},
      {"a shape in between follows its shape", 2, 5, 4, {1, 3, 4, 5, 2}, 3, 1},
      {"moving down past the selection", 5, 1, 3, {5, 1, 2, 3, 4}, 4, 1},
      {"a selection outside the moved range", 2, 3, 5, {1, 3, 2, 4, 5}, 5, 1},
      {"from outside the list", 0, 2, 1, {1, 2, 3, 4, 5}, 1, 0},
      {"the top moved beyond the top", 5, 9, 5, {1, 2, 3, 4, 5}, 5, 1},
  };
  for (const Case& c : cases) {
    CountingList s({{1, "", ""}, {2, "", ""}, {3, "", ""}, {4, "", ""}, {5, "", ""}});
    s.curShape = c.selected;
    s.MoveShape(c.from, c.to);
    EXPECT_EQ(Kinds(s), c.kinds) << c.name;
    EXPECT_EQ(s.curShape, c.selectedAfter) << c.name;
    EXPECT_EQ(s.renders, c.renders) << c.name;
    ExpectArraysInStep(s);
  }
}

TEST(ShapeList, ClearImageEmptiesTheDrawingWithOneRenderAndEndsAPathUnderWay) {
  CountingList s({{1, "", ""}, {2, "", ""}, {6, "1,1", ""}});
  s.curShape = 3;
  s.connecting = true;
  s.tracing = true;
  // Besides emptying the list, ClearImage clears both path flags and BlockRefresh.
  s.ClearImage();
  EXPECT_EQ(s.N(), 0);
  EXPECT_EQ(s.curShape, 0);
  EXPECT_FALSE(s.connecting);
  EXPECT_FALSE(s.tracing);
  EXPECT_FALSE(s.BlockRefresh);
  EXPECT_EQ(s.renders, 1);
  ExpectArraysInStep(s);
  s.ClearImage();
  EXPECT_EQ(s.renders, 2) << "clearing an empty drawing renders it";
}

TEST(ShapeList, UndoExchangesTheShapeWithTheRecordSoASecondUndoRedoes) {
  CountingList s({{2, "1,2,3,4", ""}, {9, "0,0,10,10", "5,0"}});
  // With nothing saved, Undo does not render.
  s.Undo();
  EXPECT_EQ(s.renders, 0) << "nothing saved yet";
  s.SaveToUndo(2);
  const pd::ShapeRecord before = s.Shape(2);
  s.Coord[2] = "5,5,20,20";
  s.data[2] = "6,45";
  s.Clr[2] = fw::Color(255, 0, 0);
  s.fillClr[2] = fw::Color(0, 255, 0);
  s.Bord[2] = 7;
  s.fill[2] = true;
  s.Type[2] = 7;  // the kind is not part of the record
  pd::ShapeRecord changed = s.Shape(2);
  // Undo swaps the saved record with the shape, so the record then holds the changed values. That
  // is why a second Undo brings the changes back. The kind set before the first Undo survives both
  // swaps.
  s.Undo();
  EXPECT_EQ(s.Shape(2), (pd::ShapeRecord{7, before.Coord, before.data, before.Clr, before.Bord, before.fillClr, before.fill}));
  s.Undo();
  EXPECT_EQ(s.Shape(2), changed);
  EXPECT_EQ(s.renders, 2);
  s.DeleteShape(2);
  // Deleting shape 2 left one shape, so the record names a shape beyond the list. The delete's
  // render makes the count 3, and this Undo adds no render.
  s.Undo();
  EXPECT_EQ(s.renders, 3) << "a record beyond the list changes nothing";
  EXPECT_EQ(s.N(), 1);
}

TEST(ShapeList, BlockRefreshHoldsBackRenders) {
  CountingList s({{1, "", ""}});
  s.BlockRefresh = true;
  // The copy is still added while renders are blocked. Only the later explicit RenderAndRefresh
  // counts a render.
  s.Duplicate(1);
  EXPECT_EQ(s.renders, 0);
  s.BlockRefresh = false;
  s.RenderAndRefresh();
  EXPECT_EQ(s.renders, 1);
}

}  // namespace
