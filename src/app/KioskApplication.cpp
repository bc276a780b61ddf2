/*
 * Declares the class's own Open event and raises it when the framework opens the application.
 */
#include "app/KioskApplication.h"

namespace pd {

const fw::ClassInfo& KioskApplication::Class() {
  static const fw::ClassInfo info("KioskApplication", &fw::Application::Class(), {},
                                  {fw::Ev<void()>("Open")});
  return info;
}

void KioskApplication::Event_Open() {
  RaiseEvent<void>("Open");
}

}  // namespace pd
