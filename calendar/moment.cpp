/*
 * Turns a date and time given on standard time into the board it falls on, for the standard, local
 * or solar clock, and lists the slot changes, day changes and 節入り instants near it. boardOfMoment
 * drives the work. onClock adds the longitude offset and, for the solar clock, an equation of time
 * built from ERFA and apparentSun. hourKeyOf maps that clock time to a day key and slot. The odd
 * hours around the moment, and the 節入り held by the day records fetched through the lookup, are
 * then checked against the guard. All times are ClockSeconds, split into civil dates with floor
 * division and std::chrono.
 */
#include "moment.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <erfa.h>
#include <erfam.h>

#include "calendartext.h"
#include "errors.h"
#include "sunplace.h"
#include "text.h"

namespace hoshi {

namespace {

constexpr std::int64_t daySeconds = 86400;

// Rounds the quotient towards negative infinity, where C++ division truncates: floorDiv(-1, 86400)
// is 0 − 1 = −1, so one second before 1970 falls on 1969/12/31. b must not be zero.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

struct Civil {
    int year, month, day, hour, minute, second;
};

// The floor split keeps the time of day in 0..86399 even for negative t, and std::chrono turns the
// day count into a proleptic Gregorian date: t = 90061 gives 1 day and 3661 s, that is 1970/01/02
// 01:01:01.
Civil civilOf(ClockSeconds t) {
    using namespace std::chrono;
    const std::int64_t days = floorDiv(t, daySeconds);
    const int rest = static_cast<int>(t - days * daySeconds);
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            rest / 3600,
            rest / 60 % 60,
            rest % 60};
}

std::string twoDigits(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// "15:00", or "15:00:24" when the seconds are not zero.
std::string timeOfDay(const Civil& c) {
    std::string s = twoDigits(c.hour) + ":" + twoDigits(c.minute);
    if (c.second) s += ":" + twoDigits(c.second);
    return s;
}

// "12/7"
std::string monthDay(const Civil& c) {
    return std::to_string(c.month) + "/" + std::to_string(c.day);
}

// "8 分", "8 分 20 秒", "40 秒".
std::string span(std::int64_t seconds) {
    // The sign is dropped here and distance supplies the direction: 500 s gives m = 8, s = 20, "8
    // 分 20 秒".
    seconds = seconds < 0 ? -seconds : seconds;
    const std::int64_t m = seconds / 60, s = seconds % 60;
    if (m == 0) return std::to_string(s) + " 秒";
    return std::to_string(m) + " 分" + (s ? " " + std::to_string(s) + " 秒" : "");
}

// "まで 8 分" ahead, "から 3 分" passed, "ちょうど" at it.
std::string distance(std::int64_t seconds) {
    // Positive seconds mean the boundary is still ahead of the moment.
    if (seconds == 0) return "ちょうど";
    return (seconds > 0 ? "まで " : "から ") + span(seconds);
}

// "+6分49秒", "−14分12秒".
std::string signedMinutes(double seconds) {
    // Rounded to the whole second before the split: −852.4 s becomes −852, a = 852, "−14分12秒",
    // with U+2212 as the minus.
    const long long s = std::llround(seconds);
    const long long a = s < 0 ? -s : s;
    return std::string(s < 0 ? "−" : "+") + std::to_string(a / 60) + "分" + std::to_string(a % 60) + "秒";
}

// Two decimals, then trailing zeros and a bare point are trimmed: 135.0 prints "135.00", then
// "135.", then "135°"; -0.5 gives "-0.5°".
std::string degrees(double lon) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", lon);
    std::string s = b;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s + "°";
}

std::string momentFault(std::string_view text, const char* why) {
    return "日時" + quoteValue(text) + why + "（YYYY/MM/DD HH:MM、秒は HH:MM:SS、例：2026/12/13 14:35）";
}

// A 節入り held by a record: its 節入り日 (MM/DD) and 時刻 (HH:MM) on
// standard time, the year taken from the record's key.
std::optional<ClockSeconds> setuiriOf(const CalendarRecord& r) {
    const std::string& date = r[schema::Setuiri];
    const std::string& time = r[schema::Jikoku];
    // Only the exact shapes MM/DD, HH:MM and a ten-character key are read; any other record yields
    // no term rather than an error.
    if (date.size() != 5 || date[2] != '/' || time.size() != 5 || time[2] != ':' || r.key().size() != 10)
        return std::nullopt;
    const int month = digitsValue(date.substr(0, 2)), day = digitsValue(date.substr(3, 2));
    const int hour = digitsValue(time.substr(0, 2)), minute = digitsValue(time.substr(3, 2));
    int year = digitsValue(r.key().substr(0, 4));
    const int recordMonth = digitsValue(r.key().substr(5, 2));
    // A negative value from digitsValue is taken as an unreadable field.
    if (month < 0 || day < 0 || hour < 0 || minute < 0 || year < 0 || recordMonth < 0) return std::nullopt;
    if (month > recordMonth) --year; // a December term held by a January record
    // The date is checked only after the year is moved back, so a key of 2027/01/05 holding 12/07
    // is tested as 2026/12/07; clockSeconds itself checks nothing.
    if (!isRealDate(year, month, day) || hour > 23 || minute > 59) return std::nullopt;
    return clockSeconds(year, month, day, hour, minute);
}

} // namespace

