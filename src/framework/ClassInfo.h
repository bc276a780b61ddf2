// Run-time description of a framework class: its name, its property list (the keys of
// designer property records) and the events an instance can bind a handler to.
#pragma once

#include <functional>
#include <typeindex>
#include <vector>

#include "framework/Types.h"

namespace fw {

class Object;

// One entry of a class's property list. The key of a property is its index in the list
// of its class (base classes first). Entries without a setter are listed only so that the
// keys after them keep their numbers; a record never writes them.
struct PropertyInfo {
  String name;
  PropertyType type = PropertyType::Integer;
  std::function<void(Object&, const PropertyValue&)> set;
};

// One event a class raises, with the handler signature it is raised with.
struct EventInfo {
  String name;
  std::type_index signature;
};

class ClassInfo {
 public:
  // A class named `name` deriving from `base` (nullptr for a root). Its property list is
  // the base's followed by `ownProperties`; likewise its events.
  ClassInfo(String name, const ClassInfo* base, std::vector<PropertyInfo> ownProperties,
            std::vector<EventInfo> ownEvents);

  const String& Name() const { return name_; }
  const ClassInfo* Base() const { return base_; }
  bool IsA(const ClassInfo& other) const;

  int PropertyCount() const { return static_cast<int>(properties_.size()); }
  const PropertyInfo* Property(int key) const;
  // The key of the property with this name; where a class repeats a base property's name,
  // its own (the later) one. -1 when the class has no such property.
  int KeyOf(const String& propertyName) const;

  const EventInfo* Event(const String& name) const;
  const std::vector<EventInfo>& Events() const { return events_; }

 private:
  String name_;
  const ClassInfo* base_;
  std::vector<PropertyInfo> properties_;
  std::vector<EventInfo> events_;
};

// Shorthand for declaring an event with its handler signature: Ev<bool(int, int)>("MouseDown").
template <class Signature>
EventInfo Ev(String name) {
  return EventInfo{std::move(name), std::type_index(typeid(Signature))};
}

// A property that records never write but that holds its key's place.
inline PropertyInfo Unwritten(String name, PropertyType type = PropertyType::Integer) {
  return PropertyInfo{std::move(name), type, nullptr};
}

// A property with a typed setter on a concrete class T.
template <class T, class V>
PropertyInfo Prop(String name, void (T::*setter)(V)) {
  using Plain = std::remove_cvref_t<V>;
  PropertyType type;
  if constexpr (std::is_same_v<Plain, String>) {
    type = PropertyType::String;
  } else if constexpr (std::is_same_v<Plain, bool>) {
    type = PropertyType::Boolean;
  } else if constexpr (std::is_same_v<Plain, Color>) {
    type = PropertyType::Color;
  } else {
    static_assert(std::is_integral_v<Plain>, "records hold strings, integers, booleans and colours");
    type = PropertyType::Integer;
  }
  return PropertyInfo{std::move(name), type, [setter](Object& o, const PropertyValue& v) {
                        auto& self = dynamic_cast<T&>(o);
                        if constexpr (std::is_same_v<Plain, String> || std::is_same_v<Plain, bool> ||
                                      std::is_same_v<Plain, Color>) {
                          (self.*setter)(std::get<Plain>(v));
                        } else {
                          (self.*setter)(static_cast<Plain>(std::get<int32_t>(v)));
                        }
                      }};
}

}  // namespace fw
