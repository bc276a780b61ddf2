// A picture: a shared, mutable image compared by identity. It starts white. Its mask
// is a picture of its own (black opaque, white clear, grey partial) that can be
// rewritten at any time and applies at the next DrawPicture.
#pragma once

#include <memory>

#include "framework/Graphics.h"
#include "framework/Types.h"

namespace fw {

class RGBSurface;
class FolderItem;

class Picture : public std::enable_shared_from_this<Picture> {
 public:
  // Use Picture::New; pictures live in shared pointers so that identity is the pointer.
  // A new picture is white. Nil when a side is not positive or the picture would have
  // more than kMaxPixels pixels. The depth is remembered; the pixels are always 24-bit.
  static PicturePtr New(int width, int height, int depth = 32);
  static constexpr int64_t kMaxPixels = 64LL * 1024 * 1024;
  ~Picture();

  int Width() const;
  int Height() const;
  int Depth() const;

  // The picture's drawing surface; the same object on every call.
  Graphics& GetGraphics();
  RGBSurface& GetRGBSurface();

  // The mask. Asking for it with create = true makes one if there is none, all black
  // (fully opaque), so drawing looks the same until code writes into it.
  // HasMask tells whether a mask is in effect without creating one. A mask of another
  // size than its picture is scaled onto the picture when it is drawn.
  PicturePtr Mask(bool create = true);
  bool HasMask() const;
  void SetMask(const PicturePtr& mask);  // nil removes the mask

  // Opaque handle to the implementation (the pixels), for the framework only.
  struct Impl;
  Impl& impl() { return *d_; }
  const Impl& impl() const { return *d_; }

 private:
  Picture(int width, int height, int depth);
  std::unique_ptr<Impl> d_;
};

// Reading and writing single pixels of a picture.
class RGBSurface {
 public:
  virtual ~RGBSurface() = default;
  virtual Color Pixel(int x, int y) const = 0;
  virtual void SetPixel(int x, int y, Color c) = 0;
};

}  // namespace fw
