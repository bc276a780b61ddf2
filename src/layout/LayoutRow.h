// One object of a window's layout table, as readable typed data: where it sits in the
// creation order, its class, container, page and rectangle, its creation picture, the items
// of its designer property record and the events its window binds. Layout code encodes the
// row into a designer property record (RecordBuilder) and builds the object from it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/Types.h"

namespace pd {

class LayoutItem;

// The typed makers of record items, the only way to make one, so that a row reads like its
// table and each value has the type its maker names:
//   .items = {Str("Text", "In"), Int("TextAlign", 1), Rgb("TextColor", 0xFF0000)}
// (A bare {"Name", value} pair does not compile: a literal could land in the wrong alternative
// of fw::PropertyValue, a string literal converting to bool, say.)
namespace layout {
inline LayoutItem Str(const char* property, fw::String value);
inline LayoutItem Int(const char* property, int32_t value);
inline LayoutItem Bool(const char* property, bool value);
inline LayoutItem Rgb(const char* property, uint32_t rrggbb);
inline LayoutItem Col(const char* property, fw::Color color);
}  // namespace layout

// One record item: a property of the object's class by name, and its value.
class LayoutItem {
 public:
  fw::String property;
  fw::PropertyValue value;

 private:
  LayoutItem(const char* name, fw::PropertyValue typed) : property(name), value(std::move(typed)) {}

  friend LayoutItem layout::Str(const char*, fw::String);
  friend LayoutItem layout::Int(const char*, int32_t);
  friend LayoutItem layout::Bool(const char*, bool);
  friend LayoutItem layout::Rgb(const char*, uint32_t);
  friend LayoutItem layout::Col(const char*, fw::Color);
};

namespace layout {
inline LayoutItem Str(const char* property, fw::String value) {
  return {property, std::move(value)};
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
inline LayoutItem Col(const char* property, fw::Color color) {
  return {property, color};
}
}  // namespace layout

struct LayoutRow {
  int pos = 0;           // place in the window's creation order, from 1
  fw::String name;       // the name it is registered and found under
  fw::String className;  // the class it is allocated as (ClassRegistry)
  fw::String parent;     // InitialParent: "" on the window, "mainPanel" on a page, or a control
  int page = 0;          // TabPanelIndex: activity page + 1 (TabIndexOf); 0 on no page
  int left = 0, top = 0, width = 0, height = 0;  // window coordinates (unused for timers)
  fw::String picture;                            // creation picture (catalogue name), "" for none
  std::vector<LayoutItem> items;                 // record items beyond the class's common defaults
  std::vector<fw::String> events;                // bound events, in binding order
};

}  // namespace pd
