// The volume's client library, loaded on first use: the installed one loads with every function
// found; a library that is missing, or that lacks the functions, gives nothing.
#include "platform/sound/PulseLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(PulseLibrary, InstalledLibraryLoadsCompleteAndOthersGiveNothing) {
  EXPECT_NE(pf::PulseLibrary::Get(), nullptr);
  for (const char* other : {"libpippadoon-no-such-library.so.0", "libm.so.6"}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(pf::PulseLibrary::Load(other).has_value());
  }
}

}  // namespace
