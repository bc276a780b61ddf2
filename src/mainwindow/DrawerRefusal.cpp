#include "mainwindow/DrawerRefusal.h"

#include "framework/Graphics.h"

namespace pd {

fw::PicturePtr DrawerRefusalPicture(const fw::String& refusal, int width, int height) {
  fw::PicturePtr pic = fw::Picture::New(width, height);  // white
  fw::Graphics& g = pic->GetGraphics();
  g.ForeColor = fw::Color(0x7F, 0x7F, 0x7F);
  g.TextFont = "Comic Sans MS";
  g.TextSize = 12;
  g.Bold = true;
  g.DrawString(refusal, 10, 24, width - 20);
  return pic;
}

}  // namespace pd
