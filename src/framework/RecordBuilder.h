// Builds a designer property record from readable items, as layout tables write them:
//   RecordBuilder(StaticText::Class()).Str("Name", "clockDisplayText").Int("Index", kNoIndex)
//       .Int("TabPanelIndex", 0).Bool("Visible", true).Col("TextColor", Color::FromHex(0xFF7E00))
//       .Bytes()
// Each property is looked up by name in the class's property list to find its key. A name
// the class does not have, a property records never write, a value of another type than
// the property's or a property given twice throws RecordError at once: a typo in a layout
// row fails loudly the first time the row is built.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "framework/ClassInfo.h"
#include "framework/DesignerRecord.h"

namespace fw {

// `Index` of an object that is not an element of a control array (the bytes 80 00 00 00).
inline constexpr int32_t kNoIndex = std::numeric_limits<int32_t>::min();

class RecordBuilder {
 public:
  // A record for an object of `cls`; the class may be described only by its ClassInfo.
  explicit RecordBuilder(const ClassInfo& cls) : cls_(cls) {}

  RecordBuilder& Str(const String& property, const String& value);
  RecordBuilder& Int(const String& property, int32_t value);
  RecordBuilder& Bool(const String& property, bool value);
  RecordBuilder& Col(const String& property, Color value);
  RecordBuilder& Item(const String& property, const PropertyValue& value);

  // The items so far, as keys and values, in the order they were given.
  const std::vector<RecordItem>& Items() const { return items_; }
  // The record's bytes.
  fw::Bytes Bytes() const;

 private:
  const ClassInfo& cls_;
  std::vector<RecordItem> items_;
};

}  // namespace fw
