/*
 * Ties a framework control to its Qt widget. SetWidget takes ownership of the widget, installs a
 * ControlInput event filter on it and leaves it hidden; from then on the placement object place_
 * decides its position and visibility. Each property setter writes into place_ and then calls
 * GeometryChanged or StateChanged, so the placement is applied again. Whether mouse events pass
 * through the widget is worked out again whenever the help tag or the bound handlers change. The
 * widget-bound setters may run before a widget exists, and then they only store the value.
 */
#include "framework/RectControl.h"

#include <QCursor>
#include <QWidget>

#include "framework/ControlInput.h"
#include "framework/CursorImpl.h"
#include "framework/ToolTipText.h"
#include "framework/Window.h"

namespace fw {

RectControl::RectControl() = default;

RectControl::~RectControl() {
  StopInput();  // a dying control raises no events; the widget goes with widget_
  // Members are destroyed in reverse order, so place_ outlives widget_; nulling the pointer first
  // keeps the placement from pointing at a widget that is being deleted.
  place_.widget = nullptr;
}

// Built once on the first call and shared by every later call; the parent's ClassInfo carries the
// inherited properties. Unwritten entries name properties that have no setter here.
const ClassInfo& RectControl::Class() {
  static const ClassInfo info("RectControl", &Control::Class(),
                              {
                                  Prop("HelpTag", &RectControl::SetHelpTag),
                                  Unwritten("BalloonHelp", PropertyType::String),
                                  Unwritten("DisabledBalloonHelp", PropertyType::String),
                                  Unwritten("MouseCursor"),
                                  Prop("Visible", &RectControl::SetVisible),
                                  Prop("Left", &RectControl::SetLeft),
                                  Prop("Top", &RectControl::SetTop),
                                  Prop("Width", &RectControl::SetWidth),
                                  Prop("Height", &RectControl::SetHeight),
                                  Prop("Enabled", &RectControl::SetEnabled),
                                  Unwritten("Active", PropertyType::Boolean),
                                  Prop("AutoDeactivate", &RectControl::SetAutoDeactivate),
                                  Prop("LockLeft", &RectControl::SetLockLeft),
                                  Prop("LockTop", &RectControl::SetLockTop),
                                  Prop("LockRight", &RectControl::SetLockRight),
                                  Prop("LockBottom", &RectControl::SetLockBottom),
                                  Unwritten("Parent"),
                                  Prop("InitialParent", &RectControl::SetInitialParent),
                              },
                              {
                                  Ev<bool(int, int)>("MouseDown"),
                                  Ev<void(int, int)>("MouseUp"),
                                  Ev<void(int, int)>("MouseDrag"),
                                  Ev<void(int, int)>("MouseMove"),
                                  Ev<void()>("MouseEnter"),
                                  Ev<void()>("MouseExit"),
                                  Ev<bool(const String&)>("KeyDown"),
                                  Ev<void()>("GotFocus"),
                                  Ev<void()>("LostFocus"),
                              });
  return info;
}

// The order matters: place_.widget must be set before UpdateMouseTransparency, which does nothing
// without it. The last step places the widget from whatever geometry the setters have stored so
// far.
void RectControl::SetWidget(QWidget* widget) {
  widget_.reset(widget);
  place_.widget = widget;
  input_ = std::make_unique<ControlInput>(*this);
  widget->installEventFilter(input_.get());
  // Without tracking, Qt sends move events only while a button is held, and MouseMove would never
  // fire.
  widget->setMouseTracking(true);
  // A click on a control never reaches the window under it, whatever the control does.
  widget->setAttribute(Qt::WA_NoMousePropagation);
  // Kept hidden until the placement decides it should show.
  widget->hide();
  UpdateMouseTransparency();
  place_.GeometryChanged();
}

void RectControl::StopInput() {
  input_.reset();
}

void RectControl::SetHelpTag(const String& tag) {
  helpTag_ = tag;
  if (place_.widget != nullptr) place_.widget->setToolTip(ToolTipText(tag));
  UpdateMouseTransparency();
}

void RectControl::SetMouseCursor(const MouseCursorPtr& cursor) {
  cursor_ = cursor;
  if (place_.widget == nullptr) return;
  if (cursor == nullptr) {
    place_.widget->unsetCursor();
  } else {
    place_.widget->setCursor(ToQCursor(cursor));
  }
}

void RectControl::SetVisible(bool v) {
  place_.visible = v;
  place_.StateChanged();
}

void RectControl::SetLeft(int v) {
  place_.left = v;
  place_.GeometryChanged();
}

void RectControl::SetTop(int v) {
  place_.top = v;
  place_.GeometryChanged();
}

void RectControl::SetWidth(int v) {
  place_.width = v;
  place_.GeometryChanged();
}

void RectControl::SetHeight(int v) {
  place_.height = v;
  place_.GeometryChanged();
}

void RectControl::SetEnabled(bool v) {
  place_.enabled = v;
  place_.StateChanged();
}

void RectControl::SetInitialParent(const String& name) {
  place_.container = name;
  place_.StateChanged();
}

void RectControl::SetFocus() {
  if (place_.widget != nullptr) place_.widget->setFocus(Qt::OtherFocusReason);
}

bool RectControl::HasFocus() const {
  return place_.widget != nullptr && place_.widget->hasFocus();
}

int RectControl::MouseX() const {
  return place_.widget != nullptr ? place_.widget->mapFromGlobal(QCursor::pos()).x() : 0;
}

int RectControl::MouseY() const {
  return place_.widget != nullptr ? place_.widget->mapFromGlobal(QCursor::pos()).y() : 0;
}

// Any handler among these names keeps the widget taking the mouse, including MouseWheel and
// DoubleClick, which this class does not declare itself.
bool RectControl::HandlesMouse() const {
  for (const char* e : {"MouseDown", "MouseUp", "MouseDrag", "MouseMove", "MouseEnter", "MouseExit",
                        "MouseWheel", "DoubleClick"}) {
    if (HasEventHandler(e)) return true;
  }
  return false;
}

void RectControl::HandlersChanged() {
  UpdateMouseTransparency();
}

// For example, a control that only draws, with no mouse handler and an empty help tag, gets
// through = true and its clicks reach what lies below. A help tag keeps it opaque, because a
// widget that is transparent to the mouse gets no hover and so shows no tooltip.
void RectControl::UpdateMouseTransparency() {
  if (place_.widget == nullptr) return;
  bool through = PassesUnhandledMouse() && !HandlesMouse() && helpTag_.empty();
  place_.widget->setAttribute(Qt::WA_TransparentForMouseEvents, through);
}

void RectControl::PlacementPropertyChanged() {
  // Page and name live on Control; copying them here lets the placement find the control's panel
  // page and container.
  place_.page = TabPanelIndex();
  place_.name = Name();
  place_.StateChanged();
}

}  // namespace fw
