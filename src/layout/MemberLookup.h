// Finding a control, timer or panel member of a window by name, as the handlers do: a name
// that is not there raises the framework's nil-object error, which ends the handler where it
// stands (the dispatch guard reports it and the program goes on).
#pragma once

#include <string>

#include "framework/Dispatch.h"
#include "framework/Window.h"

namespace pd {

template <typename T>
T& Member(const fw::Window& owner, const char* name) {
  auto* object = owner.Find<T>(name);
  if (object == nullptr) throw fw::NilObjectException(std::string("no member ") + name);
  return *object;
}

// A member of an embedded panel of `window`.
template <typename T>
T& PanelMember(const fw::Window& window, const char* panel, const char* name) {
  return Member<T>(Member<fw::Window>(window, panel), name);
}

}  // namespace pd
