// Designer property records: the design-time settings of one window or placed object as a
// byte string, applied right after the object is created.
//
// A record is a run of items back to back, with no header, no count and no terminator.
// An item is a 2-byte big-endian key followed by its value. The key is the index of a
// property in the class's property list (ClassInfo, base classes first); the value's
// layout follows that property's declared type:
//   string   4-byte big-endian UTF-8 byte count N, then N bytes (N = 0: empty string)
//   integer  4 bytes, big-endian two's complement
//   boolean  1 byte, 0 false, otherwise true (writers write 1)
//   colour   3 bytes: red, green, blue
// The same key means different properties in different classes, and an empty string and
// the integer 0 have the same bytes, so a record can only be read with its class.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/ClassInfo.h"
#include "framework/Types.h"

namespace fw {

class Object;

// The bytes of a record (and of any other raw byte string of the framework).
using Bytes = std::vector<uint8_t>;

// A record that does not fit its class: a key the class does not have, a key of a property
// that records never write, a value cut short, or a value of another type. The program's
// own records always fit, so this reports a programming error in layout data.
class RecordError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// One item of a record: the key and the value of the property it sets.
using RecordItem = std::pair<int, PropertyValue>;

class DesignerRecord {
 public:
  // Reads the items of `record` in record order. Throws RecordError when the record does
  // not fit `cls`.
  static std::vector<RecordItem> Decode(const ClassInfo& cls, const Bytes& record);

  // Writes `items` in the given order. Throws RecordError when a key is not a writable
  // property of `cls`, a value has another type than its property, or a key repeats.
  static Bytes Encode(const ClassInfo& cls, const std::vector<RecordItem>& items);

  // Applies `record` to `object`: sets each item's property in record order, raising no
  // events while it does. The whole record is read first, so a record that does not fit
  // the object's class throws RecordError and changes nothing.
  static void Apply(Object& object, const Bytes& record);
};

}  // namespace fw
