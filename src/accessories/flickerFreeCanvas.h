// A canvas that shows one picture stretched over its whole size (each axis on its own), and can
// be told to show a new one at once. Redraw asks for a repaint without erasing first: the
// toolkit paints through a back buffer, so the picture is replaced in one step and never
// flickers at the magnifier's tick rate.
#pragma once

#include "framework/Canvas.h"
#include "framework/Picture.h"

namespace pd {

class flickerFreeCanvas : public fw::Canvas {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  fw::PicturePtr pic;  // the picture to show; nil shows nothing

  void Event_Paint(fw::Graphics& g) override { Draw(g); }
  // Draws `pic` into g, stretched to the canvas's size.
  void Draw(fw::Graphics& g);
  void Redraw();
};

}  // namespace pd
