/*
 * Holds a cursor's description behind a private Data. It is either a standard shape or a picture
 * with a mask and a hot spot. The two factories are the only way to make one.
 */
#include "framework/MouseCursor.h"

namespace fw {

struct MouseCursor::Data {
  bool standard = true;
  Standard shape = Standard::Arrow;
  PicturePtr image;
  PicturePtr mask;
  int hotX = 0;
  int hotY = 0;
};

MouseCursor::MouseCursor() : d_(std::make_unique<Data>()) {}
MouseCursor::~MouseCursor() = default;

MouseCursorPtr MouseCursor::FromPicture(const PicturePtr& image, const PicturePtr& mask, int hotX, int hotY) {
  // The constructor is private, so the factories call new directly; make_shared could not reach
  // it.
  MouseCursorPtr c(new MouseCursor());
  c->d_->standard = false;
  c->d_->image = image;
  c->d_->mask = mask;
  c->d_->hotX = hotX;
  c->d_->hotY = hotY;
  return c;
}

MouseCursorPtr MouseCursor::FromStandard(Standard shape) {
  MouseCursorPtr c(new MouseCursor());
  c->d_->shape = shape;
  return c;
}

bool MouseCursor::IsStandard() const { return d_->standard; }
// A picture cursor keeps its default shape field, and this reports Arrow for it regardless.
MouseCursor::Standard MouseCursor::StandardShape() const { return d_->standard ? d_->shape : Standard::Arrow; }
int MouseCursor::HotX() const { return d_->hotX; }
int MouseCursor::HotY() const { return d_->hotY; }
PicturePtr MouseCursor::Image() const { return d_->image; }
PicturePtr MouseCursor::ImageMask() const { return d_->mask; }

}  // namespace fw
