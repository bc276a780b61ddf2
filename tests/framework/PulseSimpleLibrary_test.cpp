// The sound server's simple client library that speech plays through, loaded on first use: the
// installed one loads with every function found; one missing, or lacking the functions, gives
// nothing.
#include "framework/PulseSimpleLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(PulseSimpleLibrary, InstalledLibraryLoadsCompleteAndOthersGiveNothing) {
  EXPECT_NE(fw::PulseSimpleLibrary::Get(), nullptr);
  for (const char* other : {"libpippadoon-no-such-library.so.0", "libm.so.6"}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(fw::PulseSimpleLibrary::Load(other).has_value());
  }
}

}  // namespace
