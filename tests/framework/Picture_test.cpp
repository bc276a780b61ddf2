// Pictures: identity, masks (opaque, clear, partial, rewritten, scaled), drawing one
// picture into another at its size and scaled, and the picture/image conversions.
#include "framework/Picture.h"

#include <gtest/gtest.h>

#include <QImage>

#include "framework/ImageGraphics.h"
#include "framework/PictureImpl.h"
#include "support/PixelArt.h"

namespace {

using testing_support::Joined;
using testing_support::PixelArtText;

const fw::Color kWhite(255, 255, 255);
const fw::Color kBlack(0, 0, 0);
const fw::Color kRed(255, 0, 0);
const fw::Color kBlue(0, 0, 255);

fw::PicturePtr Filled(int w, int h, fw::Color c) {
  fw::PicturePtr pic = fw::Picture::New(w, h);
  pic->GetGraphics().ForeColor = c;
  pic->GetGraphics().FillRect(0, 0, w, h);
  return pic;
}

// The blend of one channel at opacity a, as the pixel model defines it.
int Mix(int src, int dst, int a) {
  return (src * a + dst * (255 - a) + 127) / 255;
}

TEST(Picture, NewPicturesAreWhiteAndSharedByIdentity) {
  fw::PicturePtr pic = fw::Picture::New(3, 2, 32);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Width(), 3);
  EXPECT_EQ(pic->Height(), 2);
  EXPECT_EQ(pic->Depth(), 32);
  EXPECT_EQ(PixelArtText(pic->GetGraphics()), Joined({"...", "..."}));
  EXPECT_EQ(&pic->GetGraphics(), &pic->GetGraphics());
  EXPECT_EQ(&pic->GetRGBSurface(), &pic->GetRGBSurface());
  // Drawing state stays with the picture between calls.
  pic->GetGraphics().PenWidth = 4;
  EXPECT_EQ(pic->GetGraphics().PenWidth, 4);
  // The surface and the graphics see the same pixels.
  pic->GetRGBSurface().SetPixel(2, 1, kRed);
  EXPECT_EQ(pic->GetGraphics().Pixel(2, 1), kRed);
  pic->GetRGBSurface().SetPixel(3, 1, kRed);  // outside: ignored
  EXPECT_EQ(pic->GetRGBSurface().Pixel(3, 1), kBlack);
  EXPECT_NE(fw::Picture::New(3, 2), pic);
}

TEST(Picture, ImpossibleSizesGiveNil) {
  const int sizes[][2] = {{0, 5}, {5, 0}, {-1, 4}, {4, -1}, {100000, 100000}, {1 << 30, 1}};
  for (const auto& s : sizes) EXPECT_FALSE(fw::Picture::New(s[0], s[1])) << s[0] << "x" << s[1];
  EXPECT_TRUE(fw::Picture::New(1, 1));
}

TEST(Picture, MaskIsMadeBlackOnceAndCanBeReplacedOrRemoved) {
  fw::PicturePtr pic = fw::Picture::New(4, 3);
  EXPECT_FALSE(pic->HasMask());
  EXPECT_FALSE(pic->Mask(false));
  EXPECT_FALSE(pic->HasMask());
  fw::PicturePtr mask = pic->Mask();
  ASSERT_TRUE(mask);
  EXPECT_TRUE(pic->HasMask());
  EXPECT_EQ(pic->Mask(), mask);
  EXPECT_EQ(pic->Mask(false), mask);
  EXPECT_EQ(mask->Width(), 4);
  EXPECT_EQ(mask->Height(), 3);
  EXPECT_EQ(PixelArtText(mask->GetGraphics()), Joined({"####", "####", "####"}));
  fw::PicturePtr other = fw::Picture::New(4, 3);
  pic->SetMask(other);
  EXPECT_EQ(pic->Mask(), other);
  pic->SetMask(nullptr);
  EXPECT_FALSE(pic->HasMask());
}

// A red picture drawn onto blue through masks of black, white and greys.
TEST(Picture, MaskDecidesHowMuchOfThePictureShows) {
  const struct {
    int grey;
    fw::Color expected;
  } cases[] = {
      {0, kRed},
      {255, kBlue},
      {128, fw::Color(Mix(255, 0, 127), 0, Mix(0, 255, 127))},
      {64, fw::Color(Mix(255, 0, 191), 0, Mix(0, 255, 191))},
      {254, fw::Color(Mix(255, 0, 1), 0, Mix(0, 255, 1))},
  };
  for (const auto& c : cases) {
    fw::PicturePtr red = Filled(2, 2, kRed);
    fw::Graphics& mg = red->Mask()->GetGraphics();
    mg.ForeColor = fw::Color(c.grey, c.grey, c.grey);
    mg.FillRect(0, 0, 2, 2);
    fw::PicturePtr target = Filled(4, 4, kBlue);
    target->GetGraphics().DrawPicture(red, 1, 1);
    EXPECT_EQ(target->GetGraphics().Pixel(1, 1), c.expected) << "grey " << c.grey;
    EXPECT_EQ(target->GetGraphics().Pixel(2, 2), c.expected) << "grey " << c.grey;
    EXPECT_EQ(target->GetGraphics().Pixel(0, 0), kBlue);
    EXPECT_EQ(target->GetGraphics().Pixel(3, 3), kBlue);
  }
}

