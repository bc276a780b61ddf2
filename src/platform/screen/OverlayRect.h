// A rectangle in an overlay window's own coordinates.
#pragma once

#include <memory>

namespace pf {

class OverlayRect {
 public:
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;

  static std::shared_ptr<OverlayRect> Make(float left, float top, float width, float height) {
    auto r = std::make_shared<OverlayRect>();
    r->Left = left;
    r->Top = top;
    r->Width = width;
    r->Height = height;
    return r;
  }
};

}  // namespace pf
