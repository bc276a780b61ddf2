#include "framework/ClassInfo.h"

namespace fw {

ClassInfo::ClassInfo(String name, const ClassInfo* base, std::vector<PropertyInfo> ownProperties,
                     std::vector<EventInfo> ownEvents)
    : name_(std::move(name)), base_(base) {
  if (base_ != nullptr) {
    properties_ = base_->properties_;
    events_ = base_->events_;
  }
  for (auto& p : ownProperties) properties_.push_back(std::move(p));
  for (auto& e : ownEvents) events_.push_back(std::move(e));
}

bool ClassInfo::IsA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c != nullptr; c = c->base_) {
    if (c == &other) return true;
  }
  return false;
}

const PropertyInfo* ClassInfo::Property(int key) const {
  if (key < 0 || key >= PropertyCount()) return nullptr;
  return &properties_[static_cast<size_t>(key)];
}

int ClassInfo::KeyOf(const String& propertyName) const {
  // From the end: a class's own property hides a base property of the same name (a page
  // panel's own Enabled at 20 over the control's Enabled at 17).
  for (size_t i = properties_.size(); i-- > 0;) {
    if (properties_[i].name == propertyName) return static_cast<int>(i);
  }
  return -1;
}

const EventInfo* ClassInfo::Event(const String& name) const {
  for (const auto& e : events_) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

}  // namespace fw
