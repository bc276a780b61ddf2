/*
 * Draws a refusal reason as grey bold text wrapped to the width less both margins, and measures
 * the band it takes; both use SetRefusalText, so measurement matches drawing.
 */
#include "mainwindow/DrawerRefusal.h"

#include <algorithm>

#include "framework/Graphics.h"

namespace pd {
namespace {

constexpr int kLeft = 10;
constexpr int kFirstBaseline = 24;
constexpr int kMarginBelow = 6;

void SetRefusalText(fw::Graphics& g) {
  g.ForeColor = fw::Color(0x7F, 0x7F, 0x7F);
  g.TextFont = "Comic Sans MS";
  g.TextSize = 12;
  g.Bold = true;
}

}  // namespace

fw::PicturePtr DrawerRefusalPicture(const fw::String& refusal, int width, int height) {
  fw::PicturePtr pic = fw::Picture::New(width, height);  // white
  fw::Graphics& g = pic->GetGraphics();
  SetRefusalText(g);
  g.DrawString(refusal, kLeft, kFirstBaseline, width - 2 * kLeft);
  return pic;
}

int DrawerRefusalTextHeight(const fw::String& refusal, int width) {
  fw::PicturePtr pic = fw::Picture::New(std::max(width, 1), 1);
  fw::Graphics& g = pic->GetGraphics();
  SetRefusalText(g);
  // Baseline 24 minus the ascent gives the first line's top; for example, ascent 11 and text
  // height 30 give 24 - 11 + 30 + 6 = 49 rows.
  return kFirstBaseline - g.TextAscent() + g.StringHeight(refusal, width - 2 * kLeft) + kMarginBelow;
}

}  // namespace pd
