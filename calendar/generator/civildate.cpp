/*
 * Converts between Gregorian dates, day numbers and date text for the calendar generator, and
 * leaves the day arithmetic to std::chrono.
 */
#include "civildate.h"

#include "schema.h"

#include <chrono>
#include <cstdio>

#include "calendartext.h"
#include "errors.h"
#include "text.h"

namespace hoshi::koyomi {

namespace {

std::chrono::year_month_day ymd(CivilDate d) {
    return {std::chrono::year{d.year}, std::chrono::month{static_cast<unsigned>(d.month)},
            std::chrono::day{static_cast<unsigned>(d.day)}};
}

} // namespace

bool isValidDate(int year, int month, int day) {
    return isRealDate(year, month, day);
}

int dayNumber(CivilDate d) {
    // The result counts days since 1970-01-01, the sys_days epoch, so earlier dates are negative.
    return static_cast<int>(std::chrono::sys_days{ymd(d)}.time_since_epoch().count());
}

CivilDate fromDayNumber(int n) {
    std::chrono::year_month_day t{std::chrono::sys_days{std::chrono::days{n}}};
    return {static_cast<int>(t.year()), static_cast<int>(static_cast<unsigned>(t.month())),
            static_cast<int>(static_cast<unsigned>(t.day()))};
}

int daySexagenaryIndex(int dayNumber) {
    // C++ % keeps the sign of a negative day number, so 60 is added back: day 0 gives 17, and day
    // -18 gives -1, then 59.
    int i = (dayNumber + 17) % 60;
    return i < 0 ? i + 60 : i;
}

CivilDate parseDate(std::string_view text) {
    // The separator at index 4 must be '-' or '/', and the one at index 7 must match it, so
    // 2024-05/06 is refused.
    bool form = text.size() == 10 && (text[4] == '-' || text[4] == '/') && text[7] == text[4];
    int y = form ? digitsValue(text.substr(0, 4)) : -1;
    int m = form ? digitsValue(text.substr(5, 2)) : -1;
    int d = form ? digitsValue(text.substr(8, 2)) : -1;
    // A negative result from digitsValue counts as failure, as does any date that isValidDate
    // rejects, such as 2023-02-29.
    if (y < 0 || m < 0 || d < 0 || !isValidDate(y, m, d))
        throw ConversionError("日付" + quoteValue(std::string(text)) +
                              "は暦にある日付を YYYY-MM-DD の形で書いてください。");
    return {y, m, d};
}

std::string dayKey(CivilDate d) {
    return schema::makeKey(schema::TableKind::Day, d.year, d.month, d.day);
}

std::string isoText(const CivilDateTime& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.date.year, t.date.month, t.date.day,
                  t.hour, t.minute, t.second);
    return buf;
}

} // namespace hoshi::koyomi
