// A control with a rectangle on its window: position, size, visibility, enabled state,
// container, help tag, cursor, and the mouse, key and focus events. Designer keys 0e to 1f.
//
// Mouse events: "MouseDown" bool(x, y) — true captures the following "MouseDrag" events and
// the "MouseUp", which then arrive even outside the control; false means neither follows.
// "MouseMove" (no button held), "MouseEnter" and "MouseExit" (also while disabled; presses
// are not delivered while disabled). x and y are relative to the control. "KeyDown"
// bool(key) gets a one-character string (see KeyTranslation.h); true discards the key.
#pragma once

#include <memory>

#include "framework/Control.h"
#include "framework/MouseCursor.h"
#include "framework/PlacedItem.h"

namespace fw {

class ControlInput;

class RectControl : public Control, public Placeable {
 public:
  RectControl();
  ~RectControl() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  const String& HelpTag() const { return helpTag_; }
  void SetHelpTag(const String& tag);
  MouseCursorPtr GetMouseCursor() const { return cursor_; }
  void SetMouseCursor(const MouseCursorPtr& cursor);
  bool Visible() const { return place_.visible; }
  void SetVisible(bool v);
  int Left() const { return place_.left; }
  void SetLeft(int v);
  int Top() const { return place_.top; }
  void SetTop(int v);
  int Width() const { return place_.width; }
  void SetWidth(int v);
  int Height() const { return place_.height; }
  void SetHeight(int v);
  bool Enabled() const { return place_.enabled; }
  void SetEnabled(bool v);
  bool AutoDeactivate() const { return autoDeactivate_; }
  void SetAutoDeactivate(bool v) { autoDeactivate_ = v; }
  bool LockLeft() const { return lockLeft_; }
  void SetLockLeft(bool v) { lockLeft_ = v; }
  bool LockTop() const { return lockTop_; }
  void SetLockTop(bool v) { lockTop_ = v; }
  bool LockRight() const { return lockRight_; }
  void SetLockRight(bool v) { lockRight_ = v; }
  bool LockBottom() const { return lockBottom_; }
  void SetLockBottom(bool v) { lockBottom_ = v; }
  // The name of the control this one sits in; empty when it sits on the window itself.
  const String& InitialParent() const { return place_.container; }
  void SetInitialParent(const String& name);

  // Whether the control really shows and takes clicks: its own setting and its containers'.
  bool IsShown() const { return place_.EffectiveVisible(); }
  bool IsEnabled() const { return place_.EffectiveEnabled(); }

  void SetFocus();
  bool HasFocus() const;
  int MouseX() const override;
  int MouseY() const override;

  // Mouse and key events; the defaults raise the bound handlers.
  virtual bool Event_MouseDown(int x, int y) { return RaiseEvent<bool>("MouseDown", x, y); }
  virtual void Event_MouseDrag(int x, int y) { RaiseEvent<void>("MouseDrag", x, y); }
  virtual void Event_MouseUp(int x, int y) { RaiseEvent<void>("MouseUp", x, y); }
  virtual void Event_MouseMove(int x, int y) { RaiseEvent<void>("MouseMove", x, y); }
  virtual void Event_MouseEnter() { RaiseEvent<void>("MouseEnter"); }
  virtual void Event_MouseExit() { RaiseEvent<void>("MouseExit"); }
  virtual bool Event_KeyDown(const String& key) { return RaiseEvent<bool, const String&>("KeyDown", key); }
  virtual void Event_GotFocus() { RaiseEvent<void>("GotFocus"); }
  virtual void Event_LostFocus() { RaiseEvent<void>("LostFocus"); }

  ItemPlacement& GetPlacement() override { return place_; }
  // Framework: from now on the widget's input raises no events (the control or its window is
  // being destroyed).
  void StopInput();

 protected:
  // Subclasses give the control its widget once, in their constructor.
  void SetWidget(QWidget* widget);
  QWidget* Widget() const { return place_.widget; }
  // True for controls that only draw (canvases, texts, shapes, page panels): with no mouse
  // event bound and no help tag they let the mouse through to what lies below them.
  virtual bool PassesUnhandledMouse() const { return false; }
  // True when some mouse event has a handler (a class that overrides the Event_Mouse*
  // methods answers true).
  virtual bool HandlesMouse() const;
  void HandlersChanged() override;
  void PlacementPropertyChanged() override;
  void UpdateMouseTransparency();

 private:
  ItemPlacement place_{*this};
  std::unique_ptr<ControlInput> input_;
  // The widget place_.widget shows. Declared after input_, so it goes before the event filter
  // that watches it (and after the destructor has stopped input).
  std::unique_ptr<QWidget> widget_;
  String helpTag_;
  MouseCursorPtr cursor_;
  bool autoDeactivate_ = true;
  bool lockLeft_ = false;
  bool lockTop_ = false;
  bool lockRight_ = false;
  bool lockBottom_ = false;
};

}  // namespace fw
