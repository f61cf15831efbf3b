// The board of a moment: the clocks, the record and slot of a moment, the
// equation of time and the boundary guard.

#include <cmath>
#include <gtest/gtest.h>
#include <map>

#include "errors.h"
#include "generator/koyomi.h"
#include "moment.h"

namespace hoshi {
namespace {

constexpr double tokyo = 139.6917, sapporo = 141.35, naha = 127.6809, greenwich = 0.0, kyoto = 135.7681;

// The generated day records of a stretch of dates, looked up by key.
class Days {
public:
    Days(koyomi::CivilDate from, koyomi::CivilDate to) {
        koyomi::KoyomiOptions o;
        o.from = from;
        o.to = to;
        for (CalendarRecord& r : koyomi::generateKoyomi(o).days) records_[r.key()] = std::move(r);
    }
    RecordLookup lookup() const {
        return [this](const std::string& key) -> std::optional<CalendarRecord> {
            auto i = records_.find(key);
            if (i == records_.end()) return std::nullopt;
            return i->second;
        };
    }
    const std::map<std::string, CalendarRecord>& records() const { return records_; }

private:
    std::map<std::string, CalendarRecord> records_;
};

const Days& days() {
    static const Days d({2025, 12, 1}, {2028, 3, 31});
    return d;
}

struct Case {
    const char* given; // standard time
    double longitude;
    Clock clock;
    const char* onClock;
    const char* date;
    int slot;
};

// Each pair of rows shows a record or slot that changes with the clock.
const Case cases[] = {
    {"2026/12/13 14:35", sapporo, Clock::standard, "2026/12/13 14:35:00", "2026/12/13", 8},
    {"2026/12/13 14:35", sapporo, Clock::local, "2026/12/13 15:00:24", "2026/12/13", 9},
    {"2026/12/13 22:59", tokyo, Clock::standard, "2026/12/13 22:59:00", "2026/12/13", 12},
    {"2026/12/13 23:00", tokyo, Clock::standard, "2026/12/13 23:00:00", "2026/12/14", 1},
    {"2026/12/13 23:01", tokyo, Clock::standard, "2026/12/13 23:01:00", "2026/12/14", 1},
    {"2026/12/13 22:59", tokyo, Clock::local, "2026/12/13 23:17:46", "2026/12/14", 1},
    {"2026/12/13 22:40", sapporo, Clock::local, "2026/12/13 23:05:24", "2026/12/14", 1},
    {"2026/12/13 22:40", sapporo, Clock::standard, "2026/12/13 22:40:00", "2026/12/13", 12},
    // Across midnight backwards: Naha's clock is still on the day before.
    {"2026/12/14 00:20", naha, Clock::local, "2026/12/13 23:50:43", "2026/12/14", 1},
    {"2026/12/14 01:10", naha, Clock::standard, "2026/12/14 01:10:00", "2026/12/14", 2},
    {"2026/12/14 01:10", naha, Clock::local, "2026/12/14 00:40:43", "2026/12/14", 1},
    {"2026/12/14 23:20", naha, Clock::local, "2026/12/14 22:50:43", "2026/12/14", 12},
    // West of 135°: nine hours behind, and into the year before.
    {"2026/01/01 05:00", greenwich, Clock::local, "2025/12/31 20:00:00", "2025/12/31", 11},
    {"2026/01/01 05:00", greenwich, Clock::standard, "2026/01/01 05:00:00", "2026/01/01", 4},
    // Month and year ends, a leap day.
    {"2026/12/31 23:10", kyoto, Clock::standard, "2026/12/31 23:10:00", "2027/01/01", 1},
    {"2026/12/31 22:50", kyoto, Clock::local, "2026/12/31 22:53:04", "2026/12/31", 12},
    {"2027/02/28 23:30", tokyo, Clock::standard, "2027/02/28 23:30:00", "2027/03/01", 1},
    {"2028/02/28 23:30", tokyo, Clock::standard, "2028/02/28 23:30:00", "2028/02/29", 1},
    {"2028/02/29 22:50", sapporo, Clock::local, "2028/02/29 23:15:24", "2028/03/01", 1},
    // True solar time: a quarter of an hour ahead in November, behind in February.
    {"2026/11/03 12:50", standardMeridian, Clock::solar, "2026/11/03 13:06:27", "2026/11/03", 8},
    {"2026/11/03 12:50", standardMeridian, Clock::local, "2026/11/03 12:50:00", "2026/11/03", 7},
    {"2026/02/11 13:10", standardMeridian, Clock::solar, "2026/02/11 12:55:50", "2026/02/11", 7},
    {"2026/02/11 23:10", sapporo, Clock::solar, "2026/02/11 23:21:14", "2026/02/12", 1},
    // The table's first and last days.
    {"1900/01/01 00:05", tokyo, Clock::standard, "1900/01/01 00:05:00", "1900/01/01", 1},
    {"2100/12/31 23:30", tokyo, Clock::standard, "2100/12/31 23:30:00", "2101/01/01", 1},
    {"2100/12/31 23:30", naha, Clock::local, "2100/12/31 23:00:43", "2101/01/01", 1},
};

TEST(Moment, RecordAndSlotFollowTheClock) {
    for (const Case& c : cases) {
        const Moment m{parseMoment(c.given), c.longitude, c.clock, {}};
        const MomentBoard b = boardOfMoment(m, days().lookup(), 0);
        const std::string what = std::string(c.given) + " at " + std::to_string(c.longitude) + " on " +
                                 std::string(clockInfo(c.clock).word);
        EXPECT_EQ(clockText(b.onClock), c.onClock) << what;
        EXPECT_EQ(b.key, (HourKey{c.date, c.slot})) << what << ": " << hourCommand(b.key);
        EXPECT_TRUE(b.near.empty()) << what;
    }
}

TEST(Moment, RefusesBadInputNamingTheField) {
    const char* badMoments[] = {
        "2026/12/13",       "2026-12-13 14:35", "2026/12/13 14.35", "2026/12/13 24:00",
        "2026/02/30 10:00", "2026/12/13 ab:cd", "1200/01/01 10:00", ""};
    for (const char* text : badMoments) {
        try {
            parseMoment(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("日時"), std::string::npos) << e.what();
        }
    }
    for (const char* text : {"東経141", "181", "-180.5", "", "1e3", "nan"}) {
        try {
            parseLongitude(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("経度"), std::string::npos) << e.what();
        }
    }
    EXPECT_DOUBLE_EQ(parseLongitude("-0.5"), -0.5);
    EXPECT_EQ(parseMoment("2026/12/13  14:35:07"), clockSeconds(2026, 12, 13, 14, 35, 7));
    EXPECT_THROW(parseGuardMinutes("61"), OutOfRangeError);
    EXPECT_THROW(parseGuardMinutes("-1"), ConversionError);
    EXPECT_EQ(parseGuardMinutes("0"), 0);
    EXPECT_EQ(findClock("自然時"), Clock::local);
    EXPECT_EQ(findClock("solar"), Clock::solar);
    EXPECT_FALSE(findClock("sun"));
}

double eotAtNoon(int y, int m, int d) {
    return equationOfTime(clockSeconds(y, m, d, 12));
}

// Published values of the equation of time's yearly curve: the extremes
// +16.4 min (3 November) and −14.2 min (11–12 February), to a tenth of a
// minute, and the four zero crossings about 15–16 April, 13–14 June,
// 1–2 September and 25–26 December.
TEST(EquationOfTime, ExtremesAndZeroCrossingsOfTheYear) {
    struct Extreme {
        int month, fromDay, toDay;
        double minutes;
        int day;
    };
    for (const Extreme& e : {Extreme{11, 1, 10, 16.4, 3}, Extreme{2, 5, 20, -14.2, 11}}) {
        int bestDay = 0;
        double best = 0;
        for (int d = e.fromDay; d <= e.toDay; ++d) {
            const double v = eotAtNoon(2026, e.month, d);
            if (bestDay == 0 || std::fabs(v) > std::fabs(best)) bestDay = d, best = v;
        }
        EXPECT_NEAR(best / 60, e.minutes, 0.05) << "month " << e.month;
        EXPECT_LE(std::abs(bestDay - e.day), 1) << "month " << e.month;
    }
    struct Crossing {
        int month, day;
    };
    std::vector<Crossing> found;
    double before = eotAtNoon(2026, 1, 1);
    for (int n = 1; n < 365; ++n) {
        const ClockSeconds t = clockSeconds(2026, 1, 1, 12) + n * 86400LL;
        const double v = equationOfTime(t);
        if ((v > 0) != (before > 0)) {
            const std::string date = clockText(t);
            found.push_back({std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2))});
        }
        before = v;
    }
    const Crossing published[] = {{4, 16}, {6, 14}, {9, 2}, {12, 26}};
    ASSERT_EQ(found.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(found[i].month, published[i].month) << i;
        EXPECT_LE(std::abs(found[i].day - published[i].day), 1) << published[i].month << "/" << found[i].day;
    }
}

