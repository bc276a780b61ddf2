// A folder of the user's, opened once: its listing gives the names it keeps, never "." or "..",
// and never more than the cap it is given.
#include "framework/OutsideFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/ScratchDir.h"

namespace {

using fw::OutsideFolder;
using testing_support::ScratchDir;

TEST(OutsideFolder, NamesGivesTheKeptNamesUpToTheCap) {
  ScratchDir dir;
  for (const char* name : {"a", "b", "c", "skip-1", "skip-2"}) dir.Write(name, "x");
  const OutsideFolder folder(dir.Path().string());
  ASSERT_TRUE(folder.IsOpen());
  const auto kept = [](const std::string& name) { return name.rfind("skip", 0) != 0; };
  const std::set<std::string> keptNames = {"a", "b", "c"};
  const struct {
    size_t cap;
    size_t expected;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}, {100, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cap);
    const std::vector<std::string> names = folder.Names(kept, c.cap);
    EXPECT_EQ(names.size(), c.expected);
    // Only kept names, each once; the names the filter refuses never count towards the cap.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) EXPECT_EQ(keptNames.count(name), 1u) << name;
  }
  // With everything kept, "." and ".." are still not names of the folder.
  const std::vector<std::string> all = folder.Names([](const std::string&) { return true; }, 100);
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()),
            (std::set<std::string>{"a", "b", "c", "skip-1", "skip-2"}));
  // A folder that did not open lists nothing.
  const OutsideFolder gone((dir.Path() / "gone").string());
  EXPECT_TRUE(gone.Names([](const std::string&) { return true; }, 100).empty());
}

}  // namespace
