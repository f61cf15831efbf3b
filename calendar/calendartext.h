#pragma once
// The calendar's text forms, in one place: the key of each table and what
// makes it a real date, the integers, 干支, 陰陽, 局, 節気 and 3元 of a
// record as the decoders read them, the labels of hours and periods, and
// the one set of messages that refuse each of them. The store, the record
// decoders, the import checks, the readings, the purpose labels and the
// tools all read and word these through here.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "schema.h"
#include "vocabulary.h"

namespace hoshi {

// A fault of a record, in the user's words (the field as the grid titles it,
// the value, what it may hold). Form: a text not in the field's form (a
// conversion error); Range: a date, name or number outside its calendar or table.
struct RecordFault {
    enum class Kind { Form, Range } kind;
    std::string text;
};

// ---- numbers and dates

// The integer value of a text: optional sign and decimal digits only.
// ConversionError naming the field otherwise.
int integerValue(std::string_view text, Field what);

// The value of a run of ASCII digits, -1 when any character is not one.
int digitsValue(std::string_view text);

// The Gregorian calendar: leap years and the length of a month 1..12.
constexpr bool isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
constexpr int daysInMonth(int y, int m) {
    constexpr int length[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : length[m - 1];
}
constexpr bool isRealDate(int y, int m, int d) {
    return m >= 1 && m <= 12 && d >= 1 && d <= daysInMonth(y, m);
}

// The first year the calendar's rules hold for.
inline constexpr int firstCalendarYear = 1312;

// What is wrong with the key of a record of `table`: not in the table's
// form (YYYY, YYYY/MM, YYYY/MM/DD, half-width digits), before 1312, or not
// a real month or day. nullopt for a good key.
std::optional<RecordFault> keyFault(schema::TableKind table, std::string_view key);

// ---- the fields of a record as the decoders read them

// "丙寅" → (3, 3); OutOfRangeError naming the character that is not a stem
// or a branch.
std::pair<StemNo, BranchNo> readKansi(std::string_view text);
// 0 for "陰", 1 for "陽"; OutOfRangeError (inyouFault) otherwise.
int readInyou(std::string_view text);
// The ju of a 局 text: its first character as a number (ConversionError).
int readKyoku(std::string_view text);
// What is wrong with a stored 局: anything but one digit 1..9, optionally
// followed by "局". nullopt for a good one.
std::optional<RecordFault> kyokuFault(std::string_view text);
// The index 0..23 of a solar term's name, nullopt for any other text.
std::optional<int> findSekki(std::string_view text);
// The index 0..23 of a solar term; OutOfRangeError naming 節気 otherwise.
int readSekki(std::string_view text);
// 1..3 for 上元, 中元, 下元; OutOfRangeError naming 3元 otherwise.
int readSangen(std::string_view text);

// The refusal of a 陰陽 text other than "陰" or "陽".
std::string inyouFault(std::string_view inyou);

// ---- hours and periods

// The two-hour period of a slot 1..12 (子 = 1, from 23時).
// "23時", "1時" … "21時": its start as the method writes it.
std::string hourStart(int slot);
// The hour 0..23 the period of a slot 1..12 starts at: 23, 1, 3 … 21.
int slotStartHour(int slot);
// "子の刻" … "亥の刻".
std::string hourName(int slot);
// "23時", "01時" … "21時": the hour screen's marks under its time bar.
std::string hourMark(int slot);
// "23-01時の運勢" … "21-23時の運勢": the hour screen's period text.
std::string hourFortune(int slot);

// A period as the purpose screens name it: "2001年", "2001年5月",
// "2001年5月4日", "2001年5月4日7時" (month, day, slot 0 where the period has none).
std::string periodLabel(int year, int month = 0, int day = 0, int slot = 0);
// A period as the detail report heads it: "2001年 ", "2001年5月 ",
// "2001年5月3日 ", "2001年5月3日 巳の刻 ".
std::string periodHeading(int year, int month = 0, int day = 0, int slot = 0);

} // namespace hoshi