// Every day of a year against the Astronomical Almanac's low-precision
// formulae for the Sun (section C, "Low precision formulas for the Sun":
// mean longitude L, mean anomaly g, ecliptic longitude λ, obliquity ε;
// E = L − α), good to about 0.01° of right ascension (2.4 s), nutation
// left out (about 1 s).
TEST(EquationOfTime, FollowsTheAlmanacFormulaAllYear) {
    constexpr double deg = 3.14159265358979323846 / 180;
    for (int n = 0; n < 366; n += 1) {
        const ClockSeconds t = clockSeconds(2026, 1, 1, 12) + n * 86400LL;
        const double days =
            static_cast<double>(t - clockSeconds(2000, 1, 1, 21)) / 86400; // from J2000.0 (12h UT)
        const double L = std::fmod(280.460 + 0.9856474 * days, 360.0);
        const double g = std::fmod(357.528 + 0.9856003 * days, 360.0) * deg;
        const double lambda = (L + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * deg;
        const double eps = (23.439 - 0.0000004 * days) * deg;
        const double alpha = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda)) / deg;
        const double almanac = std::remainder(L - alpha, 360.0) * 240;
        EXPECT_NEAR(equationOfTime(t), almanac, 4.0) << clockText(t);
    }
}

// The figures of docs/clock.md (12:00 JST), to a second.
TEST(EquationOfTime, DocumentedFigures) {
    struct Figure {
        int y, m, d;
        double seconds;
    };
    const Figure figures[] = {
        {2026, 2, 11, -850.5}, {2026, 4, 15, -5.8}, {2026, 6, 13, 0.2},   {2026, 9, 1, -7.6},
        {2026, 11, 3, 986.8},  {2026, 12, 25, 8.4}, {1900, 11, 3, 980.2}, {2100, 2, 11, -843.0},
    };
    for (const Figure& f : figures)
        EXPECT_NEAR(eotAtNoon(f.y, f.m, f.d), f.seconds, 1.0) << f.y << "/" << f.m << "/" << f.d;
}

