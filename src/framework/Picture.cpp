#include "framework/Picture.h"

#include <functional>

#include "framework/GraphicsRGBSurface.h"
#include "framework/ImageGraphics.h"
#include "framework/PictureImpl.h"
#include "framework/PictureOnFirstUse.h"

namespace fw {

struct Picture::Impl {
  QImage image;
  // The size, kept apart from the image: a picture drawn on first use has no image before.
  int width = 0;
  int height = 0;
  int depth = 32;
  PicturePtr mask;
  // What draws the pixels of a picture drawn on first use; empty once they are drawn.
  std::function<QImage()> drawLater;
  // Then runs on the picture's graphics, once (NewPictureDrawnOnFirstUse).
  std::function<void(Graphics&)> drawOnGraphicsLater;
  // What a picture drawn on first use shows where its drawing gives no image of its own.
  uint32_t startPixel = 0xffffffffu;
  // Made with the picture and kept, so GetGraphics and GetRGBSurface always hand out the
  // same objects and drawing state (pen, colour, font) stays with the picture.
  std::unique_ptr<ImageGraphics> graphics;
  std::unique_ptr<GraphicsRGBSurface> surface;
  // The picture through its mask as last composed (PictureWithAlpha), with the cache keys of
  // the pixels and the mask it was composed from: any write to either changes its key.
  QImage withAlpha;
  qint64 withAlphaPixels = 0;
  qint64 withAlphaMask = 0;
};

namespace {

// The picture's pixels, drawn first if the picture is drawn on first use and was not yet.
QImage& Pixels(Picture::Impl& d) {
  if (d.drawLater) {
    auto draw = std::move(d.drawLater);
    d.drawLater = nullptr;
    QImage drawn = draw();
    if (drawn.format() == QImage::Format_RGB32 && drawn.width() == d.width && drawn.height() == d.height) {
      d.image = std::move(drawn);
    } else {
      // White, as a new picture, or the start colour it was made with.
      d.image = QImage(d.width, d.height, QImage::Format_RGB32);
      d.image.fill(d.startPixel);
    }
    if (d.drawOnGraphicsLater) {
      auto drawOnGraphics = std::move(d.drawOnGraphicsLater);
      d.drawOnGraphicsLater = nullptr;
      if (!d.image.isNull()) drawOnGraphics(*d.graphics);
    }
  }
  return d.image;
}

// A picture of a single pixel whose image is then replaced: pictures are made only through
// New, and one pixel costs nothing to allocate and fill.
PicturePtr Around(QImage&& pixels, int width, int height, int depth) {
  PicturePtr pic = Picture::New(1, 1, depth);
  if (!pic) return nullptr;
  Picture::Impl& d = pic->impl();
  d.image = std::move(pixels);
  d.width = width;
  d.height = height;
  return pic;
}

}  // namespace

Picture::Picture(int width, int height, int depth) : d_(std::make_unique<Impl>()) {
  d_->image = QImage(width, height, QImage::Format_RGB32);
  d_->image.fill(0xffffffffu);
  d_->width = d_->image.width();
  d_->height = d_->image.height();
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
  return d_->width;
}
int Picture::Height() const {
  return d_->height;
}
int Picture::Depth() const {
  return d_->depth;
}

Graphics& Picture::GetGraphics() {
  Pixels(*d_);
  return *d_->graphics;
}
RGBSurface& Picture::GetRGBSurface() {
  Pixels(*d_);
  return *d_->surface;
}

PicturePtr Picture::Mask(bool create) {
  if (!d_->mask && create) {
    // Black from the start: one fill, not white first and black after.
    QImage black(Width(), Height(), QImage::Format_RGB32);
    if (!black.isNull()) black.fill(0xff000000u);
    d_->mask = PictureFromPixels(std::move(black), d_->depth);
  }
  return d_->mask;
}

bool Picture::HasMask() const {
  return d_->mask != nullptr;
}

void Picture::SetMask(const PicturePtr& mask) {
  d_->mask = mask;
}

PicturePtr PictureFromPixels(QImage pixels, int depth) {
  if (pixels.isNull() || pixels.format() != QImage::Format_RGB32) return nullptr;
  if (int64_t(pixels.width()) * pixels.height() > Picture::kMaxPixels) return nullptr;
  const int width = pixels.width(), height = pixels.height();
  return Around(std::move(pixels), width, height, depth);
}

PicturePtr PictureDrawnOnFirstUse(int width, int height, std::function<QImage()> draw) {
  if (width <= 0 || height <= 0 || int64_t(width) * height > Picture::kMaxPixels || !draw) return nullptr;
  PicturePtr pic = Around(QImage(), width, height, 32);
  if (pic) pic->impl().drawLater = std::move(draw);
  return pic;
}

PicturePtr NewPictureDrawnOnFirstUse(int width, int height, int depth, std::function<void(Graphics&)> draw) {
  // No drawing of its own: the pixels start white, as a new picture's.
  return NewPictureFilledOnFirstUse(width, height, depth, Color(255, 255, 255), std::move(draw));
}

PicturePtr NewPictureFilledOnFirstUse(int width, int height, int depth, Color start,
                                      std::function<void(Graphics&)> draw) {
  if (width <= 0 || height <= 0 || int64_t(width) * height > Picture::kMaxPixels) return nullptr;
  PicturePtr pic = Around(QImage(), width, height, depth);
  if (!pic) return nullptr;
  pic->impl().drawLater = [] { return QImage(); };
  pic->impl().startPixel = 0xff000000u | start.Hex();
  pic->impl().drawOnGraphicsLater = std::move(draw);
  return pic;
}

bool PictureIsDrawn(const Picture& pic) {
  return !pic.impl().drawLater;
}

QImage& PictureImage(Picture& pic) {
  return Pixels(pic.impl());
}
const QImage& PictureImage(const Picture& pic) {
  // Drawing the pixels on first use changes nothing the picture shows.
  return Pixels(const_cast<Picture&>(pic).impl());
}

QImage CachedWithAlpha(const Picture& pic, qint64 pixelsKey, qint64 maskKey) {
  const Picture::Impl& d = pic.impl();
  if (d.withAlpha.isNull() || d.withAlphaPixels != pixelsKey || d.withAlphaMask != maskKey) return QImage();
  return d.withAlpha;
}

void KeepWithAlpha(const Picture& pic, const QImage& image, qint64 pixelsKey, qint64 maskKey) {
  auto& d = const_cast<Picture::Impl&>(pic.impl());
  d.withAlpha = image;
  d.withAlphaPixels = pixelsKey;
  d.withAlphaMask = maskKey;
}

}  // namespace fw
