/*
 * Describes the base control class: its designer property list, keys 00 to 0d, and its Open and
 * Close events. The name, page and window setters notify subclasses through
 * PlacementPropertyChanged; the index setter does not.
 */
#include "framework/Control.h"

#include "framework/Window.h"

namespace fw {

Control::Control() = default;
Control::~Control() = default;

const ClassInfo& Control::Class() {
  // Only Name, Index and TabPanelIndex can be written by a record; the Unwritten entries keep the
  // later keys in place for subclasses that extend this list.
  static const ClassInfo info("Control", &Object::Class(),
                              {
                                  Prop("Name", &Control::SetName),
                                  Prop("Index", &Control::SetIndex),
                                  Prop("TabPanelIndex", &Control::SetTabPanelIndex),
                                  Unwritten("PanelIndex"),
                                  Unwritten("MouseX"),
                                  Unwritten("MouseY"),
                                  Unwritten("Window"),
                                  Unwritten("Handle"),
                                  Unwritten("_internal08"),
                                  Unwritten("_internal09"),
                                  Unwritten("_internal0a"),
                                  Unwritten("_internal0b"),
                                  Unwritten("_internal0c"),
                                  Unwritten("_internal0d"),
                              },
                              {Ev<void()>("Open"), Ev<void()>("Close")});
  return info;
}

void Control::SetName(const String& name) {
  name_ = name;
  PlacementPropertyChanged();
}

void Control::SetTabPanelIndex(int index) {
  tabPanelIndex_ = index;
  PlacementPropertyChanged();
}

void Control::SetOwnerWindow(Object* window) {
  // An object that is not a Window leaves the control with no window, a nullptr.
  window_ = dynamic_cast<fw::Window*>(window);
  PlacementPropertyChanged();
}

}  // namespace fw
