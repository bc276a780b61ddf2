#include "framework/Picture.h"

#include "framework/GraphicsRGBSurface.h"
#include "framework/ImageGraphics.h"
#include "framework/PictureImpl.h"

namespace fw {

struct Picture::Impl {
  QImage image;
  int depth = 32;
  PicturePtr mask;
  // Made with the picture and kept, so GetGraphics and GetRGBSurface always hand out the
  // same objects and drawing state (pen, colour, font) stays with the picture.
  std::unique_ptr<ImageGraphics> graphics;
  std::unique_ptr<GraphicsRGBSurface> surface;
};

Picture::Picture(int width, int height, int depth) : d_(std::make_unique<Impl>()) {
  d_->image = QImage(width, height, QImage::Format_RGB32);
  d_->image.fill(0xffffffffu);
  d_->depth = depth;
  d_->graphics = std::make_unique<ImageGraphics>(&d_->image);
  d_->surface = std::make_unique<GraphicsRGBSurface>(*d_->graphics);
}

Picture::~Picture() = default;

PicturePtr Picture::New(int width, int height, int depth) {
  if (width <= 0 || height <= 0 || int64_t(width) * height > kMaxPixels) return nullptr;
  PicturePtr pic(new Picture(width, height, depth));
  if (pic->d_->image.isNull()) return nullptr;  // out of memory
  return pic;
}

int Picture::Width() const {
  return d_->image.width();
}
int Picture::Height() const {
  return d_->image.height();
}
int Picture::Depth() const {
  return d_->depth;
}

Graphics& Picture::GetGraphics() {
  return *d_->graphics;
}
RGBSurface& Picture::GetRGBSurface() {
  return *d_->surface;
}

PicturePtr Picture::Mask(bool create) {
  if (!d_->mask && create) {
    d_->mask = New(Width(), Height(), d_->depth);
    if (d_->mask) PictureImage(*d_->mask).fill(0xff000000u);
  }
  return d_->mask;
}

bool Picture::HasMask() const {
  return d_->mask != nullptr;
}

void Picture::SetMask(const PicturePtr& mask) {
  d_->mask = mask;
}

QImage& PictureImage(Picture& pic) {
  return pic.impl().image;
}
const QImage& PictureImage(const Picture& pic) {
  return pic.impl().image;
}

}  // namespace fw
