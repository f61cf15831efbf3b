#include "goodevents.h"

#include "calendartext.h"

namespace hoshi {

namespace {

std::string keyDigits(const std::string& key) {
    std::string out;
    for (char c : key)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

} // namespace

std::vector<CalendarEvent> calendarEvents(const GoodCalendar& c) {
    static constexpr const char* kindWords[] = {"year", "month", "day", "hour"};
    std::string who = c.caption;
    if (!c.set.empty()) who += "・" + c.set;
    std::vector<CalendarEvent> out;
    for (const CalendarCell* cell : c.goodCells()) {
        const GoodPeriod& g = *cell->good;
        CalendarEvent e;
        e.uid = c.purpose +
                (c.set.empty()   ? ""
                 : c.set == "女" ? "-female"
                                 : "-male") +
                "-" + kindWords[static_cast<int>(c.kind)] + "-" + keyDigits(cell->key) +
                (g.slot ? "-" + std::to_string(g.slot) : "") + "@hoshikura";
        e.summary = "吉方位：" + directionWords(g.palaces) + "（" + who + "）";
        e.description = g.label + "　" + who + "の吉方位：" + directionWords(g.palaces);
        e.year = cell->year;
        e.month = cell->month ? cell->month : 1;
        e.day = cell->day ? cell->day : 1;
        if (g.slot) {
            e.hour = slotStartHour(g.slot);
        } else if (cell->day == 0) {
            e.days =
                cell->month ? daysInMonth(cell->year, cell->month) : (isLeapYear(cell->year) ? 366 : 365);
        }
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace hoshi
