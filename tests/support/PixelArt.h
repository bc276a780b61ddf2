// Pictures as text, so pixel tests can state the expected pixels as a small drawing:
// one string per row, '#' for the ink colour, '.' for white, '?' for anything else.
#pragma once

#include <string>
#include <vector>

#include "framework/Graphics.h"

namespace testing_support {

std::vector<std::string> PixelArt(const fw::Graphics& g, fw::Color ink = fw::Color(0, 0, 0));
// The same rows joined by newlines, for readable failure messages.
std::string PixelArtText(const fw::Graphics& g, fw::Color ink = fw::Color(0, 0, 0));
std::string Joined(const std::vector<std::string>& rows);

}  // namespace testing_support
