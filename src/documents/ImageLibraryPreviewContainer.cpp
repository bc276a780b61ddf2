/*
 * Gives the library panel its class record and a fixed size.
 */
#include "documents/ImageLibraryPreviewContainer.h"

namespace pd {

const fw::ClassInfo& ImageLibraryPreviewContainer::Class() {
  static const fw::ClassInfo info("ImageLibraryPreviewContainer", &fw::ContainerControl::Class(), {}, {});
  return info;
}

void ImageLibraryPreviewContainer::Layout() {
  // Set to 643 x 440 on every layout.
  SetWidth(643);
  SetHeight(440);
}

}  // namespace pd
