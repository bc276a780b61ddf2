// The root of every control: its name, control-array index and page, its window, and the
// Open and Close events. Designer keys 00 to 0d.
#pragma once

#include "framework/Object.h"

namespace fw {

class Window;

class Control : public Object {
 public:
  Control();
  ~Control() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  const String& Name() const { return name_; }
  void SetName(const String& name);
  // The index in a control array; kNoIndex (INT32_MIN) for a control that is not in one.
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  // The page of the enclosing page panel plus 1; 0 when the control is on no page.
  int TabPanelIndex() const { return tabPanelIndex_; }
  void SetTabPanelIndex(int index);

  // The window (or panel) the control was added to; nullptr before.
  fw::Window* Window() const { return window_; }
  void SetOwnerWindow(Object* window) override;

  // The pointer position in the control's coordinates.
  virtual int MouseX() const { return 0; }
  virtual int MouseY() const { return 0; }

  // The control's own events; the defaults raise the bound handlers.
  virtual void Event_Open() { RaiseEvent<void>("Open"); }
  virtual void Event_Close() { RaiseEvent<void>("Close"); }

 protected:
  // Called after the name, the page or the window changed.
  virtual void PlacementPropertyChanged() {}

 private:
  String name_;
  int index_ = INT32_MIN;
  int tabPanelIndex_ = 0;
  fw::Window* window_ = nullptr;
};

}  // namespace fw
