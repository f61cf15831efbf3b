#pragma once
// The good-direction calendar (吉方位カレンダー): the periods a purpose's
// search finds over a span, one cell per record of the span (the days of
// a month, the months of years, or years), as plain data; and its one
// painter, which the calendar window shows and the print module prints.

#include <QColor>
#include <QRect>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "boardkind.h"

class QPainter;

namespace hoshi {

class Tprntunt;
struct ReportFooter;

// A period the search stopped on: its slot (hour boards), its label as
// the purpose screen writes it and the qualifying palaces in palace order.
struct GoodPeriod {
    int slot = 0;
    std::string label; // "2026年12月11日7時"
    std::vector<int> palaces;
};

// One record of the span.
struct CalendarCell {
    int year = 0, month = 0, day = 0; // the parts the table's key has; the others 0
    std::string key;                  // the record's key
    bool inCalendar = false;          // the calendar holds the record
    std::optional<GoodPeriod> good;   // the period found on it
};

struct GoodCalendar {
    std::string purpose;             // short name: "kekkon"
    std::string caption;             // window caption: "結婚式"
    std::string set;                 // "男" or "女" for the 縁づくり search, else ""
    BoardKind kind = BoardKind::day; // the search's kind
    std::vector<CalendarCell> cells; // in key order

    // The cells with a period, in order.
    std::vector<const CalendarCell*> goodCells() const;
    // "2026年12月", "2026年", "2026年～2037年".
    std::string spanText() const;
};

// A direction as the search's labels name it: "南東" for palace 1.
std::string directionWord(int palace);
// "南東・西".
std::string directionWords(const std::vector<int>& palaces);

// How the page is drawn beyond its data.
struct CalendarView {
    bool mondayFirst = true;
    int todayYear = 0, todayMonth = 0, todayDay = 0; // 0: no today on the page
};

// Where a cell stands on the page, in device dots (a click finds its cell).
struct CalendarHit {
    QRect box;
    int cell = 0; // index into cells
};

// The cells one printed page holds: a month's days, or twelve months or
// years; a longer span of months or years goes on over further pages.
inline constexpr int cellsPerPage = 12;
int calendarPageCount(const GoodCalendar& c);

// Page `page` (0-based) of the calendar: title and span from (10 mm,
// 8 mm), the grid within 0..190 mm below it (a month: seven columns of
// weeks; else four columns of three rows), each good direction a chip in
// its fixed colour with its name, today's cell framed, the footer at
// 275 mm. All pages with page -1. Fonts are sized in the layout's dots, so
// the page looks the same on any device. hits: the cells' boxes.
void paintGoodCalendar(QPainter& p, const Tprntunt& layout, const GoodCalendar& c, const CalendarView& view,
                       const ReportFooter& footer, int page = -1, std::vector<CalendarHit>* hits = nullptr);

// Where the grid of the first page ends (mm from the printable area's top).
int calendarBottomMm(const GoodCalendar& c, const CalendarView& view);

// The fill colour of a direction's chip (text is white on every one).
QColor directionColour(int palace);

} // namespace hoshi
