// The framework classes that layout code allocates by class name.
#include <memory>

#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/ChasingArrows.h"
#include "framework/CheckBox.h"
#include "framework/ClassRegistry.h"
#include "framework/EditField.h"
#include "framework/GroupBox.h"
#include "framework/HTTPSocket.h"
#include "framework/Listbox.h"
#include "framework/LittleArrows.h"
#include "framework/Oval.h"
#include "framework/PagePanel.h"
#include "framework/PopupArrow.h"
#include "framework/PopupMenu.h"
#include "framework/ProgressBar.h"
#include "framework/PushButton.h"
#include "framework/Rectangle.h"
#include "framework/RoundRectangle.h"
#include "framework/Separator.h"
#include "framework/Slider.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"

namespace fw {

// Fills the ClassRegistry with one factory per name. Layout code later allocates an object by
// passing one of these strings, so each string is the lookup key for its class.
void RegisterFrameworkClasses() {
  // The function-local flag turns every call after the first into an immediate return, including
  // the nested call that Register makes while this one is still running.
  static bool done = false;
  if (done) return;
  done = true;  // before registering: Register itself asks for the framework classes
  // Each factory captures nothing and builds a new default-constructed object on every call, so
  // each allocation made from a layout gets its own instance, owned by the returned unique_ptr.
  ClassRegistry::Register("Timer", [] { return std::make_unique<Timer>(); });
  ClassRegistry::Register("Canvas", [] { return std::make_unique<Canvas>(); });
  ClassRegistry::Register("StaticText", [] { return std::make_unique<StaticText>(); });
  ClassRegistry::Register("PagePanel", [] { return std::make_unique<PagePanel>(); });
  ClassRegistry::Register("Rectangle", [] { return std::make_unique<Rectangle>(); });
  ClassRegistry::Register("Oval", [] { return std::make_unique<Oval>(); });
  ClassRegistry::Register("RoundRectangle", [] { return std::make_unique<RoundRectangle>(); });
  ClassRegistry::Register("CheckBox", [] { return std::make_unique<CheckBox>(); });
  ClassRegistry::Register("Slider", [] { return std::make_unique<Slider>(); });
  ClassRegistry::Register("BevelButton", [] { return std::make_unique<BevelButton>(); });
  ClassRegistry::Register("PushButton", [] { return std::make_unique<PushButton>(); });
  ClassRegistry::Register("Listbox", [] { return std::make_unique<Listbox>(); });
  ClassRegistry::Register("PopupMenu", [] { return std::make_unique<PopupMenu>(); });
  ClassRegistry::Register("PopupArrow", [] { return std::make_unique<PopupArrow>(); });
  ClassRegistry::Register("LittleArrows", [] { return std::make_unique<LittleArrows>(); });
  ClassRegistry::Register("ProgressBar", [] { return std::make_unique<ProgressBar>(); });
  ClassRegistry::Register("GroupBox", [] { return std::make_unique<GroupBox>(); });
  ClassRegistry::Register("Separator", [] { return std::make_unique<Separator>(); });
  ClassRegistry::Register("ChasingArrows", [] { return std::make_unique<ChasingArrows>(); });
  ClassRegistry::Register("EditField", [] { return std::make_unique<EditField>(); });
  ClassRegistry::Register("HTTPSocket", [] { return std::make_unique<HTTPSocket>(); });
}

}  // namespace fw
