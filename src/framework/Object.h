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
  // Reference arguments are named explicitly: RaiseEvent<void, Graphics&>("Paint", g).
  template <class R, class... Args>
  R RaiseEvent(const String& event, Args... args) {
    if (eventsSuppressed_ > 0) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        return R{};
      }
    }
    auto it = handlers_.find(event);
    if (it == handlers_.end()) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        return R{};
      }
    }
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

  // While an EventSuppressor for this object lives, RaiseEvent raises nothing. Applying a
  // designer property record uses it: setting design-time values raises no events.
  class EventSuppressor {
   public:
    explicit EventSuppressor(Object& o) : o_(o) { ++o_.eventsSuppressed_; }
    ~EventSuppressor() { --o_.eventsSuppressed_; }
    EventSuppressor(const EventSuppressor&) = delete;
    EventSuppressor& operator=(const EventSuppressor&) = delete;

   private:
    Object& o_;
  };
  bool EventsSuppressed() const { return eventsSuppressed_ > 0; }

  // Called when a window or panel registers this object (AddControl). Objects that keep a
  // link to their window (controls, timers) override it.
  virtual void SetOwnerWindow(Object* /*window*/) {}

 protected:
  // Called after a handler is installed (controls update their mouse transparency).
  virtual void HandlersChanged() {}

  // Runs one of the object's own event methods (an Event_* that a subclass may override with
  // program code) the way RaiseEvent runs a bound handler: through the dispatch guard, and not
  // at all while events are suppressed.
  template <class F>
  void RunEventMethod(F&& method) {
    if (eventsSuppressed_ == 0) Dispatch::Guard(std::forward<F>(method));
  }

 private:
  void CheckEvent(const String& event, std::type_index signature) const;
  std::map<String, std::any> handlers_;
  int eventsSuppressed_ = 0;
};

// Binds an event of `obj` to a method of `receiver`; the signature comes from the method.
// This is how a window binds its handlers: BindEvent(*ctl, "MouseDown", this, &W::ctl_MouseDown).
template <class W, class R, class... A>
void BindEvent(Object& obj, const String& event, W* receiver, R (W::*method)(A...)) {
  obj.InstallEventHandler<R(A...)>(event, std::function<R(A...)>([receiver, method](A... a) -> R {
                                     return (receiver->*method)(std::forward<A>(a)...);
                                   }));
}

}  // namespace fw
