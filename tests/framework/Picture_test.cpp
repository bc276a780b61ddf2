// Pictures: identity, masks (opaque, clear, partial, rewritten, scaled), drawing one
// picture into another at its size and scaled, and the picture/image conversions.
#include "framework/Picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "framework/ImageGraphics.h"
#include "framework/MaskFromPicture.h"
#include "framework/PictureImpl.h"
#include "framework/PictureOnFirstUse.h"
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

// Laying a drawing onto white in its own buffer gives exactly what the toolkit's painter gives
// drawing it onto a white picture, for every opacity and every colour value it allows.
TEST(Picture, ADrawingLaidOntoWhiteMatchesThePainterExactly) {
  QImage drawing(256, 256, QImage::Format_ARGB32_Premultiplied);
  for (int a = 0; a < 256; ++a) {
    for (int c = 0; c < 256; ++c) {
      // Premultiplied: no channel above the alpha; the three channels differ.
      const int r = c * a / 255, g = (255 - c) * a / 255, b = (c * 7 % 256) * a / 255;
      reinterpret_cast<QRgb*>(drawing.scanLine(c))[a] = qRgba(r, g, b, a);
    }
  }
  QImage expected(drawing.size(), QImage::Format_RGB32);
  expected.fill(Qt::white);
  QPainter(&expected).drawImage(0, 0, drawing);

  const QImage original = drawing.copy();
  fw::PicturePtr pic = fw::PictureOnWhite(drawing);
  ASSERT_TRUE(pic);
  EXPECT_FALSE(pic->HasMask());
  EXPECT_EQ(fw::PictureImage(*pic).format(), QImage::Format_RGB32);
  EXPECT_EQ(fw::PictureImage(*pic), expected);
  EXPECT_EQ(drawing, original) << "the caller's image is not written through";

  EXPECT_FALSE(fw::PictureOnWhite(QImage()));
  EXPECT_FALSE(fw::PictureOnWhite(QImage(2, 2, QImage::Format_RGB32)));
}

