/*
 * Registers the page panel for the designer with Enabled, Value and PanelCount and a Change event.
 * Switching pages updates the placement and raises Change. The panel paints through a plain
 * ControlWidget.
 */
#include "framework/PagePanel.h"

#include "framework/ControlWidget.h"

namespace fw {

PagePanel::PagePanel() {
  SetWidget(new ControlWidget());
}

PagePanel::~PagePanel() = default;

const ClassInfo& PagePanel::Class() {
  static const ClassInfo info("PagePanel", &RectControl::Class(),
                              {
                                  Prop("Enabled", &PagePanel::SetEnabled),
                                  Prop("Value", &PagePanel::SetValue),
                                  Prop("PanelCount", &PagePanel::SetPanelCount),
                              },
                              {Ev<void()>("Change")});
  return info;
}

void PagePanel::SetValue(int page) {
  if (page == value_) return;
  value_ = page;
  // The placement is told first, so what shows follows the new Value before the Change handler
  // runs.
  GetPlacement().StateChanged();
  RunEventMethod([this] { Event_Change(); });
}

}  // namespace fw
