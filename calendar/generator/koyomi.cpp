/*
 * Builds the calendar's day, month and year records for a date range. generateKoyomi checks the
 * range and UTC offset, computes the solar terms for a year either side, and passes the solstices
 * to NikkaKyusei for each day's star. It then walks the days, keeping the term in force and the
 * latest 節, and finally adds one month record per calendar month and one year record per year
 * touched. Month and year records come from the sixty-term cycle and nenKansi alone, with 陰陽
 * always the first name.
 */
#include "koyomi.h"

#include <cstdio>
#include <string>

#include "errors.h"
#include "nenban.h"
#include "nikkakyusei.h"
#include "solarterm.h"
#include "tukiban.h"
#include "vocabulary.h"

namespace hoshi::koyomi {

namespace {

// Zero-pads both numbers to two digits around the separator: (3, '/', 5) gives "03/05" and (14,
// ':', 7) gives "14:07".
std::string twoDigits(int a, char sep, int b) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d%c%02d", a, sep, b);
    return buf;
}

} // namespace

// Takes a 0-based index into the sixty-term cycle and passes it one higher to kansiOf, then joins
// the stem and branch names; index 2 is 丙寅 per the comment below.
std::string kansiText(int sexagenaryIndex) {
    auto [kan, si] = kansiOf(sexagenaryIndex + 1);
    return std::string(kanName[kan]) + std::string(siName[si]);
}

// Returns 1, 2 or 3 as an index into sangenName, taken from the 甲 or 己 day at or before the given
// day. For example, index 7 rounds down to 5, and 5 % 12 % 3 = 2 gives 2; index 13 rounds down to
// 10, and 10 % 3 = 1 gives 3.
int sangenOf(int daySexagenaryIndex) {
    // 甲 and 己 days are the multiples of 5 in the cycle.
    int futou = daySexagenaryIndex - daySexagenaryIndex % 5;
    switch (futou % 12 % 3) { // 子午卯酉 0, 寅申巳亥 2, 辰戌丑未 1 (BranchNo − 1, mod 3)
    case 0:
        return 1;
    case 2:
        return 2;
    default:
        return 3;
    }
}

// floorMod keeps years before 1984 inside 0..59: year 1983, month 12 gives −12 + 12 = 0 (甲子), and
// year 1985, month 1 gives 13.
int monthSexagenaryIndex(int year, int month) {
    // The 寅 month of 1984 (甲子) is 丙寅 (2); month m of year Y is
    // 12·(Y − 1984) + m − 2 solar months later, month 1 being the 丑 month
    // of the solar year before.
    return floorMod(12LL * (year - 1984) + month, 60);
}

int yearKyoku(int year) {
    return nenKyoku(year);
}

CalendarRecord monthRecord(int year, int month) {
    int n = monthSexagenaryIndex(year, month);
    // Turns the cycle index into a 1-based branch: 2 (丙寅) gives 3.
    BranchNo monthBranch = n % 12 + 1;
    // The year branch is that of the solar year the month falls in, which for month 1 is the year
    // before.
    BranchNo yearBranch = nenKansi(solarYearOfMonth(year, month)).second;
    CalendarRecord r;
    r[schema::Key] = schema::makeKey(schema::TableKind::Month, year, month);
    r[schema::Kansi] = kansiText(n);
    r[schema::Inyou] = std::string(inyouName[0]);
    r[schema::Kyoku] = std::to_string(tukiKyuguCentre(yearBranch, monthBranch));
    return r;
}

CalendarRecord yearRecord(int year) {
    auto [kan, si] = nenKansi(year);
    CalendarRecord r;
    r[schema::Key] = schema::makeKey(schema::TableKind::Year, year);
    r[schema::Kansi] = std::string(kanName[kan]) + std::string(siName[si]);
    r[schema::Inyou] = std::string(inyouName[0]);
    r[schema::Kyoku] = std::to_string(yearKyoku(year));
    return r;
}

Koyomi generateKoyomi(const KoyomiOptions& o) {
    // Refuses a range outside earliestDate..latestDate, or one whose dates are reversed; a single
    // day (from == to) passes.
    if (o.from < earliestDate || latestDate < o.to || o.to < o.from)
        throw OutOfRangeError("期間 " + dayKey(o.from) + "～" + dayKey(o.to) + " は " + dayKey(earliestDate) +
                              "～" + dayKey(latestDate) + " の中で、古い日から新しい日へ指定してください。");
    // The offset must lie within ±14 hours, that is −840..840 minutes.
    checkRange(o.utcOffsetMinutes, -14 * 60, 14 * 60, Field::utcOffsetMinutes);

    // A year either side: the term in force and the switch day before the
    // first date, and the switch day after the last.
    std::vector<SolarTerm> terms = solarTerms(o.from.year - 1, o.to.year + 1, o.utcOffsetMinutes);
    std::vector<NikkaKyusei::Solstice> solstices;
    for (const SolarTerm& t : terms)
        if (t.index % 12 == 0) solstices.push_back({t.index == 0, dayNumber(t.start.date)});
    NikkaKyusei kyusei(std::move(solstices), o.leapDates);

    Koyomi k;
    for (int d : kyusei.switchDays()) k.switchDays.push_back(fromDayNumber(d));
    for (int d : kyusei.leapDays()) k.leapDays.push_back(fromDayNumber(d));
    const int first = dayNumber(o.from), last = dayNumber(o.to);
    k.days.reserve(static_cast<std::size_t>(last - first + 1));
    std::size_t term = 0; // next term not yet in force
    const SolarTerm* inForce = nullptr;
    const SolarTerm* setu = nullptr;
    for (int day = first; day <= last; ++day) {
        // Brings into force every term whose local start date is on or before this day, so a term
        // starting at 23:59 governs that whole day. setu keeps the last term with an odd index.
        while (term < terms.size() && dayNumber(terms[term].start.date) <= day) {
            inForce = &terms[term];
            if (isSetu(inForce->index)) setu = inForce;
            ++term;
        }
        // Thrown when no 節 among the computed terms starts on or before the day.
        if (!inForce || !setu)
            throw OutOfRangeError(dayKey(fromDayNumber(day)) + " より前の節気が見つかりません。");
        int n = daySexagenaryIndex(day);
        NikkaKyusei::Star star = kyusei.at(day);
        CalendarRecord r;
        r[schema::Key] = dayKey(fromDayNumber(day));
        r[schema::Kansi] = kansiText(n);
        r[schema::Inyou] = std::string(inyouName[star.yang ? 1 : 0]);
        r[schema::Kyoku] = std::to_string(star.kyu);
        r[schema::Sekki] = std::string(sekkiName[inForce->index]);
        r[schema::Sangen] = std::string(sangenName[sangenOf(n)]);
        r[schema::Setuiri] = twoDigits(setu->start.date.month, '/', setu->start.date.day);
        r[schema::Jikoku] = twoDigits(setu->start.hour, ':', setu->start.minute);
        k.days.push_back(std::move(r));
    }
    // Walks the months from the first date's month through the last date's, inclusive: 2023-11 to
    // 2024-02 gives 11, 12, 1, 2.
    for (int y = o.from.year, m = o.from.month; y < o.to.year || (y == o.to.year && m <= o.to.month);) {
        k.months.push_back(monthRecord(y, m));
        if (++m > 12) m = 1, ++y;
    }
    for (int y = o.from.year; y <= o.to.year; ++y) k.years.push_back(yearRecord(y));
    return k;
}

} // namespace hoshi::koyomi
