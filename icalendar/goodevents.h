#pragma once
// The events of a good-direction calendar: each period found becomes one
// event, 「吉方位：南東・西（結婚式）」, all day over its day, month or year,
// or timed over its two hours. Its UID is made of the purpose, the set, the
// kind and the record's key (and slot), so it is the same in every export.

#include <vector>

#include "goodcalendar.h"
#include "icalwriter.h"

namespace hoshi {

std::vector<CalendarEvent> calendarEvents(const GoodCalendar& calendar);

} // namespace hoshi
