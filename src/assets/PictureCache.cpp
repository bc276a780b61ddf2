/*
 * Holds one lazily filled picture pointer per catalogue entry, indexed by the key's value, and
 * loads from the installed resource fork on a miss. Get fills mask partners through the same
 * slots, so a partner shared by several pictures is loaded and cached once. The creation-picture
 * hook maps layout names to keys through the catalogue.
 */
#include "assets/PictureCache.h"

#include <string>

#include "framework/Dispatch.h"
#include "framework/Graphics.h"
#include "framework/MaskFromPicture.h"
#include "layout/CreationPictures.h"
#include "platform/pictures/ResourceFork.h"

namespace pd {

namespace {

std::array<fw::PicturePtr, AssetCatalogue::kPictureCount>& Slots() {
  static std::array<fw::PicturePtr, AssetCatalogue::kPictureCount> slots;
  return slots;
}

}  // namespace

fw::PicturePtr PictureCache::Get(PictureKey key) {
  fw::PicturePtr& slot = Slots()[static_cast<int>(key)];
  // A filled slot returns at once, so the fork is not asked again and no mask is drawn a second
  // time.
  if (slot) return slot;

  const PictureEntry& entry = AssetCatalogue::Picture(key);
  pf::ResourceForkPtr fork = pf::ResourceFork::Installed();
  if (!fork) throw fw::NilObjectException("no resource fork to load the picture " + std::string(entry.name));
  slot = fork->GetPicture(entry.id);

  if (entry.HasMaskPartner()) {
    fw::PicturePtr partner = Get(entry.maskPartner);
    if (partner) {
      if (!slot) {
        throw fw::NilObjectException("the picture " + std::string(entry.name) +
                                     " is missing while its mask partner is there");
      }
      // Drawn when the mask is first needed: pictures of pages not shown yet cost nothing.
      fw::MaskFromPicture(slot, partner);
    }
  }
  return slot;
}

bool PictureCache::IsCached(PictureKey key) {
  return Slots()[static_cast<int>(key)] != nullptr;
}

void PictureCache::ReleaseAll() {
  // The slots are in catalogue order, which is ascending id order.
  for (fw::PicturePtr& slot : Slots()) slot.reset();
}

void PictureCache::InstallAsCreationPictures() {
  CreationPictures::Install([](const fw::String& name, fw::PicturePtr& picture) {
    const PictureEntry* entry = AssetCatalogue::FindPicture(name);
    if (entry == nullptr) return false;
    // An unknown name returns false and leaves `picture` untouched; a known one returns true even
    // when the load yields nil.
    picture = Get(entry->key);
    return true;
  });
}

}  // namespace pd
