// The picture accessors: one function per built-in picture, named after it (pd::wfr1(),
// pd::notUp(), pd::dmmainbck3() ...), generated from the rows of PictureTable.inc.
//
// Each returns the one shared picture of its entry, loading it on the first call (see
// PictureCache for the loading, masking and failure rules); every later call returns the
// very same object, so users may compare results by identity and a mask drawn into a picture
// is seen by every later user. Nil when the picture is missing from the resources.
#pragma once

#include "framework/Picture.h"

namespace pd {

#define PD_PICTURE(id, name, width, height, partner, family) fw::PicturePtr name();
#include "assets/PictureTable.inc"
#undef PD_PICTURE

// The release step at exit: drops every cached picture, in ascending id order.
void ReleasePictures();

}  // namespace pd
