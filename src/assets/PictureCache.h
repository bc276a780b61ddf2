// The picture cache behind the picture accessors: one slot per catalogue picture, empty at
// start, filled by the first successful load and emptied only by the release step at exit.
//
// Loading a picture: take the application's resource fork (none: NilObjectException, nothing
// cached), ask it for the picture's id and put the answer in the slot (nil leaves the slot
// empty, so the next call asks again). A picture with a mask partner then fetches the partner
// through the partner's own slot and draws it, whole and unscaled at (0, 0), into the picture's
// mask; a nil partner leaves the picture unmasked for the rest of the run, and a missing picture
// whose partner loaded raises NilObjectException. The mask is drawn only by the load that
// filled the slot, so each picture is masked at most once per run.
#pragma once

#include "assets/AssetCatalogue.h"
#include "framework/Picture.h"

namespace pd {

class PictureCache {
 public:
  // The cached picture of `key`, loading it first when its slot is empty; nil when the
  // resource fork holds no such picture. Throws fw::NilObjectException as described above.
  static fw::PicturePtr Get(PictureKey key);

  static bool IsCached(PictureKey key);

  // The release step: empties every slot, in ascending id order. Run it once the event loop
  // has returned, before the runtime shuts down.
  static void ReleaseAll();

  // Makes the catalogue the layout kit's source of creation pictures (CreationPictures).
  static void InstallAsCreationPictures();
};

}  // namespace pd
