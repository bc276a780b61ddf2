// The implicit single instance of a window or panel class, reached through an accessor:
//   backgroundWindow& TheBackgroundWindow() { return fw::SingleInstance<backgroundWindow>::Get(); }
// Get makes and constructs the instance on first use (it shows when its Visible is on), and a
// new one after the current one was closed; the closed one is released on the next turn of
// the event loop, so the handler that closed it can finish.
#pragma once

#include <memory>

#include "framework/OwnedWindows.h"

namespace fw {

template <class T>
class SingleInstance {
 public:
  static T& Get() {
    std::unique_ptr<T>& slot = Slot();
    if (slot != nullptr && slot->IsClosed()) ReleaseLater(std::move(slot));
    if (slot == nullptr) {
      slot = std::make_unique<T>();
      slot->Construct();
    }
    return *slot;
  }
  // The live instance, or nullptr when none exists or it was closed (makes none).
  static T* Current() {
    T* t = Slot().get();
    return t != nullptr && !t->IsClosed() ? t : nullptr;
  }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    static const bool registered = (AtRelease([] { Slot().reset(); }), true);
    (void)registered;
    return slot;
  }
};

}  // namespace fw