TEST(Picture, RewritingTheMaskAppliesAtTheNextDraw) {
  fw::PicturePtr red = Filled(4, 1, kRed);
  fw::PicturePtr mask = red->Mask();
  mask->GetRGBSurface().SetPixel(1, 0, kWhite);
  fw::PicturePtr target = fw::Picture::New(4, 1);
  fw::Graphics& g = target->GetGraphics();
  g.DrawPicture(red, 0, 0);
  EXPECT_EQ(PixelArtText(g, kRed), Joined({"#.##"}));
  // The last mask drawn wins: another mask picture drawn into it.
  fw::PicturePtr stencil = Filled(4, 1, kWhite);
  stencil->GetRGBSurface().SetPixel(3, 0, kBlack);
  mask->GetGraphics().DrawPicture(stencil, 0, 0);
  g.ClearRect(0, 0, 4, 1);
  g.DrawPicture(red, 0, 0);
  EXPECT_EQ(PixelArtText(g, kRed), Joined({"...#"}));
  // Without the mask the whole picture shows again.
  red->SetMask(nullptr);
  g.DrawPicture(red, 0, 0);
  EXPECT_EQ(PixelArtText(g, kRed), Joined({"####"}));
}

TEST(Picture, AMaskOfAnotherSizeIsScaledOntoThePicture) {
  fw::PicturePtr red = Filled(4, 4, kRed);
  fw::PicturePtr mask = Filled(2, 2, kWhite);  // left column opaque, right clear
  mask->GetRGBSurface().SetPixel(0, 0, kBlack);
  mask->GetRGBSurface().SetPixel(0, 1, kBlack);
  red->SetMask(mask);
  fw::PicturePtr target = fw::Picture::New(4, 4);
  target->GetGraphics().DrawPicture(red, 0, 0);
  EXPECT_EQ(PixelArtText(target->GetGraphics(), kRed), Joined({"##..", "##..", "##..", "##.."}));
}

// A 2x2 picture of four colours: red, blue / black, white.
fw::PicturePtr FourColours() {
  fw::PicturePtr pic = fw::Picture::New(2, 2);
  pic->GetRGBSurface().SetPixel(0, 0, kRed);
  pic->GetRGBSurface().SetPixel(1, 0, kBlue);
  pic->GetRGBSurface().SetPixel(0, 1, kBlack);
  return pic;
}

// Pixels as letters: r red, b blue, k black, '.' white.
std::string Letters(const fw::Graphics& g) {
  std::string text = "\n";
  for (int y = 0; y < g.Height(); ++y) {
    for (int x = 0; x < g.Width(); ++x) {
      fw::Color c = g.Pixel(x, y);
      text += c == kRed ? 'r' : c == kBlue ? 'b' : c == kBlack ? 'k' : c == kWhite ? '.' : '?';
    }
    text += "\n";
  }
  return text;
}

// Each destination pixel takes the source pixel under its centre (nearest neighbour).
TEST(Picture, ScaledDrawingMapsSourceRectangleOntoDestination) {
  const struct {
    const char* name;
    int x, y, w, h, sx, sy, sw, sh;
    std::vector<std::string> art;
  } cases[] = {
      {"whole picture doubled", 0, 0, 4, 4, 0, 0, 2, 2, {"rrbb", "rrbb", "kk..", "kk.."}},
      {"whole picture into a wide box", 0, 0, 6, 2, 0, 0, 2, 2, {"rrrbbb", "kkk..."}},
      {"one source pixel stretched", 1, 1, 3, 2, 1, 0, 1, 1, {".....", ".bbb.", ".bbb.", "....."}},
      {"shrunk: centres sample the source", 1, 0, 1, 1, 0, 0, 2, 2, {"...", "..."}},
      {"shrunk from a wide source", 0, 0, 1, 2, 0, 0, 2, 2, {"b", "."}},
      {"source beyond the picture draws only what exists",
       0,
       0,
       4,
       4,
       -1,
       -1,
       2,
       2,
       {"....", "....", "..rr", "..rr"}},
      {"destination partly outside", -2, -2, 4, 4, 0, 0, 2, 2, {"..", ".."}},
      {"unscaled at an offset", 1, 1, 2, 2, 0, 0, 2, 2, {"....", ".rb.", ".k..", "...."}},
      {"empty destination", 0, 0, 0, 4, 0, 0, 2, 2, {"..", ".."}},
      {"empty source", 0, 0, 2, 2, 0, 0, 2, -1, {"..", ".."}},
  };
  for (const auto& c : cases) {
    fw::PicturePtr target =
        fw::Picture::New(static_cast<int>(c.art[0].size()), static_cast<int>(c.art.size()));
    target->GetGraphics().DrawPicture(FourColours(), c.x, c.y, c.w, c.h, c.sx, c.sy, c.sw, c.sh);
    EXPECT_EQ(Letters(target->GetGraphics()), Joined(c.art)) << c.name;
  }
  fw::PicturePtr target = fw::Picture::New(20, 20);
  target->GetGraphics().DrawPicture(FourColours(), 0, 0, 20, 20, 0, 0, 2, 2);
  EXPECT_EQ(target->GetGraphics().Pixel(9, 9), kRed);
  EXPECT_EQ(target->GetGraphics().Pixel(10, 9), kBlue);
  EXPECT_EQ(target->GetGraphics().Pixel(9, 10), kBlack);
  EXPECT_EQ(target->GetGraphics().Pixel(10, 10), kWhite);
  // Nil pictures draw nothing.
  target->GetGraphics().DrawPicture(nullptr, 0, 0);
  target->GetGraphics().DrawPicture(nullptr, 0, 0, 5, 5, 0, 0, 1, 1);
}

