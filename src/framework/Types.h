// Basic value types of the framework: text, colours and property values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace fw {

// Text is UTF-8 in a std::string. Helpers that count characters (Len, Mid, InStr)
// count Unicode code points, as the program's text functions always did.
using String = std::string;

// A 24-bit RGB colour.
struct Color {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;

  constexpr Color() = default;
  constexpr Color(int red, int green, int blue)
      : r(static_cast<uint8_t>(red)), g(static_cast<uint8_t>(green)), b(static_cast<uint8_t>(blue)) {}
  // 0xRRGGBB, as colours are written in layout tables.
  static constexpr Color FromHex(uint32_t rrggbb) {
    return Color((rrggbb >> 16) & 0xff, (rrggbb >> 8) & 0xff, rrggbb & 0xff);
  }
  constexpr uint32_t Hex() const { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color RGB(int r, int g, int b) { return Color(r, g, b); }

// The value of one designer property: the four types a record can hold.
enum class PropertyType { String, Integer, Boolean, Color };
using PropertyValue = std::variant<String, int32_t, bool, Color>;

}  // namespace fw
