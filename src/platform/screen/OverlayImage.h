// An image for an overlay window: a picture seen through a mask picture (black opaque, white
// clear, grey partial). Making one is cheap: it keeps the two pictures, and the composed
// pixels are prepared once for a pair of pictures and reused by every later image of the
// same pair, so the big cursor's follower may make a new image on every tick. The pictures
// must not be drawn into after the first image of them was drawn.
#pragma once

#include <memory>

#include "framework/Picture.h"

namespace pf {

class OverlayImage {
 public:
  static std::shared_ptr<OverlayImage> Create(const fw::PicturePtr& pic, const fw::PicturePtr& mask);

  const fw::PicturePtr& Pic() const { return pic_; }
  const fw::PicturePtr& MaskPic() const { return mask_; }

 private:
  fw::PicturePtr pic_;
  fw::PicturePtr mask_;
};

}  // namespace pf
