#include "painting/ReflectionCanvas.h"

#include "framework/Text.h"

namespace pd {

const fw::ClassInfo& ReflectionCanvas::Class() {
  // The two settings are set in code; they have no designer keys.
  static const fw::ClassInfo info("ReflectionCanvas", &fw::Canvas::Class(), {}, {});
  return info;
}

void ReflectionCanvas::gradient(fw::Graphics& g, int start, int length, fw::Color from, fw::Color to) {
  for (int i = start; i <= start + length; ++i) {
    // A reflection of no rows has only its first row, in `from`.
    const double t = length > 0 ? static_cast<double>(i - start) / length : 0.0;
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(fw::ToInteger(b * t + a * (1.0 - t))); };
    g.ForeColor = fw::Color(mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b));
    g.DrawLine(-1, i, g.Width(), i);
  }
}

void ReflectionCanvas::SetImage(const fw::PicturePtr& picture) {
  if (picture == nullptr) return;
  const double part = ReflectionPercentage == 0.0f ? 1.0 / 3.0 : static_cast<double>(ReflectionPercentage);
  const int w = picture->Width();
  const int h = picture->Height();
  const double reflected = h * part;
  fw::PicturePtr composed = fw::Picture::New(w, fw::ToInteger(h + reflected), 32);
  if (composed == nullptr) return;
  const int height = composed->Height();

  // The copy of the picture stays opaque (the new mask is black); the reflection fades out.
  const auto grey = static_cast<uint8_t>(fw::ToInteger(255.0 - 255.0 * StartingOpacity));
  gradient(composed->Mask()->GetGraphics(), h, fw::ToInteger(reflected), fw::Color(grey, grey, grey),
           fw::Color(255, 255, 255));

  fw::Graphics& g = composed->GetGraphics();
  g.DrawPicture(picture, 0, 0);
  // Row h mirrors onto itself, row h + 1 shows row h - 1, and so on.
  fw::RGBSurface& pixels = composed->GetRGBSurface();
  for (int y = 0; y <= reflected; ++y) {
    if (h + y >= height || h - y < 0) continue;
    for (int x = 0; x < w; ++x) pixels.SetPixel(x, h + y, pixels.Pixel(x, h - y));
  }
  g.ForeColor = fw::Color(170, 170, 170);
  g.PenWidth = 1;
  g.PenHeight = 1;
  g.DrawRect(0, 0, w, h);

  SetBackdrop(composed);
  SetHeight(height);
  SetWidth(w);
}

void ReflectionCanvas::Event_Open() {
  fw::Canvas::Event_Open();
  if (fw::PicturePtr designed = Backdrop()) SetImage(designed);
}

}  // namespace pd
