#pragma once
// A purpose's search toward one direction for a travel plan: the next
// periods the purpose's search finds whose good directions include the
// plan's, each with that direction's mark, reading and pattern.

#include <QString>
#include <string>

#include "catalogue.h"
#include "kanmo1.h"
#include "travelplan.h"

namespace hoshi {

// Given:    the plan (its way and line choose the direction); the purpose
//           and one of its searches (`female`: the 縁づくり search's "女"
//           set); the calendar folder; the date "YYYY/MM/DD" whose record
//           (cut to the kind's key) the search starts after, not evaluated;
//           how many periods to find.
// Returned: plan.purpose, kind, fromDate, periods (up to `count`) and
//           ranOff (the calendar ended first).
// Throws:   Error when the calendar cannot be opened, has no record for
//           `fromDate`, or holds a record that cannot be decoded (its key
//           named).
void findPeriodsToward(TravelPlan& plan, const Purpose& purpose, const PurposeSearchDef& search, bool female,
                       const QString& calendarFolder, const std::string& fromDate, int count,
                       const TKanMo1& kanmo);

} // namespace hoshi
