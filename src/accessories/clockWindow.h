// The digital clock panel (activity page 10): one line of large blue text with the current
// time in the system's long time format (hours, minutes and seconds). The clock display of the
// main window starts clockDetailTimer when it shows the page, every page change stops it; while
// it runs the text follows the time every 500 ms. The panel takes no input.
#pragma once

#include <memory>

#include "framework/ContainerControl.h"
#include "framework/Date.h"

namespace pd {

class clockWindow : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // Reads the clock into digClockDate and shows it.
  void UpdateTimeDisplay();
  // The moment last shown; nil until the panel opens.
  const fw::Date* digClockDate() const { return digClockDate_.get(); }

  void clockStaticText_Open();
  void clockDetailTimer_Action();

  void Event_Open() override;
  void Event_Close() override {}
  void Event_Deactivate() override {}
  bool Event_MouseDown(int, int) override { return false; }

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  std::unique_ptr<fw::Date> digClockDate_;
};

}  // namespace pd
