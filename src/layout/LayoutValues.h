// What layout tables write with: the typed record-item makers (LayoutRow.h) and PageRow, the
// row of an object on one of the main panel's pages.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "layout/LayoutRow.h"

namespace pd::layout {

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
