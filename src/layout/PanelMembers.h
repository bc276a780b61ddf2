// Places the controls and timers of an embedded panel, the way a window's layout code places
// its own objects: allocate by class name, register under the name, then apply the designer
// property record made from the given items. Panels use it in their CreateControls.
#pragma once

#include <vector>

#include "framework/Window.h"
#include "layout/LayoutRow.h"

namespace pd {

class PanelMembers {
 public:
  // Adds an object of `className` to `panel` as `name` and applies `items` (property name and
  // value, in record order) as its record. Throws std::logic_error for an unknown class and
  // fw::RecordError for an item the class does not have. Returns the new object.
  static fw::Object& Add(fw::Window& panel, const fw::String& name, const fw::String& className,
                         const std::vector<LayoutItem>& items);

  // A timer of the panel, off or running as `mode` says, with its period in milliseconds.
  static fw::Object& AddTimer(fw::Window& panel, const fw::String& name, int mode, int period);

  // A control of the panel at (left, top, width, height) in the panel's coordinates, visible and
  // enabled, then `items`.
  static fw::Object& AddControl(fw::Window& panel, const fw::String& name, const fw::String& className,
                                int left, int top, int width, int height,
                                const std::vector<LayoutItem>& items = {});
};

}  // namespace pd
