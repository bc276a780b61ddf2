// The speech library, loaded on first use: the installed one loads with every function found;
// a library that is missing, or that lacks the functions, gives nothing.
#include "framework/EspeakLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(EspeakLibrary, InstalledLibraryLoadsCompleteAndOthersGiveNothing) {
  EXPECT_NE(fw::EspeakLibrary::Get(), nullptr);
  for (const char* other : {"libpippadoon-no-such-library.so.0", "libm.so.6"}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(fw::EspeakLibrary::Load(other).has_value());
  }
}

}  // namespace
