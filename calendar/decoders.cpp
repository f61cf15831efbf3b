/*
 * Turns the text fields of calendar records into the numeric inputs of the day, hour, month and
 * year board calculators, and supplies the solar-year and solar-month stem rules those inputs
 * need. Day and hour decoding share decodeDate, which writes year, month and day into the board
 * one by one. recordFault runs the key check, then the 局 check, then the caller's BoardCheck, and
 * turns a thrown error into a RecordFault. yearMonthStems moves the year stem back before 立春 and
 * the month stem back before the month's entry day taken from setsuiriDay.
 */
#include "decoders.h"

#include <string>
#include <tuple>

#include "text.h"

namespace hoshi {

namespace {

// Positions and counts are as utf8Slice takes them, and the slice is copied into a std::string so
// the result outlives `text`.
std::string chars(std::string_view text, std::size_t from, std::size_t n) {
    return std::string(utf8Slice(text, from, n));
}

struct Ymd {
    int year, month, day;
    std::string monthText, dayText;
};

// Steps 1-3 of the day and hour decoders: year, month 1..12, day 1..31 of 日.
template <typename Board> Ymd decodeDate(const std::string& key, Board& b) {
    // Each field is written to the board as soon as it passes, so a later failure leaves the
    // earlier fields set. The year is read from characters 1..4 of the key, the month from 6..7
    // and the day from 9..10; characters 0, 5 and 8 are not read.
    Ymd d;
    d.year = integerValue(chars(key, 1, 4), Field::year);
    b.nen = d.year;
    d.monthText = chars(key, 6, 2);
    d.month = integerValue(d.monthText, Field::month);
    checkRange(d.month, 1, 12, Field::month);
    b.tuki = d.month;
    d.dayText = chars(key, 9, 2);
    d.day = integerValue(d.dayText, Field::day);
    checkRange(d.day, 1, 31, Field::day);
    b.niti = d.day;
    return d;
}

// The term's palace when 節気 is one of the 24 names; otherwise the palace is left as it was.
void decodeSekkiPalace(std::optional<int> sekki, PalaceNo& palace) {
    // An index of 24 or more is treated like an empty optional and leaves `palace` as it was.
    if (sekki && *sekki < 24) palace = sekkiPalaceTable[static_cast<std::size_t>(*sekki)];
}

} // namespace

void decodeDayRecord(const CalendarRecord& r, Tdayban& d) {
    const Ymd date = decodeDate(r[schema::Key], d);
    decodeSekkiPalace(findSekki(r[schema::Sekki]), d.sekkiPalace);
    // The month and day texts are joined before parsing: "02" and "03" give 203, the mmdd form
    // that yearMonthStems expects.
    std::tie(d.nenkan, d.tukikan) =
        yearMonthStems(integerValue(date.monthText + date.dayText, Field::monthAndDay), date.year);
    std::tie(d.kan, d.si) = readKansi(r[schema::Kansi]);
    d.inyou = readInyou(r[schema::Inyou]);
    d.kyoku = readKyoku(r[schema::Kyoku]);
}

void decodeHourRecord(const CalendarRecord& r, int slot, Tjiban& j) {
    // The slot is checked before anything is written, so a bad slot leaves the board untouched.
    checkRange(slot, 1, 12, Field::hourSlot);
    j.jisi = slot;
    // Only the writes into the board are needed here; the returned Ymd is discarded.
    decodeDate(r[schema::Key], j);
    decodeSekkiPalace(findSekki(r[schema::Sekki]), j.sekkiPalace);
    std::tie(j.nitikan, j.nitisi) = readKansi(r[schema::Kansi]);
    j.sekkiNo = readSekki(r[schema::Sekki]);
    j.sangen = readSangen(r[schema::Sangen]);
}

void decodeMonthRecord(const CalendarRecord& r, Ttukiban& t, Tnenban& n) {
    const std::string& key = r[schema::Key];
    t.nen = integerValue(chars(key, 1, 4), Field::year);
    t.tuki = integerValue(chars(key, 6, 2), Field::month);
    checkRange(t.tuki, 1, 12, Field::month);
    // The year board gets solarYearOfMonth's year rather than the key's year, and nenKansi is
    // called only after that year is set.
    n.nen = solarYearOfMonth(t.nen, t.tuki);
    n.nenKansi();
    std::tie(t.kan, t.si) = readKansi(r[schema::Kansi]);
    t.kyoku = readKyoku(r[schema::Kyoku]);
}

void decodeYearRecord(const CalendarRecord& r, Tnenban& n) {
    n.nen = integerValue(r[schema::Key], Field::year);
    std::tie(n.kan, n.si) = readKansi(r[schema::Kansi]);
    n.kyoku = readKyoku(r[schema::Kyoku]);
}

std::optional<RecordFault> recordFault(schema::TableKind table, const CalendarRecord& r,
                                       const BoardCheck& computes) {
    // Checks stop at the first fault, so the computation is tried only on a record whose key and 局
    // have passed.
    auto fault = keyFault(table, r[schema::Key]);
    if (!fault) fault = kyokuFault(r[schema::Kyoku]);
    if (!fault) {
        try {
            computes(table, r);
        } catch (const OutOfRangeError& e) {
            // An OutOfRangeError is reported as a Range fault, and any other Error as a Form
            // fault.
            fault = RecordFault{RecordFault::Kind::Range, e.what()};
        } catch (const Error& e) {
            fault = RecordFault{RecordFault::Kind::Form, e.what()};
        }
    }
    if (fault) fault->text = visibleText(fault->text); // the quoted value may hold control characters
    return fault;
}

int stemNumber(std::string_view name) {
    return stemOf(name);
}
namespace {

// Entry day of each Gregorian month's solar month, by year mod 12.
constexpr std::array<std::array<int, 12>, 12> setsuiriDay = {{
    {6, 5, 6, 5, 6, 6, 7, 8, 8, 8, 8, 7},
    {6, 4, 6, 5, 6, 6, 7, 8, 8, 9, 8, 8},
    {6, 4, 6, 5, 6, 6, 8, 8, 8, 9, 8, 8},
    {6, 5, 6, 6, 6, 7, 8, 8, 9, 9, 8, 8},
    {6, 5, 6, 5, 6, 6, 7, 8, 8, 9, 8, 7},
    {6, 4, 6, 5, 6, 6, 7, 8, 8, 9, 8, 8},
    {6, 5, 6, 6, 6, 6, 8, 8, 8, 9, 8, 8},
    {6, 5, 7, 6, 7, 7, 8, 9, 9, 9, 8, 8},
    {7, 5, 6, 5, 6, 6, 7, 8, 8, 9, 8, 7},
    {6, 4, 6, 5, 6, 6, 7, 8, 8, 9, 8, 8},
    {6, 4, 6, 5, 6, 6, 8, 8, 8, 9, 8, 8},
    {6, 5, 7, 6, 6, 7, 8, 8, 9, 9, 8, 8},
}};

} // namespace

int beforeRisshun(int year, int mmdd) {
    // floorMod keeps the index in 0..11 for any year. Example: 2024 gives 8, which is not in the
    // set, so the cutoff is 205 and 3 February (203) yields 1.
    int r = floorMod(year, 12);
    bool fourth = r == 1 || r == 2 || r == 5 || r == 9 || r == 10; // 立春 on 4 February
    return mmdd < (fourth ? 204 : 205) ? 1 : 0;
}

int beforeSetsuiri(int year, int mmdd) {
    int m = mmdd / 100, d = mmdd % 100;
    // A month number outside 1..12 is treated as falling on or after its entry day.
    if (m < 1 || m > 12) return 0;
    return d < setsuiriDay[static_cast<std::size_t>(floorMod(year, 12))][static_cast<std::size_t>(m - 1)] ? 1
                                                                                                          : 0;
}

std::pair<StemNo, StemNo> yearMonthStems(int mmdd, int year) {
    const StemNo y = hoshi::yearStem(beforeRisshun(year, mmdd) ? year - 1 : year);
    StemNo m = hoshi::monthStem(year, mmdd / 100);
    // The month stem steps back one, wrapping from 1 to 10. Example: for 3 February 2024, row 8
    // gives a February entry day of 5, and 3 is less than 5, so month 2's stem is replaced by the
    // one before it.
    if (beforeSetsuiri(year, mmdd)) m = m == 1 ? 10 : m - 1;
    return {y, m};
}

} // namespace hoshi
