// The cursor accessors over a fake resource fork: a new cursor on every call, nothing
// cached, and nil objects where the application or its resources are missing.
#include "assets/Cursors.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "fakes/FakeResourceFork.h"
#include "support/PlatformServices.h"

namespace {

class CursorsTest : public testing::Test {
 protected:
  // The Application is installed first, then the fake fork. fork_ is kept so tests can count loads
  // and drop cursors from it.
  void SetUp() override {
    app_ = std::make_unique<fw::Application>();
    app_->Install();
    fork_ = std::make_shared<pf::FakeResourceFork>();
    pf::ResourceFork::Install(fork_);
  }
  void TearDown() override {
    // The platform services are reset before the Application is released.
    testing_support::ResetPlatformServices();
    app_.reset();
  }

  std::unique_ptr<fw::Application> app_;
  std::shared_ptr<pf::FakeResourceFork> fork_;
};

TEST_F(CursorsTest, EveryCallFetchesANewCursorByItsId) {
  struct Case {
    const char* name;
    fw::MouseCursorPtr (*get)();
    int id;
  };
  // Each accessor is paired with the cursor id it must ask the fork for.
  const Case cases[] = {{"cancelcur", &pd::cancelcur, 168},
                        {"paintbrushcur", &pd::paintbrushcur, 169},
                        {"pencilcur", &pd::pencilcur, 170},
                        {"handcurs", &pd::handcurs, 171}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fw::MouseCursorPtr first = c.get();
    fw::MouseCursorPtr second = c.get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Two calls give two distinct pointers, so each call builds a new cursor.
    EXPECT_NE(first, second);
    // The fake's hot spot is id % 16, which ties the result to the requested id. For example, 168
    // % 16 = 8 and 171 % 16 = 11.
    EXPECT_EQ(first->HotX(), c.id % 16) << "the fake's cursor for this id";
    // Two loads for two calls show that nothing is cached.
    EXPECT_EQ(fork_->CursorLoads(c.id), 2);
  }
  EXPECT_EQ(fork_->PictureLoads(168), 0) << "cursor ids are not picture ids";
}

TEST_F(CursorsTest, MissingCursorGivesNilOnEveryCall) {
  // Once 171 is dropped, both calls return nil and both reach the fork. No failure is remembered,
  // and the other cursors are unaffected.
  fork_->DropCursor(171);
  EXPECT_EQ(pd::handcurs(), nullptr);
  EXPECT_EQ(pd::handcurs(), nullptr);
  EXPECT_EQ(fork_->CursorLoads(171), 2);
  EXPECT_NE(pd::cancelcur(), nullptr);
}

TEST_F(CursorsTest, NoApplicationOrNoResourcesRaiseNilObject) {
  pf::ResourceFork::Install(nullptr);
  // With no resource fork installed, the accessor throws instead of returning nil.
  EXPECT_THROW(pd::pencilcur(), fw::NilObjectException);

  pf::ResourceFork::Install(fork_);
  app_.reset();
  // The fork is back, but the Application is gone, so the accessor throws again. A load count of 0
  // shows the call never reached the fork.
  EXPECT_THROW(pd::pencilcur(), fw::NilObjectException);
  EXPECT_EQ(fork_->CursorLoads(170), 0);
}

}  // namespace