const ClockInfo& clockInfo(Clock c) {
    // Indexing by the enumerator's value relies on clocks listing standard, local and solar in the
    // enum's order.
    return clocks[static_cast<std::size_t>(c)];
}

std::optional<Clock> findClock(std::string_view text) {
    for (const ClockInfo& c : clocks)
        if (text == c.word || text == c.name) return c.clock;
    // 自然時 is accepted as a second name for the local clock.
    if (text == "自然時") return Clock::local;
    return std::nullopt;
}

ClockSeconds clockSeconds(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const sys_days d{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                     std::chrono::day{static_cast<unsigned>(day)}};
    // Whole days since 1970 times 86400, plus the time of day: 1970/01/02 01:01:01 is 86400 + 3661
    // = 90061. No field is range-checked, so callers validate first.
    return static_cast<ClockSeconds>(d.time_since_epoch().count()) * daySeconds + hour * 3600 + minute * 60 +
           second;
}

std::string clockText(ClockSeconds t) {
    const Civil c = civilOf(t);
    return schema::makeKey(schema::TableKind::Day, c.year, c.month, c.day) + " " + twoDigits(c.hour) + ":" +
           twoDigits(c.minute) + ":" + twoDigits(c.second);
}

std::string dateKeyOf(ClockSeconds t) {
    const Civil c = civilOf(t);
    return schema::makeKey(schema::TableKind::Day, c.year, c.month, c.day);
}

// Checks run in a fixed order: a space, the date's shape, the time's shape, digits, then the
// ranges, so each error names the first problem in the text.
ClockSeconds parseMoment(std::string_view text) {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) throw ConversionError(momentFault(text, "に時刻がありません"));
    const std::string_view date = text.substr(0, space);
    // The time keeps everything after the first space, and leading spaces are then stripped, which
    // lets several spaces separate date and time.
    std::string_view time = text.substr(space);
    while (!time.empty() && time.front() == ' ') time.remove_prefix(1);
    if (!schema::hasKeyForm(schema::TableKind::Day, date))
        throw ConversionError(momentFault(text, "の日付は YYYY/MM/DD の形で書いてください"));
    const bool withSeconds = time.size() == 8;
    // Short-circuiting keeps time[2] and time[5] from being read unless the length is 5 or 8.
    if ((time.size() != 5 && !withSeconds) || time[2] != ':' || (withSeconds && time[5] != ':'))
        throw ConversionError(momentFault(text, "の時刻は HH:MM の形で書いてください"));
    const int year = digitsValue(date.substr(0, 4)), month = digitsValue(date.substr(5, 2)),
              day = digitsValue(date.substr(8, 2));
    const int hour = digitsValue(time.substr(0, 2)), minute = digitsValue(time.substr(3, 2)),
              second = withSeconds ? digitsValue(time.substr(6, 2)) : 0;
    if (hour < 0 || minute < 0 || second < 0)
        throw ConversionError(momentFault(text, "の時刻は半角の数字で書いてください"));
    // The year must be firstCalendarYear or later; isRealDate then rejects days such as
    // 2026/02/30.
    if (year < firstCalendarYear || !isRealDate(year, month, day))
        throw OutOfRangeError(momentFault(text, "は暦にある日付ではありません"));
    if (hour > 23 || minute > 59 || second > 59)
        throw OutOfRangeError(momentFault(text, "の時刻は 00:00～23:59 です"));
    return clockSeconds(year, month, day, hour, minute, second);
}

