/*
 * Turns a Graphics surface into text, one character per pixel and one string per row, and joins
 * the rows with newlines for failure messages; PixelArtText is PixelArt followed by Joined.
 */
#include "support/PixelArt.h"

namespace testing_support {

std::vector<std::string> PixelArt(const fw::Graphics& g, fw::Color ink) {
  std::vector<std::string> rows;
  for (int y = 0; y < g.Height(); ++y) {
    std::string row;
    for (int x = 0; x < g.Width(); ++x) {
      fw::Color c = g.Pixel(x, y);
      // Ink is checked before white, so with white ink every white pixel reads '#'.
      row += c == ink ? '#' : c == fw::Color(255, 255, 255) ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

std::string Joined(const std::vector<std::string>& rows) {
  std::string text = "\n";
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

std::string PixelArtText(const fw::Graphics& g, fw::Color ink) {
  return Joined(PixelArt(g, ink));
}

}  // namespace testing_support
