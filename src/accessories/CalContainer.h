// The calendar panel (activity page 11): the month calendar Canvas1 filling the panel, and
// navigation controls that lie hidden and disabled below its lower edge: "Today", "Next",
// "Previous", the month popup Months and the year field Year with its little arrows. Their
// Open handlers set the popup and the field from the current date, which sets the calendar, so
// the page shows the current month. ChangedByCode keeps the buttons' own writes to the popup
// and the field from setting the calendar a second time.
#pragma once

#include "framework/ContainerControl.h"
#include "framework/Date.h"

namespace pd {

class CalContainer : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }
  bool ChangedByCode() const { return changedByCode_; }
  void SetChangedByCode(bool v) { changedByCode_ = v; }

  void Canvas1_Open() {}
  void Canvas1_Change(const fw::DatePtr&) {}
  void PushButton1_Action();  // Today
  void PushButton2_Action();  // Next
  void PushButton3_Action();  // Previous
  void Months_Open();
  void Months_Change();
  void Year_Open();
  void Year_TextChange();
  bool Year_KeyDown(const fw::String& key);
  void LittleArrows1_Up();
  void LittleArrows1_Down();

  // The year a text stands for: the number it begins with (0 for none), saturated to the
  // integer range.
  static int YearNumber(const fw::String& text);

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  // The current date and time on the 1st of `month` of `year`.
  static fw::DatePtr MonthOf(int year, int month);
  void StepYear(double by);
  bool changedByCode_ = false;
};

}  // namespace pd
