/*
 * Builds the resource store from the catalogue. Each picture is described by id, name and size,
 * and each cursor by id, name, a fixed square size and its hot spot.
 */
#include "assets/ArtStore.h"

#include "assets/AssetCatalogue.h"

namespace pd {

std::string ArtStore::BuiltInArtFolder() {
  return PIPPADOON_ART_DIR;
}

std::shared_ptr<pf::ArtResourceFork> ArtStore::Make() {
  return Make(pf::ArtResourceFork::LocateArtFolder(BuiltInArtFolder()));
}

std::shared_ptr<pf::ArtResourceFork> ArtStore::Make(const std::string& artFolder) {
  std::vector<pf::ArtEntry> pictures;
  for (const PictureEntry& e : AssetCatalogue::Pictures()) {
    // Pictures have no hot spot, so both hot-spot positions are zero.
    pictures.push_back({e.id, std::string(e.name), e.width, e.height, 0, 0});
  }
  std::vector<pf::ArtEntry> cursors;
  for (const CursorEntry& e : AssetCatalogue::Cursors()) {
    cursors.push_back({e.id, std::string(e.name), AssetCatalogue::kCursorSize, AssetCatalogue::kCursorSize,
                       e.hotX, e.hotY});
  }
  return std::make_shared<pf::ArtResourceFork>(artFolder, std::move(pictures), std::move(cursors));
}

void ArtStore::Install() {
  pf::ResourceFork::Install(Make());
}

}  // namespace pd
