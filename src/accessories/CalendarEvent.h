// An event a Calendar lists in its day's cell: a start and end, a text, whether it lasts the
// whole day, and where its line was last drawn. Its owner makes it and hands it to
// Calendar::AddEvent, which keeps this very object.
#pragma once

#include <memory>

#include "framework/Date.h"
#include "framework/Types.h"

namespace pd {

struct CalendarRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const CalendarRect&) const = default;
};

class CalendarEvent {
 public:
  fw::Date EventStart;
  fw::Date EventEnd;
  fw::String EventText;
  CalendarRect HitRect;
  bool AllDay = false;
};

using CalendarEventPtr = std::shared_ptr<CalendarEvent>;

}  // namespace pd
