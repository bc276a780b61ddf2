// The pixels of the root window of the X display in $DISPLAY, read one at a time over a
// connection of its own: how a bench sees a window's first full frame on the screen.
#pragma once

#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace bench_support {

class RootPixels {
 public:
  RootPixels();  // connects to $DISPLAY
  ~RootPixels();
  RootPixels(const RootPixels&) = delete;
  RootPixels& operator=(const RootPixels&) = delete;

  // False when no X display could be reached.
  bool Ok() const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixel at (x, y) as 0xRRGGBB; 0 when it cannot be read.
  uint32_t At(int x, int y) const;
  // The pixels of the w x h area at (x, y), row by row, as 0xRRGGBB; empty when it cannot be
  // read.
  std::vector<uint32_t> Area(int x, int y, int w, int h) const;
  // As Area, into `pixels` (its memory is kept from call to call: a frame grabber reads the
  // whole screen hundreds of times a second); false, and `pixels` empty, when it cannot be read.
  bool AreaInto(int x, int y, int w, int h, std::vector<uint32_t>& pixels) const;

 private:
  xcb_connection_t* c_;
  uint32_t root_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace bench_support
