/*
 * Finds the push button that Return, Enter or Escape presses, and pushes it. The search makes two
 * passes over the window's objects. The first looks at buttons directly in the window; the second
 * searches each shown and enabled panel recursively. So a button in the window itself wins over
 * any button inside a panel.
 */
#include "framework/DefaultButtons.h"

#include "framework/ContainerControl.h"
#include "framework/PushButton.h"

namespace fw {

PushButton* FindKeyButton(const Window& window, const String& key) {
  bool isReturn = key == "\r" || key == "\x03";
  bool isEscape = key == "\x1b";
  if (!isReturn && !isEscape) return nullptr;
  for (Object* o : window.Objects()) {
    auto* button = dynamic_cast<PushButton*>(o);
    if (button == nullptr || !button->IsShown() || !button->IsEnabled()) continue;
    if (isReturn ? button->Default() : button->Cancel()) return button;
  }
  for (Object* o : window.Objects()) {
    auto* panel = dynamic_cast<ContainerControl*>(o);
    if (panel == nullptr || !panel->IsShown() || !panel->IsEnabled()) continue;
    if (PushButton* button = FindKeyButton(*panel, key)) return button;
  }
  return nullptr;
}

bool PressKeyButton(Window& window, const String& key) {
  PushButton* button = FindKeyButton(window, key);
  if (button == nullptr) return false;
  button->Push();
  return true;
}

}  // namespace fw
