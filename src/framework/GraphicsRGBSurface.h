// Framework-private: the RGBSurface of a picture, reading and writing single pixels
// through the picture's own graphics (so it follows the same bounds rules: reads
// outside give black, writes outside do nothing).
#pragma once

#include "framework/Picture.h"

namespace fw {

class GraphicsRGBSurface : public RGBSurface {
 public:
  explicit GraphicsRGBSurface(Graphics& graphics) : graphics_(graphics) {}
  Color Pixel(int x, int y) const override;
  void SetPixel(int x, int y, Color c) override;

 private:
  Graphics& graphics_;
};

}  // namespace fw
