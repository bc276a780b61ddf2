/*
 * Owns a menu tree: each item keeps its children in unique_ptrs in the order appended. It offers
 * lookups by name and by index.
 */
#include "framework/MenuItem.h"

namespace fw {

MenuItem::~MenuItem() = default;

const ClassInfo& MenuItem::Class() {
  static const ClassInfo info("MenuItem", &Object::Class(), {}, {});
  return info;
}

MenuItem* MenuItem::Append(std::unique_ptr<MenuItem> item) {
  // A nil item is refused with an exception instead of leaving an empty slot in the list.
  if (!item) throw NilObjectException("MenuItem::Append of a nil item");
  children_.push_back(std::move(item));
  return children_.back().get();
}

MenuItem* MenuItem::Child(const String& name) const {
  for (const auto& child : children_) {
    // With duplicate names the first appended child wins.
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

MenuItem* MenuItem::Item(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

}  // namespace fw
