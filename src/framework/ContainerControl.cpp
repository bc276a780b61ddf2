/*
 * Turns a window into an embedded panel: the window is built in embedded mode and an ItemPlacement
 * mirrors the panel's visibility, position, size, container, page and enabled state for the host.
 * Each setter that touches the placement writes its field and then calls StateChanged.
 */
#include "framework/ContainerControl.h"

#include <QWidget>

#include "framework/ToolTipText.h"

namespace fw {

ContainerControl::ContainerControl() : Window(Embedded{}) {
  // Visible starts true, and the placement gets the content widget and the current geometry before
  // any property record arrives.
  visible_ = true;
  place_.widget = ContentWidget();
  PlacementChanged();
}

ContainerControl::~ContainerControl() = default;

const ClassInfo& ContainerControl::Class() {
  // The own list follows the Window list; the Unwritten entries hold their keys so LockLeft and
  // the rest keep their numbers, and this Enabled and TabPanelIndex win over any same-named base
  // entries in KeyOf.
  static const ClassInfo info("ContainerControl", &Window::Class(),
                              {
                                  Prop("InitialParent", &ContainerControl::SetInitialParent),
                                  Prop("TabPanelIndex", &ContainerControl::SetTabPanelIndex),
                                  Unwritten("_container31"),
                                  Unwritten("_container32"),
                                  Unwritten("_container33"),
                                  Prop("LockLeft", &ContainerControl::SetLockLeft),
                                  Prop("LockTop", &ContainerControl::SetLockTop),
                                  Prop("LockRight", &ContainerControl::SetLockRight),
                                  Prop("LockBottom", &ContainerControl::SetLockBottom),
                                  Prop("Enabled", &ContainerControl::SetEnabled),
                                  Prop("AutoDeactivate", &ContainerControl::SetAutoDeactivate),
                                  Prop("AcceptFocus", &ContainerControl::SetAcceptFocus),
                                  Prop("AcceptTabs", &ContainerControl::SetAcceptTabs),
                                  Prop("UseFocusRing", &ContainerControl::SetUseFocusRing),
                                  Prop("HelpTag", &ContainerControl::SetHelpTag),
                                  Unwritten("_container3e"),
                                  Prop("EraseBackground", &ContainerControl::SetEraseBackground),
                              },
                              {});
  return info;
}

void ContainerControl::SetInitialParent(const String& name) {
  place_.container = name;
  place_.StateChanged();
}

void ContainerControl::SetTabPanelIndex(int index) {
  place_.page = index;
  place_.StateChanged();
}

void ContainerControl::SetEnabled(bool v) {
  place_.enabled = v;
  place_.StateChanged();
}

void ContainerControl::SetHelpTag(const String& tag) {
  helpTag_ = tag;
  // The tooltip goes on the content widget, with the tag as ToolTipText renders it.
  ContentWidget()->setToolTip(ToolTipText(tag));
}

// Overrides Window's hook: Visible, Left, Top, Width and Height are copied together and
// StateChanged runs once for all five.
void ContainerControl::PlacementChanged() {
  place_.visible = Visible();
  place_.left = left_;
  place_.top = top_;
  place_.width = Width();
  place_.height = Height();
  place_.StateChanged();
}

}  // namespace fw
