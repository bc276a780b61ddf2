// The root of every framework object that has a class description, designer properties
// and events bound by name.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <stdexcept>

#include "framework/ClassInfo.h"
#include "framework/Dispatch.h"

namespace fw {

// Thrown when code binds a handler to an event its class does not have, or with another
// signature. This is a programming error found at construction, not at run time.
class BindingError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Object {
 public:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  static const ClassInfo& Class();
  virtual const ClassInfo& GetClass() const { return Class(); }

  // Sets the property with this key of the object's class (see DesignerRecord).
  void SetPropertyByKey(int key, const PropertyValue& value);

  // Binds `handler` to the event `event`. The class must raise that event with exactly
  // this signature; an object holds at most one handler per event.
  template <class Signature>
  void InstallEventHandler(const String& event, std::function<Signature> handler) {
    CheckEvent(event, std::type_index(typeid(Signature)));
    handlers_[event] = std::move(handler);
    HandlersChanged();
  }
  bool HasEventHandler(const String& event) const { return handlers_.count(event) != 0; }
  // The names of the bound events, sorted.
  std::vector<String> BoundEvents() const;

  // Raises an event: calls the bound handler, if any, through the dispatch guard.
  // Returns the handler's answer, or R{} when nothing is bound or the handler threw.
  template <class R, class... Args>
  R RaiseEvent(const String& event, Args... args) {
    auto it = handlers_.find(event);
    if (it == handlers_.end()) return R{};
    auto* fn = std::any_cast<std::function<R(Args...)>>(&it->second);
    if (fn == nullptr) throw BindingError("event " + event + " raised with another signature");
    auto copy = *fn;  // the handler may rebind itself
    if constexpr (std::is_void_v<R>) {
      Dispatch::Guard([&] { copy(args...); });
    } else {
      R result{};
      Dispatch::Guard([&] { result = copy(args...); });
      return result;
    }
  }

 protected:
  // Called after a handler is installed (controls update their mouse transparency).
  virtual void HandlersChanged() {}

 private:
  void CheckEvent(const String& event, std::type_index signature) const;
  std::map<String, std::any> handlers_;
};

}  // namespace fw
