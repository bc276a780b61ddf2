// Allocation of framework objects by class name, as window construction does it: the layout
// code names each object's class and asks the registry for a new instance.
//
// Classes register a factory once, by an explicit call (a static library drops registration
// objects that nothing references, so there is no self-registration):
//   ClassRegistry::Register("Canvas", [] { return std::make_unique<Canvas>(); });
// The framework's own classes are registered by RegisterFrameworkClasses(), which the registry
// runs itself before its first lookup; program classes register from the program's start-up.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/Types.h"

namespace fw {

class Object;

// A class name registered twice, or registered with no factory: a programming error.
class RegistrationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ClassRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Object>()>;

  // Registers the factory for `className`. Throws RegistrationError when the name is
  // already taken or the factory is empty.
  static void Register(const String& className, Factory factory);

  // A new object of the class registered under `className`; nullptr for an unknown name.
  static std::unique_ptr<Object> New(const String& className);

  static bool IsRegistered(const String& className);
  // The registered class names, sorted.
  static std::vector<String> ClassNames();
};

// Registers every framework class that windows place by name (Timer, Canvas, StaticText, ...).
// Each framework class adds its line here. Runs once; later calls do nothing.
void RegisterFrameworkClasses();

}  // namespace fw
