// Tests of code that loads pictures and cursors through the program's resources: each test
// starts with an empty picture cache and a fresh store installed, and leaves neither behind.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "assets/ArtStore.h"
#include "assets/Pictures.h"
#include "fakes/FakeResourceFork.h"
#include "platform/pictures/ArtResourceFork.h"
#include "platform/pictures/ResourceFork.h"
#include "support/PlatformServices.h"

namespace testing_support {

class InstalledStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pd::ReleasePictures();
    pf::ResourceFork::Install(MakeStore());
  }
  void TearDown() override {
    pd::ReleasePictures();
    testing_support::ResetPlatformServices();
  }

  // The store installed for one test.
  virtual pf::ResourceForkPtr MakeStore() = 0;
};

// A recording fake store, `fork_`, that answers every picture and cursor id the test did
// not drop.
class FakeStoreTest : public InstalledStoreTest {
 protected:
  pf::ResourceForkPtr MakeStore() override {
    fork_ = std::make_shared<pf::FakeResourceFork>();
    return fork_;
  }

  std::shared_ptr<pf::FakeResourceFork> fork_;
};

// The real drawings of the program's art folder, `store_`.
class ArtFolderTest : public InstalledStoreTest {
 protected:
  pf::ResourceForkPtr MakeStore() override {
    store_ = pd::ArtStore::Make(pd::ArtStore::BuiltInArtFolder());
    return store_;
  }

  std::shared_ptr<pf::ArtResourceFork> store_;
};

}  // namespace testing_support
