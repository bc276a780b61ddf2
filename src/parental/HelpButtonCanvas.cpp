#include "parental/HelpButtonCanvas.h"

#include "assets/Pictures.h"
#include "framework/Picture.h"

namespace pd {
namespace {

// Draws the common mask into `pic`'s mask at its own size. The pictures are shared and
// cached, so the mask stays for the run; drawing it again changes nothing.
void ApplyMask(const fw::PicturePtr& pic, const fw::PicturePtr& mask) {
  if (pic == nullptr || mask == nullptr) return;  // a missing picture leaves the button bare
  pic->Mask()->GetGraphics().DrawPicture(mask, 0, 0);
}

void DrawAtOrigin(fw::Graphics& g, const fw::PicturePtr& pic) {
  if (pic != nullptr) g.DrawPicture(pic, 0, 0);
}

}  // namespace

const fw::ClassInfo& HelpButtonCanvas::Class() {
  static const fw::ClassInfo info("HelpButtonCanvas", &fw::Canvas::Class(), {fw::Unwritten("isDown")},
                                  {fw::Ev<void()>("Action")});
  return info;
}

void HelpButtonCanvas::Event_Open() {
  const fw::PicturePtr mask = MacHelpButMask();
  ApplyMask(MacHelpButDown(), mask);
  ApplyMask(MacHelpButUp(), mask);
  fw::Canvas::Event_Open();
}

void HelpButtonCanvas::Event_Paint(fw::Graphics& g) {
  DrawAtOrigin(g, isDown ? MacHelpButDown() : MacHelpButUp());
}

bool HelpButtonCanvas::Event_MouseDown(int, int) {
  isDown = true;
  Refresh(true);
  return true;  // take the press, so the release comes here wherever it happens
}

void HelpButtonCanvas::Event_MouseUp(int, int) {
  isDown = false;
  Refresh(true);
  RaiseEvent<void>("Action");
}

}  // namespace pd
