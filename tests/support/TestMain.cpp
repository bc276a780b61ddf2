// The main() of every test program: a private home, the framework runtime, then the tests.
#include <gtest/gtest.h>

#include <QCursor>
#include <QPoint>
#include <cstdlib>

#include "assets/PictureCache.h"
#include "framework/Runtime.h"
#include "support/PlatformServices.h"
#include "support/TestHome.h"

namespace {

// Each test starts with the pointer where the program found it, as when the test runs alone.
// A test that moves the pointer leaves it over some control of the next test's main window,
// and that control's MouseEnter then runs in the middle of the next test (a dialog closing
// hands the pointer back to the window below): the drawing canvas set its pencil cursor in a
// test of the save button's cursor.
class PointerAtStart : public testing::EmptyTestEventListener {
 public:
  explicit PointerAtStart(QPoint start) : start_(start) {}

 private:
  void OnTestStart(const testing::TestInfo& /*test*/) override { QCursor::setPos(start_); }
  QPoint start_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing_support::SetUpTestHome();
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int status = 0;
  {
    fw::Runtime runtime(argc, argv);
    // Tests change TZ and HOME while they run; the font list must not be reading them then.
    runtime.WaitForFontList();
    // Windows built from layout rows find their creation pictures in the catalogue.
    pd::PictureCache::InstallAsCreationPictures();
    // The program's platform services, except that tests hear nothing: the music keyboard's
    // notes go to a recorder unless a test installs another player.
    testing_support::InstallTestPlatformServices();
    testing::UnitTest::GetInstance()->listeners().Append(new PointerAtStart(QCursor::pos()));
    status = RUN_ALL_TESTS();
  }
  testing_support::TearDownTestHome();
  return status;
}
