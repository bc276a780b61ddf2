// One object of a window's layout table, as readable typed data: where it sits in the
// creation order, its class, container, page and rectangle, its creation picture, the items
// of its designer property record and the events its window binds. Layout code encodes the
// row into a designer property record (RecordBuilder) and builds the object from it.
#pragma once

#include <vector>

#include "framework/Types.h"

namespace pd {

// One record item: a property of the object's class by name, and its value.
struct LayoutItem {
  fw::String property;
  fw::PropertyValue value;
};

struct LayoutRow {
  int pos = 0;           // place in the window's creation order, from 1
  fw::String name;       // the name it is registered and found under
  fw::String className;  // the class it is allocated as (ClassRegistry)
  fw::String parent;     // InitialParent: "" on the window, "mainPanel" on a page, or a control
  int page = 0;          // TabPanelIndex: activity page + 1; 0 on no page
  int left = 0, top = 0, width = 0, height = 0;  // window coordinates (unused for timers)
  fw::String picture;                            // creation picture (catalogue name), "" for none
  std::vector<LayoutItem> items;                 // record items beyond the class's common defaults
  std::vector<fw::String> events;                // bound events, in binding order
};

}  // namespace pd
