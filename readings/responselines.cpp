/*
 * Produces the lines about the response period (応期) of a direction. It finds the response board
 * whose given palace holds the direction's heaven stem and takes that board's centre stem. It then
 * reports the nearest year, month, day or hours after the snapshot's date that carry that stem.
 * Each nearest* helper starts from the snapshot's current values and steps forward by the stem
 * distance.
 */
#include "responselines.h"

#include <string_view>

#include "calendartext.h"
#include "errors.h"
#include "jiban.h"
#include "oukiban.h"

namespace hoshi {

namespace {

constexpr std::string_view heading =
    "『方位効果が顕現する応期の説明(凶の場合も吉の場合も効果が顕著に出る時期)』";

// Hour labels by hour index 1..12.
constexpr std::array<std::string_view, 13> hourLabel = {"",       "０時",   "２時",   "４時",   "６時",
                                                        "８時",   "１０時", "１２時", "１４時", "１６時",
                                                        "１８時", "２０時", "２２時"};

// Steps from the current stem c on to stem x, 1..10.
constexpr int stemDistance(StemNo x, StemNo c) {
    // The result is always 1..10, never 0, because an equal stem counts as a full cycle ahead.
    // Examples: x 3, c 3 gives 10; x 5, c 3 gives 2; x 2, c 7 gives 5.
    return x > c ? x - c : x - c + 10;
}

// The first hour 3..12 of a day of stem d whose stem is x; hours 3..12 carry
// all ten stems.
int firstHour(StemNo d, StemNo x) {
    // Returns the first matching hour from 3 on, or 0 (the empty label) when none matches.
    for (int h = 3; h <= 12; ++h)
        if (hourStem(d, h) == x) return h;
    return 0;
}

std::string nearestYear(const ResponseSnapshot& s, StemNo x) {
    // The search starts from the next year, so the current year is never reported. The year ten
    // later is added because a stem returns every ten years.
    int y = s.nen + 1;
    while (yearStem(y) != x) ++y;
    return std::to_string(y) + "年と" + std::to_string(y + 10) + "年";
}

std::string nearestMonth(const ResponseSnapshot& s, StemNo x) {
    checkRange(s.tuki, 1, 12, Field::month);
    // Example: month 11 with stem 4 and x 7 gives distance 3, so m is 14, which wraps to month 2
    // of the next year.
    int m = s.tuki + stemDistance(x, monthStem(s.nen, s.tuki));
    int y = s.nen;
    if (m > 12) {
        m -= 12;
        ++y;
    }
    return std::to_string(y) + "年 " + std::to_string(m) + "月";
}

std::string nearestDay(const ResponseSnapshot& s, StemNo x) {
    checkRange(s.tuki, 1, 12, Field::month);
    checkRange(s.niti, 1, 31, Field::day);
    checkRange(s.nitikan, 1, 10, Field::dayStem);
    int m = s.tuki;
    // The distance is at most 10, so the day passes the month's end at most once. For example, day
    // 28 of a 30-day month plus 5 becomes day 3 of the next month, and month 12 wraps to 1.
    int d = s.niti + stemDistance(x, s.nitikan);
    int length = daysInMonth(s.nen, m);
    if (d > length) {
        d -= length;
        m = m % 12 + 1;
    }
    return std::to_string(m) + "月" + std::to_string(d) + "日";
}

std::string nearestHour(const ResponseSnapshot& s, StemNo x) {
    checkRange(s.nitikan, 1, 10, Field::dayStem);
    checkRange(s.jisi, 1, 12, Field::hourSlot);
    int today = firstHour(s.nitikan, x);
    // The next day's stem is the current one plus one, with 10 wrapping to 1.
    int tomorrow = firstHour(s.nitikan % 10 + 1, x);
    // Today's matching hour counts only from the current slot on; an earlier hour is reported as
    // none.
    std::string todayText = today < s.jisi ? std::string("該当なし") : std::string(hourLabel[today]);
    return "当日は" + todayText + " そして翌日は" + std::string(hourLabel[tomorrow]);
}

} // namespace

std::vector<std::string> responseLines(BoardKind kind, const ResponseSnapshot& s, PalaceNo p) {
    requireOuterPalace(p, Field::palace);

    std::vector<std::string> lines = {"", std::string(heading)};

    const std::string& heaven = s.ten[static_cast<std::size_t>(p)];
    // A heaven name equal to kanName[1] is replaced by junganName before the lookup.
    const std::string& target = heaven == kanName[1] ? s.junganName : heaven;
    ResponseTable table = s.inyou == inyouName[1] ? ResponseTable::yang : ResponseTable::yin;
    auto stem = findName(kanName, target, 1);
    auto board = stem ? findResponseBoard(table, p, *stem) : std::nullopt;
    // An unknown stem name, or a stem that no board holds at p, returns just the blank line and
    // the heading.
    if (!board) return lines;

    // The target stem is the found board's centre palace, 5.
    StemNo x = responseStem(table, *board, 5);
    std::string n;
    switch (kind) {
    case BoardKind::year:
        n = nearestYear(s, x);
        break;
    case BoardKind::month:
        n = nearestMonth(s, x);
        break;
    case BoardKind::day:
        n = nearestDay(s, x);
        break;
    case BoardKind::hour:
        n = nearestHour(s, x);
        break;
    }
    lines.push_back("  このトキに実行すると「" + std::string(kanName[static_cast<std::size_t>(x)]) + "」" +
                    std::string(boardKindMarker(kind)) + "のトキに方位効果が最も現れます。");
    lines.push_back("  => 一番近いトキは、" + n + " です。");
    return lines;
}

} // namespace hoshi
