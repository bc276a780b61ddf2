// The layout rows of the drawing page, the drawer and notes pages and the embedded panels:
// every row must build (its class exists, its items are written properties of that class with
// the right types, its events are events of that class, its picture is in the catalogue) and
// must lie where its page can show it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "assets/AssetCatalogue.h"
#include "framework/Canvas.h"
#include "framework/ClassRegistry.h"
#include "framework/RecordBuilder.h"
#include "mainwindow/MainWindowLayout.h"
#include "mainwindow/RegisterProgramClasses.h"

namespace {

using pd::LayoutRow;

struct Region {
  const char* name;
  std::vector<LayoutRow> (*rows)();
};

const Region kRegions[] = {
    {"drawing page", pd::DrawingPageRows},
    {"drawer and notes pages", pd::DrawerAndNotesRows},
    {"embedded panels", pd::EmbeddedPanelRows},
};

std::vector<LayoutRow> AllRows() {
  std::vector<LayoutRow> all;
  for (const auto& region : kRegions) {
    for (auto& row : region.rows()) all.push_back(std::move(row));
  }
  return all;
}

class ActivityPageRows : public testing::Test {
 protected:
  void SetUp() override {
    fw::RegisterFrameworkClasses();
    pd::RegisterProgramClasses();
  }
};

TEST_F(ActivityPageRows, EveryRowBuildsARecordOfItsClassAndBindsOnlyEventsItHas) {
  for (const auto& row : AllRows()) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<fw::Object> object = fw::ClassRegistry::New(row.className);
    ASSERT_NE(object, nullptr) << "no class " << row.className;
    EXPECT_EQ(object->GetClass().Name(), row.className);
    fw::RecordBuilder record(object->GetClass());
    for (const auto& item : row.items) {
      EXPECT_NO_THROW(record.Item(item.property, item.value)) << item.property;
    }
    std::set<fw::String> seen;
    for (const auto& event : row.events) {
      EXPECT_NE(object->GetClass().Event(event), nullptr) << event;
      EXPECT_TRUE(seen.insert(event).second) << event << " bound twice";
    }
    if (!row.picture.empty()) {
      EXPECT_NE(pd::AssetCatalogue::FindPicture(row.picture), nullptr) << row.picture;
      EXPECT_NE(dynamic_cast<fw::Canvas*>(object.get()), nullptr) << "a picture needs a backdrop";
    }
  }
}

TEST_F(ActivityPageRows, PositionsAndNamesAreUnique) {
  std::set<int> positions;
  std::set<fw::String> names;
  for (const auto& row : AllRows()) {
    EXPECT_GE(row.pos, 1) << row.name;
    EXPECT_LE(row.pos, 136) << row.name;
    EXPECT_TRUE(positions.insert(row.pos).second) << "Pos " << row.pos << " twice";
    EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
  }
}

// How many objects each activity page holds (timers, on no page, count under -1).
TEST_F(ActivityPageRows, EachPageHoldsItsObjects) {
  const std::map<int, int> expected = {
      {3, 17},                                     // drawing page
      {4, 7},  {5, 7}, {6, 7},  {7, 12}, {-1, 2},  // drawers, notes and the two note timers
      {8, 1},  {9, 3}, {10, 2}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1},
  };
  std::map<int, int> counted;
  for (const auto& row : AllRows()) ++counted[row.page - 1];
  EXPECT_EQ(counted, expected);
}

bool Inside(const LayoutRow& inner, int left, int top, int width, int height) {
  return inner.left >= left && inner.top >= top && inner.left + inner.width <= left + width &&
         inner.top + inner.height <= top + height;
}

TEST_F(ActivityPageRows, EveryControlLiesInsideItsContainerAndTimersHaveNoPlace) {
  const auto rows = AllRows();
  std::map<fw::String, const LayoutRow*> byName;
  for (const auto& row : rows) byName[row.name] = &row;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.className == "Timer") {
      EXPECT_EQ(row.parent, "");
      EXPECT_EQ(row.page, 0);
      EXPECT_EQ(row.width, 0);
      EXPECT_EQ(row.height, 0);
      continue;
    }
    EXPECT_GT(row.width, 0);
    EXPECT_GT(row.height, 0);
    EXPECT_GT(row.page, 0) << "every object of these pages is on a page";
    if (row.parent == "mainPanel") {
      EXPECT_TRUE(Inside(row, 33, 36, 675, 473)) << "outside the page area";
    } else {
      ASSERT_EQ(byName.count(row.parent), 1u) << "container " << row.parent;
      const LayoutRow& box = *byName[row.parent];
      EXPECT_EQ(row.page, box.page) << "on its container's page";
      EXPECT_TRUE(Inside(row, box.left, box.top, box.width, box.height)) << "outside " << row.parent;
    }
  }
}

}  // namespace
