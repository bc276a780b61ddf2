/*
 * Places the objects of an embedded panel. Add allocates the object by class name through
 * fw::ClassRegistry, encodes the given items into a designer record for that class, registers the
 * object in the panel under its name, then applies the record to it. AddTimer and AddControl build
 * their standard item lists and pass them to Add, so all three share one order of steps. An
 * unknown class or a bad item throws before the panel holds anything new.
 */
#include "layout/PanelMembers.h"

#include <stdexcept>

#include "framework/ClassRegistry.h"
#include "framework/RecordBuilder.h"
#include "layout/LayoutValues.h"

namespace pd {

fw::Object& PanelMembers::Add(fw::Window& panel, const fw::String& name, const fw::String& className,
                              const std::vector<LayoutItem>& items) {
  std::unique_ptr<fw::Object> object = fw::ClassRegistry::New(className);
  if (object == nullptr) throw std::logic_error("panel member " + name + ": no class " + className);
  fw::RecordBuilder record(object->GetClass());
  for (const auto& item : items) record.Item(item.property, item.value);
  const fw::Bytes bytes = record.Bytes();  // a bad item fails before anything is registered
  // The reference is taken before the move, because `object` is empty once the panel owns it.
  fw::Object& placed = *object;
  panel.AddControl(name, std::move(object));
  fw::DesignerRecord::Apply(placed, bytes);
  return placed;
}

fw::Object& PanelMembers::AddTimer(fw::Window& panel, const fw::String& name, int mode, int period) {
  using namespace layout;
  return Add(panel, name, "Timer", {Int("Mode", mode), Int("Period", period)});
}

fw::Object& PanelMembers::AddControl(fw::Window& panel, const fw::String& name, const fw::String& className,
                                     int left, int top, int width, int height,
                                     const std::vector<LayoutItem>& items) {
  using namespace layout;
  // The record starts with these standard items in this order. The caller's items are appended
  // after them: AddControl(p, "ok", "Button", 10, 20, 80, 24, {Str("Caption", "OK")}) gives Name,
  // Index, Visible, Left, Top, Width, Height, Enabled, Caption.
  std::vector<LayoutItem> all = {
      Str("Name", name.c_str()), Int("Index", fw::kNoIndex), Bool("Visible", true), Int("Left", left),
      Int("Top", top),           Int("Width", width),        Int("Height", height), Bool("Enabled", true)};
  all.insert(all.end(), items.begin(), items.end());
  return Add(panel, name, className, all);
}

}  // namespace pd
