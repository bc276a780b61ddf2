// The framework classes that layout code allocates by class name.
#include <memory>

#include "framework/ChasingArrows.h"
#include "framework/ClassRegistry.h"
#include "framework/GroupBox.h"
#include "framework/Listbox.h"
#include "framework/LittleArrows.h"
#include "framework/PopupArrow.h"
#include "framework/PopupMenu.h"
#include "framework/ProgressBar.h"
#include "framework/Separator.h"
#include "framework/Timer.h"

namespace fw {

void RegisterFrameworkClasses() {
  static bool done = false;
  if (done) return;
  done = true;  // before registering: Register itself asks for the framework classes
  ClassRegistry::Register("Timer", [] { return std::make_unique<Timer>(); });
  ClassRegistry::Register("Listbox", [] { return std::make_unique<Listbox>(); });
  ClassRegistry::Register("PopupMenu", [] { return std::make_unique<PopupMenu>(); });
  ClassRegistry::Register("PopupArrow", [] { return std::make_unique<PopupArrow>(); });
  ClassRegistry::Register("LittleArrows", [] { return std::make_unique<LittleArrows>(); });
  ClassRegistry::Register("ProgressBar", [] { return std::make_unique<ProgressBar>(); });
  ClassRegistry::Register("GroupBox", [] { return std::make_unique<GroupBox>(); });
  ClassRegistry::Register("Separator", [] { return std::make_unique<Separator>(); });
  ClassRegistry::Register("ChasingArrows", [] { return std::make_unique<ChasingArrows>(); });
}

}  // namespace fw
