#include "app/PDSliderClass.h"

#include "app/App.h"
#include "framework/ClassRegistry.h"

namespace pd {

const fw::ClassInfo& PDSliderClass::Class() {
  // No properties of its own; its ValueChanged is the slider's, raised after the move.
  static const fw::ClassInfo info("PDSliderClass", &fw::Slider::Class(), {}, {});
  return info;
}

void PDSliderClass::Register() {
  // Both start-up and the main window's class registration ask for it.
  if (fw::ClassRegistry::IsRegistered("PDSliderClass")) return;
  fw::ClassRegistry::Register("PDSliderClass", [] { return std::make_unique<PDSliderClass>(); });
}

void PDSliderClass::Event_ValueChanged() {
  if (App* app = App::Instance()) app->MoveCursorOverlayToMouse();
  fw::Slider::Event_ValueChanged();
}

}  // namespace pd
