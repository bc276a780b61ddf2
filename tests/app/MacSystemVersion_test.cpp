/*
 * Tests MacSystemVersion, which reads one packed number from an OS version query and splits it
 * into First, Second, Third and a display name. Each row feeds a fake query that returns the row's
 * number and checks the fields and the name, as in 0x1049 giving 10, 4 and 9. A failed query
 * leaves every part at zero and the name empty.
 */
#include "app/MacSystemVersion.h"

#include <gtest/gtest.h>

#include "fakes/FakeOSVersionQuery.h"

TEST(MacSystemVersion, DecodesThePackedVersion) {
  struct Row {
    int32_t v;
    int first, second, third;
    const char* name;
    bool transitions;  // the start-up decision: 10.4 only
  };
  const Row rows[] = {
      {0x1049, 10, 4, 9, "Mac OS X 10.4.9", true},
      {0x1040, 10, 4, 0, "Mac OS X 10.4.0", true},
      {0x1039, 10, 3, 9, "Mac OS X 10.3.9", false},
      {0x1058, 10, 5, 8, "Mac OS X 10.5.8", false},
      {0x0922, 9, 2, 2, "Mac OS 9.2.2", false},
      {0x10A3, 10, 10, 3, "Mac OS X 10.10.3", false},
      {0x104F, 10, 4, 15, "Mac OS X 10.4.15", true},
      {0x21049, 10, 4, 9, "Mac OS X 10.4.9", true},  // digits above the fourth are ignored
      {0x0A00, 10, 0, 0, "Mac OS X 10.0.0", false},  // a units digit above 9 carries into First
      {-1, 0, 0, 15, "Mac OS 0.0.15", false},        // division truncates toward zero
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The fake answers with r.v and counts how often it is asked.
    pf::FakeOSVersionQuery query(r.v);
    pd::MacSystemVersion version(query);
    EXPECT_TRUE(version.valid);
    EXPECT_EQ(version.First, r.first);
    EXPECT_EQ(version.Second, r.second);
    EXPECT_EQ(version.Third, r.third);
    EXPECT_EQ(version.Name(), r.name);
    // Only 10.4, in any third part, meets the start-up condition.
    EXPECT_EQ(version.First == 10 && version.Second == 4, r.transitions);
    // The constructor asks the query exactly once and keeps the answer.
    EXPECT_EQ(query.Calls(), 1);
  }
}

TEST(MacSystemVersion, FailedQueryGivesNothing) {
  // A fake built without a value reports failure.
  pf::FakeOSVersionQuery failing;
  pd::MacSystemVersion fake(failing);
  pd::MacSystemVersion linux;  // the real query: this system has no such version
  for (const pd::MacSystemVersion* v : {&fake, &linux}) {
    // A failed query still yields an object, but it is marked not valid.
    EXPECT_FALSE(v->valid);
    EXPECT_EQ(v->First, 0);
    EXPECT_EQ(v->Second, 0);
    EXPECT_EQ(v->Third, 0);
    EXPECT_EQ(v->Name(), "");
  }
}
