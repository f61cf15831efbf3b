#pragma once
// hoshikura-board's argument grammar: the words that name one board, and
// the board they name.
//
// From explicit inputs:
//   year YEAR
//   month YEAR MONTH KANSI KYOKU           (month 1 belongs to the previous solar year)
//   day KANSI INYOU KYOKU SEKKI TUKIKAN
//   hour DAYKANSI SLOT SEKKI SANGEN
// By date, decoded from the calendar record with that exact key:
//   date year YYYY
//   month YYYY/MM
//   day YYYY/MM/DD
//   hour YYYY/MM/DD SLOT
// A date with a slash is read from the calendar; a year, having none, needs
// the word "date" (which may precede any by-date form). The explicit words
// are read by the calendar's own field readers (calendartext.h), as the
// record decoders read a record's fields.

#include <string>
#include <vector>

#include "boardrun.h"
#include "recordsource.h"

namespace hoshi::tool {

// Bad words on a command line: wrong count, unknown kind, a bad key form.
class UsageError : public Error {
public:
    using Error::Error;
};

// A by-date command whose record is missing or cannot be decoded.
class RecordError : public Error {
public:
    using Error::Error;
};

// True when the words name a board by date: they start with "date", or the
// word after the kind holds a slash.
bool isByDate(const std::vector<std::string>& words);

// Computes the board the words name; by-date forms read `calendar` through
// the board run of their kind. Throws UsageError, RecordError (naming the
// key), ConversionError or OutOfRangeError with a one-line reason, and Error
// when a table cannot be opened.
BoardSnapshot computeBoard(const std::vector<std::string>& words, Calculators& calc, const TKanMo1& kanmo,
                           RecordSource* calendar = nullptr);

} // namespace hoshi::tool
