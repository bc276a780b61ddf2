/*
 * Create only stores the two picture pointers; no pixels are composed here.
 */
#include "platform/screen/OverlayImage.h"

namespace pf {

std::shared_ptr<OverlayImage> OverlayImage::Create(const fw::PicturePtr& pic, const fw::PicturePtr& mask) {
  auto image = std::make_shared<OverlayImage>();
  image->pic_ = pic;
  image->mask_ = mask;
  return image;
}

}  // namespace pf