double parseLongitude(std::string_view text) {
    const std::string t(text);
    const char* begin = t.c_str();
    char* end = nullptr;
    // Only signs, digits and points are allowed, so strtod cannot read exponents, hex, inf or
    // leading spaces. The end check then refuses text such as "1.2.3", where strtod stops at the
    // second point.
    const bool plain = !t.empty() && t.find_first_not_of("+-.0123456789") == std::string::npos;
    const double v = plain ? std::strtod(begin, &end) : 0;
    if (!plain || end != begin + t.size() || !std::isfinite(v))
        throw ConversionError("経度" + quoteValue(text) +
                              "は東経を度の数で書いてください（例：141.35、西経は -0.5）。");
    checkLongitude(v);
    return v;
}

void checkLongitude(double degreesEast) {
    // Written as a negated range test so that a NaN fails too.
    if (!(degreesEast >= -180.0 && degreesEast <= 180.0)) {
        char b[40];
        std::snprintf(b, sizeof b, "%g", degreesEast);
        throw OutOfRangeError("経度「" + std::string(b) + "」は範囲外です（-180～180、東経が正）。");
    }
}

double equationOfTime(ClockSeconds standard) {
    // UTC as a two-part Julian Date; UT1 is taken as UTC (|UT1 − UTC| < 0.9 s).
    const std::int64_t utc = standard - standardUtcOffsetSeconds;
    const std::int64_t days = floorDiv(utc, daySeconds);
    const double fraction = static_cast<double>(utc - days * daySeconds) / ERFA_DAYSEC;
    // jd0 is the Julian Date of 0h UTC on that day, and fraction is the part of the day after it:
    // 2000-01-01 00:00 UTC gives days = 10957, jd0 = 2451544.5 and fraction 0.
    const double jd0 = ERFA_DJ00 - 0.5 + static_cast<double>(days - 10957); // 2000-01-01 0h is day 10957
    // TT from UTC through ERFA's leap-second table; before 1960 ERFA counts
    // TAI = UTC (status 1), which moves the result by under 0.03 s.
    double tai1, tai2, tt1, tt2;
    // A negative status from eraUtctai is an error; positive statuses are warnings and are
    // accepted.
    if (eraUtctai(jd0, fraction, &tai1, &tai2) < 0 || eraTaitt(tai1, tai2, &tt1, &tt2) != 0)
        throw OutOfRangeError("日時「" + clockText(standard) + "」の均時差を求められません。");
    // The Sun's apparent right ascension on the true equator and equinox of
    // date: bias, precession and nutation (IAU 2006/2000A), the nutation
    // computed once for both the matrix and GAST.
    SunPlace sun = apparentSun(tt1 + tt2); // ERFA takes non-const vectors
    double dpsi, deps, epsa, rb[3][3], rp[3][3], rbp[3][3], rn[3][3], npb[3][3], v[3];
    eraNut06a(tt1, tt2, &dpsi, &deps);
    // eraPn06 builds the bias-precession-nutation matrix npb from that nutation, and eraRxp turns
    // the Sun's GCRS direction to the true equator and equinox of date.
    eraPn06(tt1, tt2, dpsi, deps, &epsa, rb, rp, rbp, rn, npb);
    eraRxp(npb, sun.apparent.data(), v);
    const double ra = std::atan2(v[1], v[0]);
    // Apparent solar time at Greenwich is GAST − α + 12h; mean solar time is UT.
    const double gast = eraGst06(jd0, fraction, tt1, tt2, npb);
    // fraction × 2π is UT as an angle, the mean solar time. eraAnpm folds the difference into
    // −π..π, so the result never jumps by a whole day.
    const double e = eraAnpm(gast - ra + ERFA_DPI - ERFA_D2PI * fraction);
    // Radians to seconds, with 2π equal to 86400: 0.0716 rad is about 985 s, some 16.4 minutes.
    return e / ERFA_D2PI * ERFA_DAYSEC;
}

double clockOffset(ClockSeconds standard, double longitude, Clock clock) {
    if (clock == Clock::standard) return 0;
    // 240 s per degree east of 135°: at 141.35° the offset is 6.35 × 240 = 1524 s, which puts the
    // clock 25 min 24 s ahead.
    const double local = (longitude - standardMeridian) * 240.0; // 4 min per degree
    return clock == Clock::solar ? local + equationOfTime(standard) : local;
}

