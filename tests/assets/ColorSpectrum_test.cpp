// The colour picker's spectrum, as the art store loads it: every pixel is the colour its
// formula gives (hue across, white at the top through the pure hue in the middle row to black at
// the bottom, a grey strip at the right), so a click at a known point picks a known colour.
#include <gtest/gtest.h>

#include "assets/Pictures.h"
#include "support/InstalledStoreFixture.h"

namespace {

class ColorSpectrumTest : public testing_support::ArtFolderTest {};

constexpr int kWidth = 488;
constexpr int kHeight = 237;
constexpr int kGreyStrip = 24;

fw::Color Expected(int x, int y) {
  const int hueWidth = kWidth - kGreyStrip;
  if (x >= hueWidth) {
    const int g = 255 * (kHeight - 1 - y) / (kHeight - 1);
    return fw::Color(g, g, g);
  }
  const int t = x * 1536 / hueWidth, sector = t / 256, k = t % 256;
  const int pure[6][3] = {{255, k, 0},       {255 - k, 255, 0}, {0, 255, k},
                          {0, 255 - k, 255}, {k, 0, 255},       {255, 0, 255 - k}};
  const int* c = pure[sector];
  const int mid = kHeight / 2;
  int out[3];
  for (int i = 0; i < 3; ++i) {
    out[i] = y <= mid ? 255 - (255 - c[i]) * y / mid : c[i] * (kHeight - 1 - y) / (kHeight - 1 - mid);
  }
  return fw::Color(out[0], out[1], out[2]);
}

TEST_F(ColorSpectrumTest, EveryPixelIsTheFormulasColour) {
  fw::PicturePtr spectrum = pd::colorspectrum();
  ASSERT_NE(spectrum, nullptr);
  ASSERT_EQ(spectrum->Width(), kWidth);
  ASSERT_EQ(spectrum->Height(), kHeight);
  int differing = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) differing += spectrum->GetRGBSurface().Pixel(x, y) != Expected(x, y);
  }
  EXPECT_EQ(differing, 0);
}

// Points the picker tests click: red at the left of the middle row, white at the top, black at
// the bottom, and the grey strip.
TEST_F(ColorSpectrumTest, PickerTestPointsHaveTheirColours) {
  EXPECT_EQ(Expected(0, 118), fw::Color(255, 0, 0));
  EXPECT_EQ(Expected(100, 0), fw::Color(255, 255, 255));
  EXPECT_EQ(Expected(100, 236), fw::Color(0, 0, 0));
  EXPECT_EQ(Expected(480, 118), fw::Color(127, 127, 127));
}

}  // namespace
