/*
 * Expands each row of PictureTable.inc into an accessor that forwards to the cache under its own
 * key, and forwards the exit release.
 */
#include "assets/Pictures.h"

#include "assets/PictureCache.h"

namespace pd {

#define PD_PICTURE(id, name, width, height, partner, family) \
  fw::PicturePtr name() {                                    \
    return PictureCache::Get(PictureKey::name);              \
  }
#include "assets/PictureTable.inc"
#undef PD_PICTURE

void ReleasePictures() {
  PictureCache::ReleaseAll();
}

}  // namespace pd
