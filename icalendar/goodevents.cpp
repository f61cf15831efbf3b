#include "goodevents.h"

#include <map>

#include "boardkind.h"
#include "calendartext.h"
#include "generator/solarterm.h"

namespace hoshi {

namespace {

constexpr int japanOffsetMinutes = 9 * 60;

// The dates in Japan of the 節 that falls in civil month m (1: 小寒, 2: 立春
// … 12: 大雪); each year's terms are computed once per export.
class SetuDates {
public:
    koyomi::CivilDate of(int year, int m) {
        auto it = years_.find(year);
        if (it == years_.end())
            it = years_.emplace(year, koyomi::solarTerms(year, year, japanOffsetMinutes)).first;
        for (const koyomi::SolarTerm& t : it->second)
            if (t.index == 2 * m - 1) return t.start.date;
        return {year, m, 1};
    }

private:
    std::map<int, std::vector<koyomi::SolarTerm>> years_;
};

std::string keyDigits(const std::string& key) {
    std::string out;
    for (char c : key)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

} // namespace

std::vector<CalendarEvent> calendarEvents(const GoodCalendar& c) {
    std::string who = c.caption;
    if (!c.set.empty()) who += "・" + c.set;
    std::vector<CalendarEvent> out;
    SetuDates setu;
    for (const CalendarCell* cell : c.goodCells()) {
        const GoodPeriod& g = *cell->good;
        CalendarEvent e;
        e.uid = c.purpose +
                (c.set.empty()   ? ""
                 : c.set == "女" ? "-female"
                                 : "-male") +
                "-" + std::string(boardKind(c.kind).toolWord) + "-" + keyDigits(cell->key) +
                (g.slot ? "-" + std::to_string(g.slot) : "") + "@hoshikura";
        e.summary = "吉方位：" + directionWords(g.palaces) + "（" + who + "）";
        e.description = g.label + "　" + who + "の吉方位：" + directionWords(g.palaces);
        e.year = cell->year;
        e.month = cell->month ? cell->month : 1;
        e.day = cell->day ? cell->day : 1;
        if (g.slot) {
            e.hour = slotStartHour(g.slot);
        } else if (cell->day == 0) {
            // A month board's month and a year board's year are solar: from
            // the 節 in that civil month (立春 for the year) to the next.
            const int m = cell->month ? cell->month : 2;
            const koyomi::CivilDate from = setu.of(cell->year, m);
            const koyomi::CivilDate to =
                cell->month ? setu.of(m == 12 ? cell->year + 1 : cell->year, m == 12 ? 1 : m + 1)
                            : setu.of(cell->year + 1, 2);
            e.year = from.year;
            e.month = from.month;
            e.day = from.day;
            e.endYear = to.year;
            e.endMonth = to.month;
            e.endDay = to.day;
        }
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace hoshi
