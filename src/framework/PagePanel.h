// A page panel: shows one of its pages at a time. The objects on page n are those with
// TabPanelIndex n + 1 whose container (InitialParent, possibly through other containers) is the
// panel; they show only while Value is n. The panel itself draws nothing. Designer keys: 20 its
// own Enabled, 21 Value, 22 PanelCount.
#pragma once

#include "framework/RectControl.h"

namespace fw {

class PagePanel : public RectControl {
 public:
  PagePanel();
  ~PagePanel() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  // The shown page. Setting another page shows it and raises "Change" before returning;
  // setting the page already shown raises nothing.
  int Value() const { return value_; }
  void SetValue(int page);
  int PanelCount() const { return panelCount_; }
  void SetPanelCount(int count) { panelCount_ = count; }

  virtual void Event_Change() { RaiseEvent<void>("Change"); }

 protected:
  bool PassesUnhandledMouse() const override { return true; }

 private:
  int value_ = 0;
  int panelCount_ = 0;
};

}  // namespace fw