// The guard: near at 10 min, not at 10 min 1 s, either side of a slot
// change, the day change and a 節入り of the generated tables.
TEST(Guard, TenMinutesEitherSideOfEachBoundary) {
    const ClockSeconds slotChange = clockSeconds(2026, 12, 13, 15);
    const ClockSeconds dayChange = clockSeconds(2026, 12, 13, 23);
    // 大雪 of 2026, from the records: the day whose 節入り日 is its own date.
    std::optional<ClockSeconds> term;
    std::string termName;
    for (const auto& [key, r] : days().records())
        if (key.starts_with("2026/12/") && key.substr(5) == r[schema::Setuiri]) {
            const int h = std::stoi(r[schema::Jikoku].substr(0, 2)),
                      mi = std::stoi(r[schema::Jikoku].substr(3, 2));
            term = clockSeconds(2026, 12, std::stoi(key.substr(8, 2)), h, mi);
            termName = r[schema::Sekki];
        }
    ASSERT_TRUE(term);
    ASSERT_EQ(termName, "大雪");
    struct Boundary {
        ClockSeconds at;
        Near::What what;
    };
    for (const Boundary& b : {Boundary{slotChange, Near::What::slot}, Boundary{dayChange, Near::What::day},
                              Boundary{*term, Near::What::term}}) {
        for (const int offset : {-601, -600, -1, 0, 1, 600, 601}) {
            const Moment m{b.at + offset, standardMeridian, Clock::standard, {}};
            const MomentBoard board = boardOfMoment(m, days().lookup());
            std::vector<const Near*> of;
            for (const Near& n : board.near)
                if (n.what == b.what) of.push_back(&n);
            const bool inside = std::abs(offset) <= 600;
            ASSERT_EQ(of.size(), inside ? 1u : 0u) << nearWord(b.what) << " " << offset;
            if (!inside) continue;
            EXPECT_EQ(of[0]->seconds, -offset) << nearWord(b.what) << " " << offset;
            EXPECT_EQ(of[0]->at, b.at);
            // The neighbour is the board across the boundary.
            if (b.what == Near::What::term) {
                EXPECT_NE(of[0]->neighbour.find(" 小雪 "), std::string::npos) << of[0]->neighbour;
                EXPECT_NE(of[0]->text.find("節入り（大雪 "), std::string::npos) << of[0]->text;
            } else {
                const HourKey across = hourKeyOf(offset < 0 ? b.at : b.at - 1);
                EXPECT_EQ(of[0]->neighbour, hourCommand(across)) << offset;
                EXPECT_NE(across, board.key);
            }
        }
    }
    // A day change also names the slot change only once.
    const MomentBoard d =
        boardOfMoment({dayChange - 60, standardMeridian, Clock::standard, {}}, days().lookup());
    ASSERT_EQ(d.near.size(), 1u);
    EXPECT_EQ(d.near[0].neighbour, "hour 2026/12/14 1");
    EXPECT_NE(d.near[0].text.find("まで 1 分"), std::string::npos) << d.near[0].text;
}