// A picture drawn on first use knows its size at once, draws its pixels once, when something
// first needs them, whichever way it is reached, and shows white when the drawing fails.
TEST(Picture, APictureDrawnOnFirstUseDrawsOnceWhenNeeded) {
  QImage red(4, 3, QImage::Format_RGB32);
  red.fill(qRgb(255, 0, 0));
  struct Way {
    const char* what;
    std::function<fw::Color(fw::Picture&)> use;
  };
  const Way ways[] = {
      {"pixels",
       [](fw::Picture& p) { return fw::Color::FromHex(fw::PictureImage(p).pixel(1, 1) & 0xffffff); }},
      {"graphics", [](fw::Picture& p) { return p.GetGraphics().Pixel(1, 1); }},
      {"surface", [](fw::Picture& p) { return p.GetRGBSurface().Pixel(1, 1); }},
      {"drawn into another",
       [](fw::Picture& p) {
         fw::PicturePtr target = fw::Picture::New(4, 3);
         target->GetGraphics().DrawPicture(p.shared_from_this(), 0, 0);
         return target->GetGraphics().Pixel(1, 1);
       }},
      {"composed for the screen",
       [](fw::Picture& p) { return fw::Color::FromHex(fw::PictureWithAlpha(p).pixel(1, 1) & 0xffffff); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    int draws = 0;
    fw::PicturePtr pic = fw::PictureDrawnOnFirstUse(4, 3, [&] { return ++draws, red; });
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->Width(), 4);
    EXPECT_EQ(pic->Height(), 3);
    pic->Mask()->GetRGBSurface().SetPixel(0, 0, kWhite);  // the mask needs no pixels of the picture
    EXPECT_FALSE(fw::PictureIsDrawn(*pic));
    EXPECT_EQ(draws, 0);
    pic->SetMask(nullptr);
    EXPECT_EQ(way.use(*pic), kRed);
    EXPECT_TRUE(fw::PictureIsDrawn(*pic));
    EXPECT_EQ(way.use(*pic), kRed);
    EXPECT_EQ(draws, 1);
  }
  // A drawing of another size or kind leaves the picture white at its own size.
  for (QImage wrong : {QImage(), QImage(5, 3, QImage::Format_RGB32), QImage(4, 3, QImage::Format_ARGB32)}) {
    fw::PicturePtr pic = fw::PictureDrawnOnFirstUse(4, 3, [wrong] { return wrong; });
    EXPECT_EQ(fw::PictureImage(*pic).size(), QSize(4, 3));
    EXPECT_EQ(pic->GetGraphics().Pixel(3, 2), kWhite);
  }
  EXPECT_FALSE(fw::PictureDrawnOnFirstUse(0, 3, [red] { return red; }));
  EXPECT_FALSE(fw::PictureDrawnOnFirstUse(4, 3, nullptr));
}

// A new picture made on first use holds no pixels until something uses it; then it shows,
// and its graphics keeps, exactly what running the drawing at once on a new picture gives,
// whichever way it is first used, and the drawing runs once.
TEST(Picture, ANewPictureMadeOnFirstUseIsAsIfDrawnAtOnce) {
  auto draw = [](fw::Graphics& g) {
    g.ForeColor = kBlack;
    g.FillRect(0, 0, 5, 4);
    g.ForeColor = kRed;
    g.PenWidth = 2;
    g.PenHeight = 2;
    g.DrawRect(1, 1, 3, 2);
  };
  fw::PicturePtr eager = fw::Picture::New(5, 4, 8);
  draw(eager->GetGraphics());
  struct Way {
    const char* what;
    std::function<void(fw::Picture&)> use;
  };
  const Way ways[] = {
      {"pixels", [](fw::Picture& p) { fw::PictureImage(p); }},
      {"graphics", [](fw::Picture& p) { p.GetGraphics(); }},
      {"surface", [](fw::Picture& p) { p.GetRGBSurface(); }},
      {"drawn into another",
       [](fw::Picture& p) { fw::Picture::New(5, 4)->GetGraphics().DrawPicture(p.shared_from_this(), 0, 0); }},
      {"composed for the screen", [](fw::Picture& p) { fw::PictureWithAlpha(p); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    int draws = 0;
    fw::PicturePtr pic = fw::NewPictureDrawnOnFirstUse(5, 4, 8, [&](fw::Graphics& g) {
      ++draws;
      draw(g);
    });
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->Width(), 5);
    EXPECT_EQ(pic->Height(), 4);
    EXPECT_EQ(pic->Depth(), 8);
    EXPECT_FALSE(fw::PictureIsDrawn(*pic));
    EXPECT_EQ(draws, 0);
    way.use(*pic);
    EXPECT_TRUE(fw::PictureIsDrawn(*pic));
    EXPECT_EQ(fw::PictureImage(*pic), fw::PictureImage(*eager));
    const fw::Graphics& g = pic->GetGraphics();
    EXPECT_EQ(g.ForeColor, kRed) << "the drawing state the drawing left";
    EXPECT_EQ(g.PenWidth, 2);
    EXPECT_EQ(g.PenHeight, 2);
    way.use(*pic);
    EXPECT_EQ(draws, 1);
  }
  // Without a drawing it is white, as a new picture; impossible sizes give none.
  fw::PicturePtr plain = fw::NewPictureDrawnOnFirstUse(3, 2);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(fw::PictureIsDrawn(*plain));
  EXPECT_EQ(fw::PictureImage(*plain), fw::PictureImage(*fw::Picture::New(3, 2)));
  EXPECT_EQ(plain->GetGraphics().ForeColor, fw::Picture::New(3, 2)->GetGraphics().ForeColor);
  EXPECT_FALSE(fw::NewPictureDrawnOnFirstUse(0, 2));
  EXPECT_FALSE(fw::NewPictureDrawnOnFirstUse(3, -1, 32, draw));
  EXPECT_FALSE(fw::NewPictureDrawnOnFirstUse(static_cast<int>(fw::Picture::kMaxPixels), 2));
}

// A picture made on first use with a start colour shows, once used, what filling a new picture
// with that colour and then drawing gives, and keeps the drawing's state; one without a
// drawing is that colour alone. Until then it holds no pixels.
TEST(Picture, APictureFilledOnFirstUseIsAsIfFilledAndDrawnAtOnce) {
  const fw::Color kBlue(0, 0, 255);
  struct Case {
    const char* what;
    fw::Color start;
    std::function<void(fw::Graphics&)> draw;
  };
  const Case cases[] = {
      {"black, no drawing (a mask)", kBlack, nullptr},
      {"blue, no drawing", kBlue, nullptr},
      {"white with a black outline (a sheet)", kWhite,
       [](fw::Graphics& g) {
         g.ForeColor = kBlack;
         g.DrawRect(0, 0, 6, 5);
       }},
      {"black with a red stroke", kBlack,
       [](fw::Graphics& g) {
         g.ForeColor = kRed;
         g.PenWidth = 2;
         g.PenHeight = 2;
         g.DrawLine(0, 0, 5, 4);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fw::PicturePtr eager = fw::Picture::New(6, 5, 8);
    eager->GetGraphics().ForeColor = c.start;
    eager->GetGraphics().FillRect(0, 0, 6, 5);
    eager->GetGraphics().ForeColor = fw::Color();
    if (c.draw) c.draw(eager->GetGraphics());
    fw::PicturePtr pic = fw::NewPictureFilledOnFirstUse(6, 5, 8, c.start, c.draw);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->Depth(), 8);
    EXPECT_FALSE(fw::PictureIsDrawn(*pic));
    EXPECT_EQ(fw::PictureImage(*pic), fw::PictureImage(*eager));
    EXPECT_TRUE(fw::PictureIsDrawn(*pic));
    EXPECT_EQ(pic->GetGraphics().ForeColor, eager->GetGraphics().ForeColor);
    EXPECT_EQ(pic->GetGraphics().PenWidth, eager->GetGraphics().PenWidth);
  }
  EXPECT_FALSE(fw::NewPictureFilledOnFirstUse(0, 5, 32, kBlack));
  EXPECT_FALSE(fw::NewPictureFilledOnFirstUse(static_cast<int>(fw::Picture::kMaxPixels), 2, 32, kBlack));
}

// Composing a picture through its mask for the screen gives what drawing it through the mask
// onto a transparent image gives, for every mask grey and a mask of the picture's size or
// another (scaled onto the picture).
TEST(Picture, ComposingThroughTheMaskMatchesDrawingOntoTransparent) {
  for (int maskSide : {256, 100}) {
    SCOPED_TRACE(maskSide);
    fw::PicturePtr pic = fw::Picture::New(256, 3);
    for (int x = 0; x < 256; ++x) {
      for (int y = 0; y < 3; ++y)
        pic->GetRGBSurface().SetPixel(x, y, fw::Color(x, 255 - x, (x * 37 + y * 91) % 256));
    }
    fw::PicturePtr mask = fw::Picture::New(maskSide, 3);
    for (int x = 0; x < maskSide; ++x) {
      for (int y = 0; y < 3; ++y)
        mask->GetRGBSurface().SetPixel(x, y, fw::Color(x % 256, (x + y * 50) % 256, 255 - x % 256));
    }
    pic->SetMask(mask);
    QImage expected(256, 3, QImage::Format_ARGB32_Premultiplied);
    expected.fill(0u);
    fw::ImageGraphics(&expected).DrawImage(fw::PictureImage(*pic), fw::PictureImage(*mask), 0, 0, 256, 3, 0,
                                           0, 256, 3);
    EXPECT_EQ(fw::PictureWithAlpha(*pic), expected);
  }
}

// The composed image is made again only after the pixels or the mask changed, whichever way
// they were written; until then the same image is handed out.
TEST(Picture, TheComposedImageFollowsEveryWriteToThePictureOrItsMask) {
  struct Write {
    const char* how;
    std::function<void(fw::Picture& pic, fw::Picture& mask)> write;
    QRgb expected;  // at (1, 1) afterwards
  };
  const Write writes[] = {
      {"nothing", [](fw::Picture&, fw::Picture&) {}, 0xff0000ffu},
      {"a pixel of the picture", [](fw::Picture& p, fw::Picture&) { p.GetRGBSurface().SetPixel(1, 1, fw::Color(0, 255, 0)); },
       0xff00ff00u},
      {"the picture's graphics",
       [](fw::Picture& p, fw::Picture&) {
         p.GetGraphics().ForeColor = fw::Color(255, 0, 0);
         p.GetGraphics().FillRect(0, 0, 4, 4);
       },
       0xffff0000u},
      {"the picture's image", [](fw::Picture& p, fw::Picture&) { fw::PictureImage(p).fill(0xff000000u); }, 0xff000000u},
      {"a pixel of the mask", [](fw::Picture&, fw::Picture& m) { m.GetRGBSurface().SetPixel(1, 1, fw::Color(255, 255, 255)); },
       0u},
      {"the mask's image", [](fw::Picture&, fw::Picture& m) { fw::PictureImage(m).fill(0xffffffffu); }, 0u},
  };
  for (const Write& w : writes) {
    SCOPED_TRACE(w.how);
    fw::PicturePtr pic = Filled(4, 4, fw::Color(0, 0, 255));
    fw::PicturePtr mask = fw::Picture::New(4, 4);
    mask->GetGraphics().ForeColor = fw::Color(0, 0, 0);
    mask->GetGraphics().FillRect(0, 0, 4, 4);
    pic->SetMask(mask);
    const QImage first = fw::PictureWithAlpha(*pic);
    EXPECT_EQ(fw::PictureWithAlpha(*pic).cacheKey(), first.cacheKey()) << "composed once";
    w.write(*pic, *mask);
    const QImage after = fw::PictureWithAlpha(*pic);
    EXPECT_EQ(after.pixel(1, 1), w.expected);
    EXPECT_EQ(after.cacheKey() == first.cacheKey(), std::string(w.how) == "nothing");
  }
}

// A mask drawn from another picture on first use is the mask drawing that picture into a black
// mask gives, for sources of the same, a smaller and a larger size, a masked source and a
// picture that already has a mask; until the mask is needed neither picture is drawn.
TEST(Picture, AMaskFromAPictureMatchesDrawingItIntoABlackMask) {
  auto striped = [](int w, int h) {
    return fw::PictureDrawnOnFirstUse(w, h, [w, h] {
      QImage image(w, h, QImage::Format_RGB32);
      image.fill(qRgb(255, 255, 255));
      for (int y = 0; y < h; ++y) image.setPixel(1, y, qRgb(100, 100, 100));
      return image;
    });
  };
  struct Case {
    const char* what;
    int sourceW, sourceH;
    bool targetHasMask, sourceHasMask;
  };
  const Case cases[] = {{"same size", 4, 3, false, false},
                        {"smaller source", 2, 2, false, false},
                        {"larger source", 6, 5, false, false},
                        {"target already masked", 4, 3, true, false},
                        {"masked source", 4, 3, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fw::PicturePtr source = striped(c.sourceW, c.sourceH);
    if (c.sourceHasMask) source->Mask()->GetRGBSurface().SetPixel(1, 1, kWhite);
    fw::PicturePtr target = Filled(4, 3, kRed), twin = Filled(4, 3, kRed);
    if (c.targetHasMask) {
      target->Mask()->GetRGBSurface().SetPixel(3, 2, kBlue);
      twin->Mask()->GetRGBSurface().SetPixel(3, 2, kBlue);
    }
    fw::MaskFromPicture(target, source);
    ASSERT_TRUE(target->HasMask());
    EXPECT_EQ(fw::PictureIsDrawn(*source), c.targetHasMask) << "drawn only when the mask is needed";
    twin->Mask()->GetGraphics().DrawPicture(source, 0, 0);
    EXPECT_EQ(fw::PictureImage(*target->Mask(false)), fw::PictureImage(*twin->Mask(false)));
  }
  fw::PicturePtr pic = Filled(2, 2, kRed);
  fw::MaskFromPicture(pic, nullptr);
  fw::MaskFromPicture(nullptr, pic);
  EXPECT_FALSE(pic->HasMask());
}

}  // namespace