ClockSeconds onClock(const Moment& m) {
    return m.standard + std::llround(clockOffset(m.standard, m.longitude, m.clock));
}

HourKey hourKeyOf(ClockSeconds t) {
    std::int64_t days = floorDiv(t, daySeconds);
    const int hour = static_cast<int>((t - days * daySeconds) / 3600);
    // From 23:00 the moment belongs to the next date's slot 1.
    if (hour >= 23) return {dateKeyOf((days + 1) * daySeconds), 1};
    // Two-hour slots open at odd hours: hour 0 gives 1, hours 1 and 2 give 2, hour 14 gives 15/2 +
    // 1 = 8, and hour 22 gives 12.
    return {dateKeyOf(days * daySeconds), (hour + 1) / 2 + 1};
}

std::string hourCommand(const HourKey& k) {
    return "hour " + k.date + " " + std::to_string(k.slot);
}

int parseGuardMinutes(std::string_view text) {
    const int v = digitsValue(text);
    // Empty text and anything digitsValue cannot read are conversion errors; 0 is allowed and
    // turns the guard off.
    if (text.empty() || v < 0)
        throw ConversionError("境目の幅（分）" + quoteValue(text) + "は 0～60 の整数で書いてください。");
    if (v > maxGuardMinutes)
        throw OutOfRangeError("境目の幅（分）" + quoteValue(text) + "は範囲外です（0～60）。");
    return v;
}

std::string_view nearWord(Near::What w) {
    switch (w) {
    case Near::What::slot:
        return "slot";
    case Near::What::day:
        return "day";
    case Near::What::term:
        break;
    }
    // term breaks out of the switch, so every enumerator reaches a return.
    return "term";
}

std::vector<std::string> MomentBoard::lines() const {
    // Inside this member, onClock and equationOfTime name the board's fields, not the free
    // functions.
    const ClockInfo& c = clockInfo(moment.clock);
    // The place note appears when a place was named or the longitude is not the standard meridian.
    const bool placed = !moment.place.empty() || moment.longitude != standardMeridian;
    const std::string where =
        (moment.place.empty() ? "経度 " : moment.place + " ") + degrees(moment.longitude);
    std::string first = std::string(c.name) + " " + clockText(onClock);
    std::vector<std::string> notes;
    if (placed) notes.push_back(where);
    if (moment.clock == Clock::solar) notes.push_back("均時差 " + signedMinutes(equationOfTime));
    // The equation of time is noted only on the solar clock, and the standard time only when the
    // clock is not standard, so a standard-time board with no place prints one bare line.
    if (moment.clock != Clock::standard) notes.push_back("標準時 " + timeOfDay(civilOf(moment.standard)));
    if (!notes.empty()) {
        first += "（";
        for (std::size_t i = 0; i < notes.size(); ++i) first += (i ? "、" : "") + notes[i];
        first += "）";
    }
    std::vector<std::string> out{first};
    for (const Near& n : near) out.push_back(n.text);
    return out;
}

