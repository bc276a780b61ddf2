// The monitors the desk keeper takes from RandR's monitors and Xinerama's heads, one row per way
// a server reports them.
#include "platform/lock/desk/ReportedMonitors.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace pf {

void PrintTo(const DeskSnapshot::Area& a, std::ostream* out) {
  *out << a.width << "x" << a.height << "+" << a.x << "+" << a.y;
}

namespace {

using Area = DeskSnapshot::Area;
using RandR = ReportedMonitors::RandR;

struct Row {
  const char* server;
  std::vector<RandR> monitors;
  std::vector<Area> heads;
  int rootWidth, rootHeight;
  std::vector<Area> expected;  // the main one first
  int mainHead;                // Xinerama's index of the main one's head
};

constexpr Area kLeft{0, 0, 1280, 1024}, kRight{1280, 0, 1280, 1024};

const Row kRows[] = {
    {"one monitor, reported by both alike", {{kLeft, true}}, {kLeft}, 1280, 1024, {kLeft}, 0},
    {"two outputs, reported by both alike",
     {{kLeft, true}, {kRight, false}},
     {kLeft, kRight},
     2560,
     1024,
     {kLeft, kRight},
     0},
    {"the primary one on the right",
     {{kLeft, false}, {kRight, true}},
     {kLeft, kRight},
     2560,
     1024,
     {kRight, kLeft},
     1},
    // The server lists the primary one's head first.
    {"the primary one on the right, its head first",
     {{kLeft, false}, {kRight, true}},
     {kRight, kLeft},
     2560,
     1024,
     {kRight, kLeft},
     0},
    {"no primary one: the first is the main one",
     {{kLeft, false}, {kRight, false}},
     {},
     2560,
     1024,
     {kLeft, kRight},
     -1},
    // Xephyr with two screens and Xinerama: RandR knows only the first.
    {"one RandR monitor, two Xinerama heads",
     {{kLeft, false}},
     {kLeft, kRight},
     2560,
     1024,
     {kLeft, kRight},
     0},
    {"Xinerama alone", {}, {kLeft, kRight}, 2560, 1024, {kLeft, kRight}, 0},
    {"RandR alone", {{kRight, false}, {kLeft, true}}, {}, 2560, 1024, {kLeft, kRight}, -1},
    {"nothing reported", {}, {}, 1280, 1024, {}, -1},
    // Xephyr after a display mode change: the first head grew, the second lies partly off the
    // root window, or wholly after the root shrank.
    {"a head partly off the root window",
     {{{0, 0, 1600, 1200}, true}},
     {{0, 0, 1600, 1200}, kRight},
     1600,
     1200,
     {{0, 0, 1600, 1200}, {1280, 0, 320, 1024}},
     0},
    {"a head wholly off the root window", {{kLeft, true}}, {kLeft, kRight}, 1280, 1024, {kLeft}, 0},
    {"a head that is the same part of the root as another",
     {{{0, 0, 1280, 1024}, true}},
     {{-100, 0, 1380, 1024}},
     1280,
     1024,
     {kLeft},
     -1},
};

class ReportedMonitorsTable : public testing::TestWithParam<Row> {};

TEST_P(ReportedMonitorsTable, TheMonitorsOnTheRootWindow) {
  const Row& row = GetParam();
  const std::vector<Area> onTheRoot =
      ReportedMonitors::OnTheRoot(row.monitors, row.heads, row.rootWidth, row.rootHeight);
  EXPECT_EQ(onTheRoot, row.expected);
  EXPECT_EQ(ReportedMonitors::MainHead(onTheRoot, row.heads), row.mainHead);
}

INSTANTIATE_TEST_SUITE_P(EachServer, ReportedMonitorsTable, testing::ValuesIn(kRows), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.server; *c != '\0'; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

}  // namespace
}  // namespace pf
