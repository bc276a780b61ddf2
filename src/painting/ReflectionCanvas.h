// A canvas that shows a picture standing on a mirror: assigning `image` composes a new
// backdrop, the picture with a grey outline and under it its upside-down copy, fading from
// `StartingOpacity` to fully clear over `ReflectionPercentage` of the picture's height; the
// canvas then takes the composed picture's size (its top-left corner stays). Reading `image`
// gives that composed picture, not the one assigned.
#pragma once

#include "framework/Canvas.h"
#include "framework/Picture.h"

namespace pd {

class ReflectionCanvas : public fw::Canvas {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // The opacity of the reflection's first row.
  float StartingOpacity = 0.5f;
  // The reflection's height as a part of the picture's height; 0 stands for one third.
  float ReflectionPercentage = 0.333333f;

  fw::PicturePtr image() const { return Backdrop(); }
  // Nil changes nothing.
  void SetImage(const fw::PicturePtr& picture);

  // Paints rows start to start + length (both included) of `g` as full-width lines, from
  // `from` at row start to `to` at row start + length.
  static void gradient(fw::Graphics& g, int start, int length, fw::Color from, fw::Color to);

  // Raises Open, then shows a backdrop given at design time with its reflection.
  void Event_Open() override;
};

}  // namespace pd
