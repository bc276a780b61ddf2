// The order of the drawers and the notes pad: letters without regard to case, numbers by
// value, and one order for every set of names.
#include "documents/DocumentOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using pd::DocumentOrder;

TEST(DocumentOrder, ListsNamesAsAPersonReadsThem) {
  const struct {
    std::string a;
    std::string b;
    bool before;  // a before b; for different names b before a is then the opposite
  } cases[] = {
      {"apple", "Zoo", true},  // capitals do not come first
      {"Apple", "banana", true},
      {"note 2", "note 10", true},  // digits by value
      {"note 9", "note 10", true},
      {"x2y", "x10a", true},
      {"a1b2", "a1b10", true},
      {"2", "10", true},
      {"10", "a", true},         // a number before a letter, as its first digit would be
      {"note", "note 1", true},  // a name before its longer forms
      {"", "a", true},
      {"v99999999999999999999", "v100000000000000000000", true},  // any length of digits
      {"Apple", "apple", true},  // equal but for case: byte order decides
      {"x07", "x7", true},       // equal by value: byte order decides
      {"same", "same", false},
      {"Ärger", "Zebra", false},  // other letters by code point, case aside
      {"ärger", "ÄRGERN", true},
      {"a_b", "ab", true},
      {"bad\xff", "bad", false},  // a byte that is not UTF-8 still takes part
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DocumentOrder::Before(c.a, c.b), c.before) << c.a << " / " << c.b;
    if (c.a != c.b) {
      EXPECT_EQ(DocumentOrder::Before(c.b, c.a), !c.before) << c.b << " / " << c.a;
    }
  }

  std::vector<std::string> names = {"Zoo", "note 10", "apple", "note 2", "Note 1", "banana", "note 02"};
  std::sort(names.begin(), names.end(), DocumentOrder::Before);
  EXPECT_EQ(names, (std::vector<std::string>{"apple", "banana", "Note 1", "note 02", "note 2", "note 10", "Zoo"}));
}

}  // namespace
