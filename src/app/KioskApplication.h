// The base of the program's application object. It turns the framework's Open event into an
// Open event of its own, raised on itself, which the program's application object handles.
#pragma once

#include "framework/Application.h"

namespace pd {

class KioskApplication : public fw::Application {
 public:
  static const fw::ClassInfo& Class();  // declares the event "Open" (void())
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // Raises this object's own Open event; nothing happens when no handler is bound.
  void Event_Open() final;
};

}  // namespace pd
