// The picture accessors over a fake resource fork: caching and identity, the mask partner
// step, the failure rules and the release step at exit.
#include "assets/Pictures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "assets/AssetCatalogue.h"
#include "assets/PictureCache.h"
#include "framework/Dispatch.h"
#include "framework/Graphics.h"
#include "fakes/FakeResourceFork.h"
#include "support/InstalledStoreFixture.h"
#include "support/TestHome.h"

namespace {

using pd::PictureKey;

class PicturesTest : public testing_support::FakeStoreTest {
 protected:
  static fw::Color PixelOf(const fw::PicturePtr& pic, int x = 0, int y = 0) {
    return pic->GetRGBSurface().Pixel(x, y);
  }
  static int IdOf(const char* name) { return pd::AssetCatalogue::FindPicture(name)->id; }
};

// The load count of one shows that the second and third calls come from the cache, not from the
// fork.
TEST_F(PicturesTest, RepeatedCallsReturnTheSameObjectLoadedOnce) {
  fw::PicturePtr first = pd::wfr1();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(pd::wfr1(), first);
  EXPECT_EQ(pd::wfr1().get(), first.get());
  // A different accessor must give a different object, so the cache is keyed per picture, not
  // shared.
  EXPECT_NE(pd::wfr2(), first);
  EXPECT_EQ(fork_->PictureLoads(168), 1);
  EXPECT_TRUE(pd::PictureCache::IsCached(PictureKey::wfr1));
}

// Every accessor loads the id the design gives its name (taken from the fixture, not from
// the table the accessors are generated from).
TEST_F(PicturesTest, EveryAccessorLoadsItsOwnResourceId) {
  // Each fixture line reads as kind, id, name; only lines that parse fully and whose kind is
  // "picture" count, so a line like "picture 12 foo" gives designed["foo"] = 12.
  std::map<std::string, int> designed;
  std::ifstream in(testing_support::SourceDir() + "/tests/assets/fixtures/catalogue.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind, name;
    int id = 0;
    if (words >> kind >> id >> name && kind == "picture") designed[name] = id;
  }
  // If the fixture file fails to open, no lines are read, and without this check the loop below
  // would pass without testing anything.
  ASSERT_FALSE(designed.empty());
  struct Accessor {
    const char* name;
    fw::PicturePtr (*get)();
  };
  // Each PD_PICTURE row in the table expands to {"name", &pd::name}, so this list covers exactly
  // the generated accessors.
  const Accessor accessors[] = {
#define PD_PICTURE(id, name, width, height, partner, family) {#name, &pd::name},
#include "assets/PictureTable.inc"
#undef PD_PICTURE
  };
  for (const Accessor& a : accessors) {
    // Every generated accessor must have exactly one entry in the fixture, so a table name the
    // design lacks fails here.
    ASSERT_EQ(designed.count(a.name), 1u) << a.name;
    fw::PicturePtr pic = a.get();
    ASSERT_NE(pic, nullptr) << a.name;
    EXPECT_EQ(PixelOf(pic, 0, 0), pf::FakeResourceFork::ColorFor(designed[a.name])) << a.name;
  }
}

// A nil result is never cached, so each call goes back to the fork: two calls give two loads, and
// the restored load below makes three.
TEST_F(PicturesTest, MissingPictureGivesNilAndIsAskedForAgainOnEveryCall) {
  fork_->DropPicture(IdOf("brick7"));
  EXPECT_EQ(pd::brick7(), nullptr);
  EXPECT_EQ(pd::brick7(), nullptr);
  EXPECT_FALSE(pd::PictureCache::IsCached(PictureKey::brick7));
  EXPECT_EQ(fork_->PictureLoads(216), 2);

  fork_->RestorePicture(216);
  fw::PicturePtr loaded = pd::brick7();
  ASSERT_NE(loaded, nullptr);
  // After one successful load the slot is filled, so this call adds no load and the count stays at
  // three.
  EXPECT_EQ(pd::brick7(), loaded);
  EXPECT_EQ(fork_->PictureLoads(216), 3);
}

// With no fork installed the accessors throw instead of returning nil, and neither the picture nor
// the Up picture's partner is cached.
TEST_F(PicturesTest, NoResourceForkRaisesNilObjectAndCachesNothing) {
  pf::ResourceFork::Install(nullptr);
  EXPECT_THROW(pd::dmmainbck3(), fw::NilObjectException);
  EXPECT_THROW(pd::notUp(), fw::NilObjectException);
  EXPECT_FALSE(pd::PictureCache::IsCached(PictureKey::dmmainbck3));
  EXPECT_FALSE(pd::PictureCache::IsCached(PictureKey::notMask));

  // Reinstalling the fork lets the same accessor succeed, so the throw left no state behind.
  pf::ResourceFork::Install(fork_);
  EXPECT_NE(pd::dmmainbck3(), nullptr);
}

TEST_F(PicturesTest, UpPictureCarriesItsPartnersImageAsMask) {
  fw::PicturePtr up = pd::notUp();
  ASSERT_NE(up, nullptr);
  ASSERT_TRUE(up->HasMask());
  const fw::Color partnerColour = pf::FakeResourceFork::ColorFor(IdOf("notMask"));
  // Two pixels are checked so that a mask filled with the partner's colour is told apart from one
  // set at a single point.
  EXPECT_EQ(PixelOf(up->Mask(false), 0, 0), partnerColour);
  EXPECT_EQ(PixelOf(up->Mask(false), 7, 7), partnerColour);
  EXPECT_EQ(PixelOf(up), pf::FakeResourceFork::ColorFor(276)) << "the picture itself is untouched";
  EXPECT_TRUE(pd::PictureCache::IsCached(PictureKey::notMask));
}

// Calling the mask accessor first or directly gives the bare mask picture, and the Up picture
// later takes that very cached object.
TEST_F(PicturesTest, PartnerCalledDirectlyIsThePlainCachedPicture) {
  // The mask accessor is called before the Up accessor to prove the Up picture reuses that cached
  // object.
  fw::PicturePtr maskFirst = pd::scissorsMask();
  ASSERT_NE(maskFirst, nullptr);
  EXPECT_FALSE(maskFirst->HasMask());
  fw::PicturePtr up = pd::scissorsUp();
  ASSERT_TRUE(up->HasMask());
  EXPECT_EQ(pd::scissorsMask(), maskFirst);
  EXPECT_FALSE(maskFirst->HasMask()) << "the partner is read, never changed";
  EXPECT_EQ(fork_->PictureLoads(IdOf("scissorsMask")), 1);
}

TEST_F(PicturesTest, TwoPicturesSharingOnePartnerBothGetItAndItLoadsOnce) {
  struct Order {
    const char* first;
    fw::PicturePtr (*a)();
    fw::PicturePtr (*b)();
  };
  const Order orders[] = {{"notesAddUp first", &pd::notesAddUp, &pd::notesDeleteUp},
                          {"notesDeleteUp first", &pd::notesDeleteUp, &pd::notesAddUp}};
  const int maskId = IdOf("notesAddMask");
  for (const Order& o : orders) {
    SCOPED_TRACE(o.first);
    // Releasing the cache and installing a fresh fork resets both the slots and the load counts,
    // so each order starts empty.
    pd::ReleasePictures();
    fork_ = std::make_shared<pf::FakeResourceFork>();
    pf::ResourceFork::Install(fork_);
    fw::PicturePtr a = o.a();
    fw::PicturePtr b = o.b();
    ASSERT_TRUE(a->HasMask());
    ASSERT_TRUE(b->HasMask());
    EXPECT_EQ(PixelOf(a->Mask(false)), pf::FakeResourceFork::ColorFor(maskId));
    EXPECT_EQ(PixelOf(b->Mask(false)), pf::FakeResourceFork::ColorFor(maskId));
    EXPECT_EQ(fork_->PictureLoads(maskId), 1);
  }
}

// Only the load that fills the slot draws the mask, so once the Up picture is cached unmasked,
// restoring the partner changes nothing.
TEST_F(PicturesTest, MissingPartnerLeavesThePictureUnmaskedForTheWholeRun) {
  fork_->DropPicture(IdOf("trashMask"));
  fw::PicturePtr up = pd::trashUp();
  ASSERT_NE(up, nullptr);
  EXPECT_FALSE(up->HasMask());

  fork_->RestorePicture(IdOf("trashMask"));
  EXPECT_EQ(pd::trashUp(), up);
  EXPECT_FALSE(up->HasMask()) << "the mask is drawn only by the load that fills the slot";
  EXPECT_EQ(fork_->PictureLoads(IdOf("trashUp")), 1);
}

// Unlike a lone missing picture, which gives nil, a missing picture with a present partner throws;
// the partner still stays cached and loads only once across both throws.
TEST_F(PicturesTest, MissingPictureWithPartnerPresentRaisesAndKeepsThePartner) {
  fork_->DropPicture(IdOf("loadButUp"));
  EXPECT_THROW(pd::loadButUp(), fw::NilObjectException);
  EXPECT_FALSE(pd::PictureCache::IsCached(PictureKey::loadButUp));
  EXPECT_TRUE(pd::PictureCache::IsCached(PictureKey::loadMask));
  EXPECT_THROW(pd::loadButUp(), fw::NilObjectException);
  EXPECT_EQ(fork_->PictureLoads(IdOf("loadMask")), 1);

  fork_->RestorePicture(IdOf("loadButUp"));
  fw::PicturePtr up = pd::loadButUp();
  ASSERT_NE(up, nullptr);
  EXPECT_TRUE(up->HasMask());
}

// When both are missing the result is nil with no throw, and the slot stays empty.
TEST_F(PicturesTest, BothPictureAndPartnerMissingGivesNilQuietly) {
  fork_->DropPicture(IdOf("GalleryUp"));
  fork_->DropPicture(IdOf("GalleryMask"));
  EXPECT_EQ(pd::GalleryUp(), nullptr);
  EXPECT_FALSE(pd::PictureCache::IsCached(PictureKey::GalleryUp));
}

// A user that writes its own mask into the shared picture keeps it: later calls do not mask
// again.
TEST_F(PicturesTest, AMaskWrittenByAUserIsWhatLaterUsersSee) {
  fw::PicturePtr lock = pd::parentLockFullUp();
  EXPECT_FALSE(lock->HasMask()) << "this accessor draws no mask";
  // The mask is written through the cached object itself, so any later caller of the accessor sees
  // it.
  lock->Mask()->GetGraphics().DrawPicture(pd::parentLockTrans2(), 0, 0);
  fw::PicturePtr again = pd::parentLockFullUp();
  EXPECT_EQ(again, lock);
  EXPECT_EQ(PixelOf(again->Mask(false)), pf::FakeResourceFork::ColorFor(IdOf("parentLockTrans2")));

  fw::PicturePtr up = pd::speaker20Up();
  up->Mask()->GetRGBSurface().SetPixel(0, 0, fw::Color(255, 255, 255));
  EXPECT_EQ(PixelOf(pd::speaker20Up()->Mask(false)), fw::Color(255, 255, 255));
}

TEST_F(PicturesTest, ReleaseStepEmptiesEverySlotAndDropsItsReference) {
  std::weak_ptr<fw::Picture> watched = pd::dmmainbck3();
  pd::notesDeleteUp();
  pd::empty();
  fw::PicturePtr held = pd::allclosed();
  // Get over every catalogue entry fills every slot, so the release step below is checked against
  // a full cache.
  for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) pd::PictureCache::Get(e.key);

  pd::ReleasePictures();
  for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) {
    EXPECT_FALSE(pd::PictureCache::IsCached(e.key)) << e.name;
  }
  // The cache held the only reference to the backdrop, so releasing it frees the picture.
  EXPECT_TRUE(watched.expired()) << "nothing else held the backdrop";
  ASSERT_NE(held, nullptr) << "a caller's own reference keeps its picture";
  // Reading the width shows the held picture is still usable after the release.
  EXPECT_EQ(held->Width(), 8);
  EXPECT_NE(pd::allclosed(), held) << "after the release a call loads anew";
}

}  // namespace