TEST(Picture, DrawingAPictureIntoItselfReadsTheOldPixels) {
  fw::PicturePtr pic = fw::Picture::New(4, 1);
  pic->GetRGBSurface().SetPixel(0, 0, kRed);
  pic->GetGraphics().DrawPicture(pic, 1, 0);
  EXPECT_EQ(PixelArtText(pic->GetGraphics(), kRed), Joined({"##.."}));
}

TEST(Picture, DrawingOntoATransparentLayerKeepsTheMasksOpacity) {
  QImage layer(3, 1, QImage::Format_ARGB32_Premultiplied);
  layer.fill(0u);
  fw::ImageGraphics g(&layer);
  fw::PicturePtr red = Filled(3, 1, kRed);
  fw::PicturePtr mask = red->Mask();
  mask->GetRGBSurface().SetPixel(1, 0, fw::Color(128, 128, 128));
  mask->GetRGBSurface().SetPixel(2, 0, kWhite);
  g.DrawPicture(red, 0, 0);
  EXPECT_EQ(layer.pixel(0, 0), qRgba(255, 0, 0, 255));
  EXPECT_EQ(qAlpha(layer.pixel(1, 0)), 127);
  EXPECT_EQ(g.Pixel(1, 0), kRed);
  EXPECT_EQ(qAlpha(layer.pixel(2, 0)), 0);
}

TEST(Picture, ImagesConvertWithAndWithoutMasks) {
  QImage image(3, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(10, 20, 30, 255));
  image.setPixel(1, 0, qRgba(200, 0, 0, 0));
  image.setPixel(2, 0, qRgba(0, 0, 0, 128));

  fw::PicturePtr onWhite = fw::PictureFromImage(image);
  ASSERT_TRUE(onWhite);
  EXPECT_FALSE(onWhite->HasMask());
  EXPECT_EQ(onWhite->GetGraphics().Pixel(0, 0), fw::Color(10, 20, 30));
  EXPECT_EQ(onWhite->GetGraphics().Pixel(1, 0), kWhite);
  EXPECT_EQ(onWhite->GetGraphics().Pixel(2, 0),
            fw::Color(Mix(0, 255, 128), Mix(0, 255, 128), Mix(0, 255, 128)));

  fw::PicturePtr masked = fw::PictureFromImage(image, true);
  ASSERT_TRUE(masked && masked->HasMask());
  EXPECT_EQ(masked->GetGraphics().Pixel(0, 0), fw::Color(10, 20, 30));
  EXPECT_EQ(masked->Mask()->GetGraphics().Pixel(0, 0), kBlack);
  EXPECT_EQ(masked->Mask()->GetGraphics().Pixel(1, 0), kWhite);
  EXPECT_EQ(masked->Mask()->GetGraphics().Pixel(2, 0), fw::Color(127, 127, 127));

  QImage composed = fw::PictureWithAlpha(*masked);
  EXPECT_EQ(composed.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(composed.pixel(0, 0), qRgba(10, 20, 30, 255));
  EXPECT_EQ(qAlpha(composed.pixel(1, 0)), 0);
  EXPECT_EQ(qAlpha(composed.pixel(2, 0)), 128);
  EXPECT_EQ(qAlpha(fw::PictureWithAlpha(*onWhite).pixel(1, 0)), 255);

  EXPECT_FALSE(fw::PictureFromImage(QImage()));
}

}  // namespace
