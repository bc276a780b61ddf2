/*
 * Implements the non-template parts of Object. It covers setting a property through the class's
 * key table, listing bound events, and checking an event binding against the class description.
 */
#include "framework/Object.h"

namespace fw {

const ClassInfo& Object::Class() {
  static const ClassInfo info("Object", nullptr, {}, {});
  return info;
}

void Object::SetPropertyByKey(int key, const PropertyValue& value) {
  const PropertyInfo* p = GetClass().Property(key);
  // A key the class lacks, or a property with no setter, is ignored silently.
  if (p == nullptr || !p->set) return;  // records of the program always fit their class
  p->set(*this, value);
}

std::vector<String> Object::BoundEvents() const {
  std::vector<String> names;
  // The names come out sorted because handlers_ is a std::map.
  for (const auto& [name, handler] : handlers_) names.push_back(name);
  return names;
}

void Object::CheckEvent(const String& event, std::type_index signature) const {
  const EventInfo* e = GetClass().Event(event);
  if (e == nullptr) throw BindingError(GetClass().Name() + " has no event " + event);
  // A known event bound with another signature is still refused, with a message naming class and
  // event.
  if (e->signature != signature) {
    throw BindingError(GetClass().Name() + "." + event + " is raised with another signature");
  }
}

}  // namespace fw
