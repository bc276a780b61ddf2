// Typed makers for the record items of layout rows, so that a row reads like its table:
//   .items = {Str("Text", "In"), Int("TextAlign", 1), Rgb("TextColor", 0xFF0000)}
// Each maker fixes the value's type; a bare literal could land in the wrong alternative of
// fw::PropertyValue (a string literal converting to bool, say).
// PageRow makes the row of an object on one of the main panel's pages.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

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

// An object on page `page` (TabPanelIndex) of the main panel, or inside `parent` on that page.
inline LayoutRow PageRow(int page, int pos, const char* name, const char* className, int left, int top,
                         int width, int height, std::vector<LayoutItem> items, std::vector<fw::String> events,
                         const char* picture = "", const char* parent = "mainPanel") {
  return {.pos = pos,
          .name = name,
          .className = className,
          .parent = parent,
          .page = page,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .picture = picture,
          .items = std::move(items),
          .events = std::move(events)};
}

}  // namespace pd::layout