MomentBoard boardOfMoment(const Moment& m, const RecordLookup& lookup, int guardMinutes) {
    checkLongitude(m.longitude);
    if (guardMinutes < 0 || guardMinutes > maxGuardMinutes)
        throw OutOfRangeError("境目の幅（分）「" + std::to_string(guardMinutes) +
                              "」は範囲外です（0～60）。");
    MomentBoard b;
    b.moment = m;
    // The equation of time is computed only for the solar clock; the other clocks leave it at 0.
    b.equationOfTime = m.clock == Clock::solar ? equationOfTime(m.standard) : 0.0;
    b.onClock = onClock(m);
    b.key = hourKeyOf(b.onClock);
    b.guardMinutes = guardMinutes;
    const std::int64_t guard = guardMinutes * 60LL;
    // With the guard off, the board carries no boundaries.
    if (guard == 0) return b; // the guard is off
    const std::string clockNote =
        m.clock == Clock::standard ? "" : std::string(" ") + std::string(clockInfo(m.clock).name);

    // The slot changes at odd hours; 23:00 is the day change too.
    const std::int64_t hours = floorDiv(b.onClock, 3600);
    // This is the last odd hour at or before the moment on its clock; with the hour two later, it
    // brackets the current slot. At 14:55 the candidates are 13:00 and 15:00, and only 15:00, 300
    // s ahead, lies within a 10-minute guard. Negative hours still work, because hours % 2 is then
    // −1.
    const std::int64_t last = (hours % 2 != 0 ? hours : hours - 1) * 3600;
    for (const std::int64_t at : {last, last + 7200}) {
        const std::int64_t seconds = at - b.onClock;
        // A boundary exactly guard seconds away is kept.
        if ((seconds < 0 ? -seconds : seconds) > guard) continue;
        Near n;
        n.at = at;
        n.seconds = seconds;
        // before is the slot of the last second before the boundary, and after is the slot from it
        // on. A boundary ahead points to after; one passed or reached points to before.
        const HourKey before = hourKeyOf(at - 1), after = hourKeyOf(at);
        const HourKey& other = seconds > 0 ? after : before;
        // An after slot of 1 means the boundary is 23:00, the day change.
        n.what = after.slot == 1 ? Near::What::day : Near::What::slot;
        // The neighbour is set only when the day table holds that record; otherwise the text reads
        // 暦の範囲外.
        if (lookup(other.date)) {
            n.neighbour = hourCommand(other);
            n.neighbourKey = other;
        }
        const Civil c = civilOf(at);
        const std::string across = n.what == Near::What::day
                                       ? monthDay(civilOf(at - 1)) + " " + hourName(before.slot) + "→" +
                                             monthDay(civilOf(at + daySeconds)) + " " + hourName(after.slot)
                                       : hourName(before.slot) + "→" + hourName(after.slot);
        n.text = std::string(n.what == Near::What::day ? "日の変わり目" : "刻の変わり目") + "（" +
                 timeOfDay(c) + clockNote + "、" + across + "）" + distance(seconds) + "：隣の盤 " +
                 (n.neighbour.empty() ? "暦の範囲外" : n.neighbour);
        b.near.push_back(std::move(n));
    }

    // 節入り: the records of the moment's standard date and the next day hold
    // every 節 that can lie within an hour of it.
    const std::optional<CalendarRecord> own = lookup(b.key.date);
    std::optional<ClockSeconds> seen;
    for (int d = 0; d <= 1; ++d) {
        // Terms are stored on standard time, so the days are counted from the standard date and
        // the distance is measured on standard time.
        const std::optional<CalendarRecord> r = lookup(dateKeyOf(m.standard + d * daySeconds));
        if (!r) continue;
        const std::optional<ClockSeconds> term = setuiriOf(*r);
        // An instant held by both days' records is listed once.
        if (!term || term == seen) continue;
        seen = term;
        const std::int64_t seconds = *term - m.standard;
        if ((seconds < 0 ? -seconds : seconds) > guard) continue;
        // The term's name is the 節気 of its own day; the one before it, of the day before.
        const std::optional<CalendarRecord> ofDay = lookup(dateKeyOf(*term));
        const std::optional<CalendarRecord> dayBefore = lookup(dateKeyOf(*term - daySeconds));
        if (!ofDay) continue;
        Near n;
        n.what = Near::What::term;
        // at is moved onto the moment's clock so that terms sort among the slot and day changes.
        n.at = *term + std::llround(clockOffset(*term, m.longitude, m.clock));
        n.seconds = seconds;
        const std::string& name = (*ofDay)[schema::Sekki];
        if (own && dayBefore) {
            // If the board's own day already carries this term, the other side is read with the
            // previous day's term; otherwise it is read with this term. Building the neighbour
            // needs both records.
            const std::string& other = (*own)[schema::Sekki] == name ? (*dayBefore)[schema::Sekki] : name;
            n.otherTerm = other;
            n.neighbour = "hour " + (*own)[schema::Kansi] + " " + std::to_string(b.key.slot) + " " + other +
                          " " + (*own)[schema::Sangen];
        }
        const Civil c = civilOf(*term);
        n.text = "節入り（" + name + " " + monthDay(c) + " " + timeOfDay(c) +
                 (m.clock == Clock::standard ? "" : " 標準時") + "）" + distance(n.seconds) + "：" +
                 (n.neighbour.empty() ? "別の節気の盤は暦の範囲外" : "別の節気の盤 " + n.neighbour);
        b.near.push_back(std::move(n));
    }
    // The sort is stable, so at an equal time the slot and day entries, which were pushed first,
    // stay ahead of a term.
    std::stable_sort(b.near.begin(), b.near.end(), [](const Near& a, const Near& c) { return a.at < c.at; });
    return b;
}

} // namespace hoshi
