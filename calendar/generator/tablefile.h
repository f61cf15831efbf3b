#pragma once
// The calendar table files: one SQLite database per table, named by
// schema.h, holding one table of TEXT columns named by the schema's fields
// and its unique key index, rows in key order. Written with Qt Sql (QSQLITE).
//
// A replacement never leaves half a table or a mixed set in place, also
// when it is killed:
//   1. under the folder's exclusive lock (calendarlock.h), taken before
//      anything is read;
//   2. each new table is written complete under a temporary name
//      ".暦日.DB.tmpPID" in the same folder and checked (PRAGMA
//      integrity_check);
//   3. a journal left beside a table in place (a writer killed mid-post) is
//      rolled back into it, as SQLite does for a hot journal, or removed, so
//      that it can never be rolled into the new table;
//   4. the marker file ".koyomi-replace" is put in place (written whole, then
//      renamed), one line per table, "TEMPORARY<TAB>TABLE": from here on the
//      replacement goes forward;
//   5. the temporaries are renamed over the tables, then the marker goes.
// A run that finds a marker (the last run was killed in step 5) finishes
// that replacement first: every temporary it names that is still there is
// renamed over its table. Temporaries without a marker are removed: the
// tables they were to replace are still in place.

#include <filesystem>
#include <span>
#include <vector>

#include "calendarlock.h"
#include "record.h"
#include "schema.h"

namespace hoshi::koyomi {

struct Koyomi;

inline constexpr char replaceMarkerName[] = ".koyomi-replace";

// The calendar folder held for replacing tables. Taking it takes the
// exclusive lock (Error when a program has the calendar open), finishes an
// interrupted replacement, removes what killed runs left and resolves stale
// journals, in that order.
class TableReplacement {
public:
    explicit TableReplacement(const std::filesystem::path& dbDir);

    // The records of a table in place, read under the lock (readTable).
    std::vector<CalendarRecord> read(schema::TableKind kind) const;

    // Replaces the tables of `kinds` by `records` (in key order) together.
    // Throws hoshi::Error naming the table; the tables in place then stay
    // as they were.
    void replace(std::span<const schema::TableKind> kinds,
                 std::span<const std::span<const CalendarRecord>> records);

private:
    std::filesystem::path dir_;
    CalendarLock lock_;
};

// Throws hoshi::Error when the folder or the file cannot be written.
void writeTable(const std::filesystem::path& dbDir, schema::TableKind kind,
                std::span<const CalendarRecord> records);
// All three tables; creates dbDir.
void writeKoyomi(const std::filesystem::path& dbDir, const Koyomi& koyomi);

// The records of a table file in key order. Throws hoshi::Error naming the
// file when it is missing, is not a table of that kind, or cannot be read
// to its end (a damaged page): never a part of the table.
std::vector<CalendarRecord> readTable(const std::filesystem::path& dbDir, schema::TableKind kind);

} // namespace hoshi::koyomi
