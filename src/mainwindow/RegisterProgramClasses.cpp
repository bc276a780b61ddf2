#include "mainwindow/RegisterProgramClasses.h"

#include <memory>

#include "framework/ClassRegistry.h"
#include "mainwindow/PlacedPreferences.h"

namespace pd {

void RegisterProgramClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  fw::ClassRegistry::Register("PDPreferences", [] { return std::make_unique<PlacedPreferences>(); });
}

}  // namespace pd
