/*
 * Converts designer records between bytes and key-value items, and applies them to objects. Decode
 * walks the bytes with a Reader that bounds each read, and it looks up each key's property to
 * learn the layout of its value. Encode checks each item against the class before writing that
 * same layout. Apply decodes the whole record before setting anything. Every failure throws
 * RecordError, naming the class and, where known, the property.
 */
#include "framework/DesignerRecord.h"

#include <set>
#include <string>

#include "framework/Object.h"

namespace fw {
namespace {

const char* TypeName(PropertyType t) {
  switch (t) {
    case PropertyType::String:
      return "a string";
    case PropertyType::Integer:
      return "an integer";
    case PropertyType::Boolean:
      return "a boolean";
    case PropertyType::Color:
      return "a colour";
  }
  return "unknown";
}

std::string Hex(int key) {
  static const char digits[] = "0123456789abcdef";
  std::string s = "0x";
  // The key always gets four hex digits: key 45 gives "0x002d".
  for (int shift = 12; shift >= 0; shift -= 4) s += digits[(key >> shift) & 0xf];
  return s;
}

// The property a key names, checked to be one that records may set.
const PropertyInfo& WritableProperty(const ClassInfo& cls, int key) {
  const PropertyInfo* p = cls.Property(key);
  if (p == nullptr) throw RecordError(cls.Name() + " has no property with key " + Hex(key));
  // A property without a setter still holds a key, but it is never decoded or encoded.
  if (!p->set) {
    throw RecordError(cls.Name() + "." + p->name + " (key " + Hex(key) + ") is never written by records");
  }
  return *p;
}

bool HasType(const PropertyValue& v, PropertyType t) {
  switch (t) {
    case PropertyType::String:
      return std::holds_alternative<String>(v);
    case PropertyType::Integer:
      return std::holds_alternative<int32_t>(v);
    case PropertyType::Boolean:
      return std::holds_alternative<bool>(v);
    case PropertyType::Color:
      return std::holds_alternative<Color>(v);
  }
  return false;
}

void PutU32(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

// Reads values from a record, reporting a value cut short by the record's end.
class Reader {
 public:
  Reader(const ClassInfo& cls, const Bytes& b) : cls_(cls), b_(b) {}
  bool AtEnd() const { return p_ == b_.size(); }
  size_t Offset() const { return p_; }

  const uint8_t* Take(size_t n, const char* what) {
    // p_ never exceeds the size, so the subtraction cannot wrap. Comparing the remaining bytes,
    // rather than p_ + n, also avoids overflow when n comes from a huge length field.
    if (b_.size() - p_ < n) {
      throw RecordError(cls_.Name() + " record ends inside " + what + " at byte " + std::to_string(p_) +
                        " (" + std::to_string(n) + " bytes needed, " + std::to_string(b_.size() - p_) +
                        " left)");
    }
    const uint8_t* at = b_.data() + p_;
    p_ += n;
    return at;
  }
  uint32_t U32(const char* what) {
    const uint8_t* q = Take(4, what);
    return (uint32_t(q[0]) << 24) | (uint32_t(q[1]) << 16) | (uint32_t(q[2]) << 8) | uint32_t(q[3]);
  }

 private:
  const ClassInfo& cls_;
  const Bytes& b_;
  size_t p_ = 0;
};

}  // namespace

std::vector<RecordItem> DesignerRecord::Decode(const ClassInfo& cls, const Bytes& record) {
  std::vector<RecordItem> items;
  Reader in(cls, record);
  while (!in.AtEnd()) {
    const uint8_t* k = in.Take(2, "a key");
    // Keys are big-endian: the bytes 0x00 0x2d give key 45.
    int key = (k[0] << 8) | k[1];
    const PropertyInfo& p = WritableProperty(cls, key);
    switch (p.type) {
      case PropertyType::String: {
        // The length is read before its text, and Take checks it against the bytes left, so a
        // length past the end throws instead of reading beyond the record.
        uint32_t n = in.U32("a string length");
        const uint8_t* text = in.Take(n, "a string");
        items.emplace_back(key, String(reinterpret_cast<const char*>(text), n));
        break;
      }
      case PropertyType::Integer:
        // Two's complement: the conversion to int32_t is modular since C++20.
        items.emplace_back(key, static_cast<int32_t>(in.U32("an integer")));
        break;
      case PropertyType::Boolean:
        items.emplace_back(key, *in.Take(1, "a boolean") != 0);
        break;
      case PropertyType::Color: {
        const uint8_t* c = in.Take(3, "a colour");
        items.emplace_back(key, Color(c[0], c[1], c[2]));
        break;
      }
    }
  }
  return items;
}

Bytes DesignerRecord::Encode(const ClassInfo& cls, const std::vector<RecordItem>& items) {
  Bytes out;
  std::set<int> seen;
  for (const auto& [key, value] : items) {
    // Keys are written as two bytes, so a key outside 0..0xffff could not be read back.
    if (key < 0 || key > 0xffff) throw RecordError("key " + std::to_string(key) + " does not fit 2 bytes");
    const PropertyInfo& p = WritableProperty(cls, key);
    if (!HasType(value, p.type)) {
      throw RecordError(cls.Name() + "." + p.name + " is " + TypeName(p.type) + " property");
    }
    // std::set::insert answers false for a key already seen in this call.
    if (!seen.insert(key).second) throw RecordError(cls.Name() + "." + p.name + " is written twice");
    out.push_back(static_cast<uint8_t>(key >> 8));
    out.push_back(static_cast<uint8_t>(key));
    // HasType has already matched the value to its property, so the branch taken here writes the
    // layout that Decode expects for that key.
    if (const auto* s = std::get_if<String>(&value)) {
      if (s->size() > UINT32_MAX) throw RecordError(cls.Name() + "." + p.name + " text is too long");
      PutU32(out, static_cast<uint32_t>(s->size()));
      out.insert(out.end(), s->begin(), s->end());
    } else if (const auto* i = std::get_if<int32_t>(&value)) {
      // Casting to uint32_t keeps the two's complement bits, so -1 is written as ff ff ff ff.
      PutU32(out, static_cast<uint32_t>(*i));
    } else if (const auto* b = std::get_if<bool>(&value)) {
      out.push_back(*b ? 1 : 0);
    } else {
      // After the three checks above, only Color remains.
      const Color& c = std::get<Color>(value);
      out.insert(out.end(), {c.r, c.g, c.b});
    }
  }
  return out;
}

void DesignerRecord::Apply(Object& object, const Bytes& record) {
  const ClassInfo& cls = object.GetClass();
  // Property(key) is non-null in the loop below, because Decode has already rejected unknown keys.
  std::vector<RecordItem> items = Decode(cls, record);
  // quiet lives until the end of the function, so every setter below runs under it.
  Object::EventSuppressor quiet(object);
  for (const auto& [key, value] : items) cls.Property(key)->set(object, value);
}

}  // namespace fw
