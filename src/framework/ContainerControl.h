// An embedded panel: a window of its own (its own controls, reached by name, laid out in the
// panel's coordinates, its own Construct steps) placed on a host window or on a page of the
// host's page panel, with Left and Top in the host's coordinates. When the host adds it
// (AddControl) it takes its own window record (Layout); its controls are created when it first
// shows or is reached by name, and they and the panel open then, or with the host's other
// objects if the host has not opened yet.
// Designer keys: the Window list (00 Visible, 01 Left, 02 Top, 03 Width, 04 Height ...), then
// 2f to 3f; a panel class's own properties from 40.
#pragma once

#include "framework/PlacedItem.h"
#include "framework/Window.h"

namespace fw {

class ContainerControl : public Window, public Placeable {
 public:
  ContainerControl();
  ~ContainerControl() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  const String& InitialParent() const { return place_.container; }
  void SetInitialParent(const String& name);
  int TabPanelIndex() const { return place_.page; }
  void SetTabPanelIndex(int index);
  bool Enabled() const { return place_.enabled; }
  void SetEnabled(bool v);
  bool LockLeft() const { return lockLeft_; }
  void SetLockLeft(bool v) { lockLeft_ = v; }
  bool LockTop() const { return lockTop_; }
  void SetLockTop(bool v) { lockTop_ = v; }
  bool LockRight() const { return lockRight_; }
  void SetLockRight(bool v) { lockRight_ = v; }
  bool LockBottom() const { return lockBottom_; }
  void SetLockBottom(bool v) { lockBottom_ = v; }
  bool AutoDeactivate() const { return autoDeactivate_; }
  void SetAutoDeactivate(bool v) { autoDeactivate_ = v; }
  bool AcceptFocus() const { return acceptFocus_; }
  void SetAcceptFocus(bool v) { acceptFocus_ = v; }
  bool AcceptTabs() const { return acceptTabs_; }
  void SetAcceptTabs(bool v) { acceptTabs_ = v; }
  bool UseFocusRing() const { return useFocusRing_; }
  void SetUseFocusRing(bool v) { useFocusRing_ = v; }
  const String& HelpTag() const { return helpTag_; }
  void SetHelpTag(const String& tag);
  bool EraseBackground() const { return eraseBackground_; }
  void SetEraseBackground(bool v) { eraseBackground_ = v; }

  // Whether the panel really shows and takes clicks (its own settings and its containers').
  bool IsShown() const { return place_.EffectiveVisible(); }
  bool IsEnabled() const { return place_.EffectiveEnabled(); }

  ItemPlacement& GetPlacement() override { return place_; }

 protected:
  void PlacementChanged() override;

 private:
  ItemPlacement place_{*this};
  bool lockLeft_ = false;
  bool lockTop_ = false;
  bool lockRight_ = false;
  bool lockBottom_ = false;
  bool autoDeactivate_ = true;
  bool acceptFocus_ = false;
  bool acceptTabs_ = false;
  bool useFocusRing_ = false;
  String helpTag_;
  bool eraseBackground_ = true;
};

}  // namespace fw
