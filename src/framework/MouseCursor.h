// A mouse pointer shape. Cursors are shared objects; the program's cursor accessors make
// a new one on every call.
#pragma once

#include <memory>

#include "framework/Picture.h"

namespace fw {

class MouseCursor;
using MouseCursorPtr = std::shared_ptr<MouseCursor>;

class MouseCursor {
 public:
  enum class Standard { Arrow, Invisible, FingerPointer, IBeam, Wait };

  // A cursor drawn from `image` through `mask` (black opaque, white clear; nil: opaque),
  // with its hot spot at (hotX, hotY) of the image.
  static MouseCursorPtr FromPicture(const PicturePtr& image, const PicturePtr& mask, int hotX, int hotY);
  static MouseCursorPtr FromStandard(Standard shape);

  ~MouseCursor();
  bool IsStandard() const;
  Standard StandardShape() const;  // Arrow for a cursor drawn from a picture
  int HotX() const;
  int HotY() const;
  PicturePtr Image() const;  // nil for a standard cursor
  PicturePtr ImageMask() const;

 private:
  MouseCursor();
  struct Data;
  std::unique_ptr<Data> d_;
};

}  // namespace fw
