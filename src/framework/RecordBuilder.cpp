/*
 * Each typed setter wraps its value in a PropertyValue and hands it to Item, which resolves the
 * name to a key, rejects unknown or repeated properties and test-encodes the single item before
 * keeping it. Bytes then encodes all kept items together, in the order they were given.
 */
#include "framework/RecordBuilder.h"

namespace fw {

RecordBuilder& RecordBuilder::Str(const String& property, const String& value) {
  return Item(property, PropertyValue(value));
}

RecordBuilder& RecordBuilder::Int(const String& property, int32_t value) {
  return Item(property, PropertyValue(value));
}

RecordBuilder& RecordBuilder::Bool(const String& property, bool value) {
  return Item(property, PropertyValue(value));
}

RecordBuilder& RecordBuilder::Col(const String& property, Color value) {
  return Item(property, PropertyValue(value));
}

RecordBuilder& RecordBuilder::Item(const String& property, const PropertyValue& value) {
  int key = cls_.KeyOf(property);
  if (key < 0) throw RecordError(cls_.Name() + " has no property " + property);
  for (const auto& item : items_) {
    // Keys, not names, are compared, so the same property given twice under one name is caught by
    // a linear scan of the items so far.
    if (item.first == key) throw RecordError(cls_.Name() + "." + property + " is written twice");
  }
  DesignerRecord::Encode(cls_, {{key, value}});  // checks that records write it, with this type
  // Stored only after the lone encode has passed, so Items and Bytes never see a rejected item.
  items_.emplace_back(key, value);
  return *this;
}

fw::Bytes RecordBuilder::Bytes() const {
  return DesignerRecord::Encode(cls_, items_);
}

}  // namespace fw
