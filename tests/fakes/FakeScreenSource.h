// A screen for tests: `width` x `height` pixels of a known pattern (ColourAt), black outside,
// with every grab recorded. It can be told to fail.
#pragma once

#include <vector>

#include "framework/Picture.h"
#include "platform/screen/ScreenSource.h"

namespace pf {

class FakeScreenSource : public ScreenSource {
 public:
  struct GrabCall {
    int left, top, width, height;
  };

  FakeScreenSource(int width, int height) : width_(width), height_(height) {}

  // The pattern: every pixel of a small screen has its own colour.
  static fw::Color ColourAt(int x, int y) { return fw::Color(x & 0xff, y & 0xff, ((x >> 8) << 4) | (y >> 8)); }

  bool Grab(int left, int top, fw::Picture& into) override {
    grabs_.push_back({left, top, into.Width(), into.Height()});
    if (failing_) return false;
    fw::RGBSurface& s = into.GetRGBSurface();
    for (int y = 0; y < into.Height(); ++y) {
      for (int x = 0; x < into.Width(); ++x) {
        const int sx = left + x, sy = top + y;
        const bool on = sx >= 0 && sy >= 0 && sx < width_ && sy < height_;
        s.SetPixel(x, y, on ? ColourAt(sx, sy) : fw::Color(0, 0, 0));
      }
    }
    return true;
  }

  void SetFailing(bool failing) { failing_ = failing; }
  const std::vector<GrabCall>& Grabs() const { return grabs_; }

 private:
  int width_, height_;
  bool failing_ = false;
  std::vector<GrabCall> grabs_;
};

}  // namespace pf
