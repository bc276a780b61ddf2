// The main() of every test program: a private home, the framework runtime, then the tests.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/Runtime.h"
#include "support/TestHome.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing_support::SetUpTestHome();
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int status = 0;
  {
    fw::Runtime runtime(argc, argv);
    status = RUN_ALL_TESTS();
  }
  testing_support::TearDownTestHome();
  return status;
}
