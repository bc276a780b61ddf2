// Two pictures are the same when they have the same size and the same colour at every pixel,
// whatever their masks, depths or the unused byte of their pixels hold.
#include "framework/SamePixels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "framework/PictureImpl.h"
#include "framework/PictureOnFirstUse.h"

namespace {

const fw::Color kRed(255, 0, 0);
const fw::Color kBlue(0, 0, 255);

// A 100 x 100 picture in which every pixel has its own colour.
fw::PicturePtr Pattern(int w = 100, int h = 100) {
  fw::PicturePtr pic = fw::Picture::New(w, h, 32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) pic->GetRGBSurface().SetPixel(x, y, fw::Color(x, y, (x + y) & 0xff));
  }
  return pic;
}

TEST(SamePixels, EveryPixelsColourAndTheSizeCount) {
  struct Case {
    const char* what;
    std::function<fw::PicturePtr()> other;
    bool same;
  };
  const Case cases[] = {
      {"another picture drawn alike", [] { return Pattern(); }, true},
      {"the first pixel changed",
       [] {
         auto p = Pattern();
         p->GetRGBSurface().SetPixel(0, 0, kRed);
         return p;
       },
       false},
      {"the last pixel changed by one in blue",
       [] {
         auto p = Pattern();
         p->GetRGBSurface().SetPixel(99, 99, fw::Color(99, 99, (198 + 1) & 0xff));
         return p;
       },
       false},
      {"a pixel in the middle changed",
       [] {
         auto p = Pattern();
         p->GetRGBSurface().SetPixel(49, 50, kBlue);
         return p;
       },
       false},
      {"the same pixels, another unused byte",
       [] {
         auto p = Pattern();
         QImage& image = fw::PictureImage(*p);
         for (int y = 0; y < image.height(); ++y) {
           auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
           for (int x = 0; x < image.width(); ++x) line[x] &= 0x00ffffffu;
         }
         return p;
       },
       true},
      {"with a mask and another depth",
       [] {
         auto p = Pattern();
         auto q = fw::Picture::New(100, 100, 8);
         q->GetGraphics().DrawPicture(p, 0, 0);
         q->Mask()->GetRGBSurface().SetPixel(3, 3, fw::Color(255, 255, 255));
         return q;
       },
       true},
      {"one column narrower", [] { return Pattern(99, 100); }, false},
      {"one row lower", [] { return Pattern(100, 101); }, false},
      {"made on first use, the same drawing",
       [] {
         auto p = Pattern();
         return fw::NewPictureDrawnOnFirstUse(100, 100, 32, [p](fw::Graphics& g) { g.DrawPicture(p, 0, 0); });
       },
       true},
  };
  // Each case makes a picture of its own: a picture compared with itself is the same whatever
  // the comparison looks at.
  const fw::PicturePtr pattern = Pattern();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fw::PicturePtr other = c.other();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(fw::SamePixels(*pattern, *other), c.same);
    EXPECT_EQ(fw::SamePixels(*other, *pattern), c.same);
  }
}

}  // namespace
