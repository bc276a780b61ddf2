// When the desk keeper counts the monitors as changed (and has the server read the outputs
// again): one row per sequence of looks a laptop's monitors go through.
#include "platform/lock/desk/MonitorsSeen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pf {
namespace {

using Area = DeskSnapshot::Area;

constexpr Area kLaptop{0, 0, 1280, 1024}, kExternal{1280, 0, 1280, 1024}, kExternalAlone{0, 0, 1280, 1024};

struct Look {
  std::vector<Area> monitors;
  bool changed;
};

struct Row {
  const char* what;
  std::vector<Look> looks;
};

const Row kRows[] = {
    {"the first look is no change", {{{kLaptop}, false}}},
    {"the same monitors again", {{{kLaptop}, false}, {{kLaptop}, false}}},
    {"a monitor comes, then nothing more",
     {{{kLaptop}, false}, {{kLaptop, kExternal}, true}, {{kLaptop, kExternal}, false}}},
    {"the main one changes", {{{kLaptop, kExternal}, false}, {{kExternal, kLaptop}, true}}},
    {"a monitor changes size", {{{kLaptop}, false}, {{{0, 0, 1600, 1200}}, true}}},
    // The laptop's display goes off before the external one comes on: no monitor for a look.
    {"no monitor for a look, then one",
     {{{kLaptop}, false}, {{}, true}, {{kExternalAlone}, true}, {{kExternalAlone}, false}}},
    {"no monitor at the first look, then one", {{{}, false}, {{kLaptop}, true}}},
    {"no monitor twice", {{{kLaptop}, false}, {{}, true}, {{}, false}}},
};

TEST(MonitorsSeen, TellsEachChangeOfTheMonitors) {
  for (const Row& row : kRows) {
    MonitorsSeen seen;
    for (size_t i = 0; i < row.looks.size(); ++i) {
      EXPECT_EQ(seen.Changed(row.looks[i].monitors), row.looks[i].changed) << row.what << ", look " << i + 1;
    }
  }
}

}  // namespace
}  // namespace pf