TEST(Guard, OnTheChosenClockAndAtTheTablesEnds) {
    // 14:35 standard is 15:00:24 in Sapporo: just past the slot change.
    const MomentBoard s =
        boardOfMoment({parseMoment("2026/12/13 14:35"), sapporo, Clock::local, {}}, days().lookup());
    ASSERT_EQ(s.near.size(), 1u);
    EXPECT_EQ(s.near[0].seconds, -24);
    EXPECT_EQ(clockText(s.near[0].at), "2026/12/13 15:00:00");
    EXPECT_EQ(s.near[0].neighbour, "hour 2026/12/13 8");
    // Guard 0 turns the guard off, even on a boundary.
    EXPECT_TRUE(boardOfMoment(s.moment, days().lookup(), 0).near.empty());
    EXPECT_TRUE(boardOfMoment({clockSeconds(2026, 12, 13, 23), 135, Clock::standard, {}}, days().lookup(), 0)
                    .near.empty());
    // A neighbour outside the calendar is named so, and has no key.
    const MomentBoard first =
        boardOfMoment({parseMoment("2025/11/30 23:05"), tokyo, Clock::standard, {}}, days().lookup());
    ASSERT_EQ(first.near.size(), 1u);
    EXPECT_EQ(first.near[0].what, Near::What::day);
    EXPECT_TRUE(first.near[0].neighbour.empty());
    EXPECT_FALSE(first.near[0].neighbourKey);
    EXPECT_NE(first.near[0].text.find("暦の範囲外"), std::string::npos) << first.near[0].text;
    EXPECT_THROW(boardOfMoment(s.moment, days().lookup(), 61), OutOfRangeError);
    EXPECT_THROW(boardOfMoment({0, 200, Clock::local, {}}, days().lookup()), OutOfRangeError);
}

} // namespace
} // namespace hoshi
