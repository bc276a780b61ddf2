// What a drawer's preview shows for a document that cannot be opened: the reason, as a line for
// a person, at the top of a white picture of the preview's size. The page's grey "?" mark stands
// below it, and the drawer offers no open button.
#pragma once

#include "framework/Picture.h"
#include "framework/Types.h"

namespace pd {

fw::PicturePtr DrawerRefusalPicture(const fw::String& refusal, int width, int height);

// How many rows at the top of DrawerRefusalPicture its text takes, with a margin below it: the
// band laid over a preview that shows the document all the same.
int DrawerRefusalTextHeight(const fw::String& refusal, int width);

}  // namespace pd
