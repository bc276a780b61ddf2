// The main() of every test program: a private home, the framework runtime, then the tests.
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/PictureCache.h"
#include "framework/Runtime.h"
#include "support/PlatformServices.h"
#include "support/TestHome.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing_support::SetUpTestHome();
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int status = 0;
  {
    fw::Runtime runtime(argc, argv);
    // Windows built from layout rows find their creation pictures in the catalogue.
    pd::PictureCache::InstallAsCreationPictures();
    // The program's platform services, except that tests hear nothing: the music keyboard's
    // notes go to a recorder unless a test installs another player.
    testing_support::InstallTestPlatformServices();
    status = RUN_ALL_TESTS();
  }
  testing_support::TearDownTestHome();
  return status;
}
