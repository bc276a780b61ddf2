// The framework classes that layout code allocates by class name.
#include <memory>

#include "framework/ClassRegistry.h"
#include "framework/EditField.h"
#include "framework/Timer.h"

namespace fw {

void RegisterFrameworkClasses() {
  static bool done = false;
  if (done) return;
  done = true;  // before registering: Register itself asks for the framework classes
  ClassRegistry::Register("Timer", [] { return std::make_unique<Timer>(); });
  ClassRegistry::Register("EditField", [] { return std::make_unique<EditField>(); });
}

}  // namespace fw
