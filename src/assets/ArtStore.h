// The program's resource store over the art folder, set up from the catalogue: every picture
// at its catalogue size, every cursor AssetCatalogue::kCursorSize square with its hot spot.
#pragma once

#include "platform/pictures/ArtResourceFork.h"

namespace pd {

class ArtStore {
 public:
  // A store reading `artFolder`; by default the folder ArtResourceFork::LocateArtFolder
  // finds, falling back to the source tree's art folder.
  static std::shared_ptr<pf::ArtResourceFork> Make();
  static std::shared_ptr<pf::ArtResourceFork> Make(const std::string& artFolder);

  // Makes a store the application's resource fork (start-up calls this once).
  static void Install();

  // The art folder of the source tree this program was built from.
  static std::string BuiltInArtFolder();
};

}  // namespace pd
