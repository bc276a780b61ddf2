// A picture placed on the painting (a saved painting, a library background, a camera photo),
// made by DrawingCanvas::openDMpic and never by a tool. It draws the whole picture at its own
// size with its top-left corner at (left, top); the surface clips what lies outside it. The
// picture is shared, not copied. The mouse and the pen settings do not change it.
#pragma once

#include <cstdint>

#include "framework/Picture.h"
#include "painting/DrawItem.h"

namespace pd {

class sPicture : public DrawItem {
 public:
  fw::PicturePtr thing;
  int32_t left = 0;
  int32_t top = 0;
  fw::String filePath;  // kept with the item; nothing sets or reads it

  void DrawInto(fw::Graphics& g) override;
  void MouseDown(int32_t, int32_t) override {}
  void MouseDrag(int32_t, int32_t) override {}
  void SetProperties(bool, fw::Color, int32_t) override {}
};

}  // namespace pd
