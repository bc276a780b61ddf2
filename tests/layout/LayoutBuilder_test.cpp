// Which page of a page panel a layout row shows on: its own page when it sits on the panel, its
// container's (through containers) otherwise, none for the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "layout/LayoutBuilder.h"

namespace {

pd::LayoutRow Row(const char* name, const char* parent, int page) {
  pd::LayoutRow row;
  row.name = name;
  row.parent = parent;
  row.page = page;
  return row;
}

TEST(LayoutBuilderPageOf, FollowsContainersUpToThePagePanel) {
  const std::vector<pd::LayoutRow> rows = {
      Row("pages", "", 0),
      Row("frameButton", "", 0),
      Row("onPage2", "pages", 2),
      Row("boxOnPage3", "pages", 3),
      Row("inBox", "boxOnPage3", 0),
      Row("deeper", "inBox", 0),
      Row("onFrameBox", "frameButton", 0),
      Row("pageNumberWithoutPanel", "", 4),
      Row("orphan", "nowhere", 0),
      Row("loopA", "loopB", 0),
      Row("loopB", "loopA", 0),
  };
  const std::pair<const char*, int> expected[] = {
      {"pages", 0},      {"frameButton", 0}, {"onPage2", 2},
      {"boxOnPage3", 3}, {"inBox", 3},       {"deeper", 3},
      {"onFrameBox", 0}, {"pageNumberWithoutPanel", 0}, {"orphan", 0},
      {"loopA", 0},      {"loopB", 0},
  };
  for (const auto& want : expected) {
    const std::string name = want.first;
    const auto row = std::find_if(rows.begin(), rows.end(), [&name](const pd::LayoutRow& r) { return r.name == name; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(pd::LayoutBuilder::PageOf(*row, rows, "pages"), want.second) << name;
  }
}

}  // namespace
