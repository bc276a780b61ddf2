// The system's own texts for a time of day, as the user's locale writes them (12- or 24-hour
// clock, its separators and AM/PM markers). Unlike Date's fixed English forms these follow
// the system's settings; they never name a time zone.
#pragma once

#include "framework/Date.h"
#include "framework/Types.h"

namespace fw {

// Hours, minutes and seconds of `date` in the locale's long time format, time zone left out.
String LocaleLongTime(const Date& date);

}  // namespace fw
