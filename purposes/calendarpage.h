#pragma once
// The good-direction calendar of a purpose: its finest search driven over
// a span of records, forward from the record before the span, each scan
// ending where the purpose screen's 次 would end; what it stops on within
// the span is the calendar. The command-line search and the calendar
// window both fill their page here.

#include <string>

#include "catalogue.h"
#include "goodcalendar.h"
#include "kanmo1.h"
#include "tablesearchboard.h"

namespace hoshi {

// A span of a calendar page: a month (day and hour searches), or years of
// months or of years. month != 0: that month of firstYear.
struct CalendarSpan {
    int firstYear = 0, month = 0, lastYear = 0;
    bool operator==(const CalendarSpan&) const = default;
};

// The search a purpose's calendar shows: its finest (hour before day before
// month before year).
const PurposeSearchDef& calendarSearch(const Purpose& p);

// "YYYY/MM" for day and hour searches; "YYYY" or "YYYY-YYYY" for month and
// year searches (a year search's "YYYY": the twelve years from it). Error
// naming the field "期間" and quoting the text otherwise.
CalendarSpan parseCalendarSpan(BoardKind kind, const std::string& text);
// The span of a kind's page that holds a date: its month, its year, or the
// twelve years from it.
CalendarSpan spanHolding(BoardKind kind, int year, int month);
// The page before (steps -1) or after (+1): a month, a year or twelve years on.
CalendarSpan shiftedSpan(BoardKind kind, const CalendarSpan& span, int steps);

// The calendar of a purpose's search over a span, read through `board`
// (the table of the search's kind with a board run of that kind); the
// table's cursor is where it was afterwards. female: the 縁づくり search's
// "女" set. Error when the calendar holds no record of the span, or (with
// the record's key) when a record cannot be decoded.
GoodCalendar goodCalendarOf(const Purpose& purpose, bool female, const CalendarSpan& span,
                            TableSearchBoard& board, const TKanMo1& kanmo);

} // namespace hoshi
