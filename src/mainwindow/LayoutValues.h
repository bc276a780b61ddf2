// Typed makers for the record items of layout rows, so that a row reads like its table:
//   .items = {Str("Text", "In"), Int("TextAlign", 1), Rgb("TextColor", 0xFF0000)}
// Each maker fixes the value's type; a bare literal could land in the wrong alternative of
// fw::PropertyValue (a string literal converting to bool, say).
#pragma once

#include <cstdint>

#include "mainwindow/LayoutRow.h"

namespace pd::layout {

inline LayoutItem Str(const char* property, const char* value) {
  return {property, fw::String(value)};
}
inline LayoutItem Int(const char* property, int32_t value) {
  return {property, value};
}
inline LayoutItem Bool(const char* property, bool value) {
  return {property, value};
}
inline LayoutItem Rgb(const char* property, uint32_t rrggbb) {
  return {property, fw::Color::FromHex(rrggbb)};
}

}  // namespace pd::layout
