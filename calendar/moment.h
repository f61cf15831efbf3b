#pragma once
// The board of a moment: a date and time the reader is given ("we sign at
// 14:35 in Sapporo"), read on the clock of the reader's school, and the day
// record and two-hour slot it falls in; and the boundaries near it.
//
// Clocks (docs/clock.md):
//   standard  the time as given, Japan Standard Time (UTC+9, 135°E);
//   local     自然時: standard + (longitude − 135°) × 4 min;
//   solar     真太陽時: local + the equation of time at that instant.
// A day's first slot (子, 23–01時) opens that day: from 23:00 on the clock,
// a moment belongs to the next date's record and its slot 1.
//
// The guard: a moment within `guard` minutes of a slot change (odd hours),
// of the day change (23:00) or of a 節入り instant held by the calendar is
// near that boundary, and the board across it is named.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record.h"

namespace hoshi {

enum class Clock { standard, local, solar };

struct ClockInfo {
    Clock clock;
    std::string_view word; // the command line's word
    std::string_view name; // as screens and pages name it
};
inline constexpr std::array<ClockInfo, 3> clocks = {{
    {Clock::standard, "standard", "標準時"},
    {Clock::local, "local", "地方時"},
    {Clock::solar, "solar", "真太陽時"},
}};
const ClockInfo& clockInfo(Clock c);
// The clock of a word or a name; nullopt for any other text.
std::optional<Clock> findClock(std::string_view text);

// The meridian of standard time, degrees east, and its offset from UTC.
inline constexpr double standardMeridian = 135.0;
inline constexpr int standardUtcOffsetSeconds = 9 * 3600;

// Seconds since 1970-01-01 00:00 counted on one clock (any clock: the
// value says which date and time of day that clock shows).
using ClockSeconds = std::int64_t;

ClockSeconds clockSeconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// "YYYY/MM/DD HH:MM:SS".
std::string clockText(ClockSeconds t);
// "YYYY/MM/DD", the day table's key of the date.
std::string dateKeyOf(ClockSeconds t);

// "YYYY/MM/DD HH:MM" or "YYYY/MM/DD HH:MM:SS" (half-width digits, one space
// or more between date and time), a real date of 1312 or later and a time
// 00:00:00..23:59:59. ConversionError or OutOfRangeError naming 日時.
ClockSeconds parseMoment(std::string_view text);
// A longitude in degrees east, −180..180 (west negative): "141.35",
// "-0.5". ConversionError or OutOfRangeError naming 経度.
double parseLongitude(std::string_view text);
void checkLongitude(double degreesEast);

// The equation of time, apparent minus mean solar time, in seconds, at the
// instant that standard time shows as `standard`: positive when a sundial
// is ahead of the clock (+16.4 min early November).
double equationOfTime(ClockSeconds standard);

// The moment as the reader gives it.
struct Moment {
    ClockSeconds standard = 0;           // the date and time given, standard time
    double longitude = standardMeridian; // degrees east
    Clock clock = Clock::standard;
    std::string place; // the place's name when it was chosen by name
};

// What `clock` shows, in seconds after standard time, at the standard-time
// instant `standard` and a longitude.
double clockOffset(ClockSeconds standard, double longitude, Clock clock);
// The moment on its clock, to the nearest second.
ClockSeconds onClock(const Moment& m);

// The day record and slot 1..12 a time on the chosen clock falls in.
struct HourKey {
    std::string date; // the day table's key
    int slot = 1;
    bool operator==(const HourKey&) const = default;
};
HourKey hourKeyOf(ClockSeconds onClock);
// hoshikura-board's words for that board: "hour 2026/12/13 8".
std::string hourCommand(const HourKey& k);

inline constexpr int defaultGuardMinutes = 10;
inline constexpr int maxGuardMinutes = 60;
// A guard width 0..60 minutes; ConversionError or OutOfRangeError naming
// 境目の幅（分） otherwise.
int parseGuardMinutes(std::string_view text);

// A boundary near the moment.
struct Near {
    enum class What { slot, day, term } what;
    ClockSeconds at = 0;      // the boundary on the moment's clock
    std::int64_t seconds = 0; // at − the moment: positive ahead, negative passed
    // The board on the other side: by date ("hour 2026/12/13 8") across a
    // slot or day change; across a 節入り, the same day and slot with the
    // other solar term, by its inputs ("hour 丙寅 4 小雪 中元"), since the
    // calendar counts a term for the whole of its day. Empty when the
    // calendar has no record for it.
    std::string neighbour;
    std::optional<HourKey> neighbourKey; // the record and slot of a by-date neighbour
    std::string otherTerm;               // across a 節入り: the term the neighbour is read with
    std::string text;                    // "節入り（大雪 12/7 06:17）まで 8 分"
};
std::string_view nearWord(Near::What w); // "slot", "day", "term"

// The records of the day table by key (nullopt when there is none).
using RecordLookup = std::function<std::optional<CalendarRecord>(const std::string& key)>;

struct MomentBoard {
    Moment moment;
    ClockSeconds onClock = 0;
    double equationOfTime = 0; // seconds, at the moment
    HourKey key;
    int guardMinutes = defaultGuardMinutes;
    std::vector<Near> near; // in time order; empty when nothing is near
    // The lines a board of this moment carries (the screen, the report's
    // header, the text form): the moment on its clock, then each boundary.
    std::vector<std::string> lines() const;
};

// The record and slot of a moment and the boundaries within `guardMinutes`
// (1..60; 0 turns the guard off) of it, either side, both ends included. `lookup` reads the day table: for
// the 節入り instants (the records of the moment's standard date and the day after) and to know whether a
// neighbour's record exists.
MomentBoard boardOfMoment(const Moment& m, const RecordLookup& lookup,
                          int guardMinutes = defaultGuardMinutes);

} // namespace hoshi
