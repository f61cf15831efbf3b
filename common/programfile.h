#pragma once
// The one finder of files the program reads: pictures, the icon, tunes
// (beside the program in the build tree, in share/hoshikura/ when
// installed) and the calendar folder "db" (the reader's own copy, made from
// the installed calendar on first use, or the one beside the program).

#include <QString>
#include <string>
#include <vector>

namespace hoshi {

// The path of `name` beside the executable when it is there; else in the
// installed data folder (<prefix>/share/hoshikura beside <prefix>/bin) when
// it is there; else beside the executable.
QString programFile(const QString& name);

// The installed data folder, <executable's folder>/../share/hoshikura.
QString installedDataFolder();

// The places a calendar folder may be found, in the finder's order.
struct CalendarPlaces {
    QString reader;    // $XDG_DATA_HOME/Hoshikura/db (~/.local/share/Hoshikura/db)
    QString installed; // share/hoshikura/db of the installed program
    QString beside;    // db beside the executable (the build tree)
};

// The places of this program and this user.
CalendarPlaces calendarPlaces();

// The calendar folder to use: the reader's copy when it exists; else, when
// an installed calendar exists, a new reader's copy of it (on failure the
// installed calendar itself, read-only, and `problem` says why); else the
// calendar beside the program.
QString findCalendar(const CalendarPlaces& places, QString* problem = nullptr);

// Copies the three tables of `from` into the new folder `to`, atomically:
// into a temporary folder beside `to`, flushed to disk, then renamed to `to`.
// On failure nothing is left at `to` nor beside it, and the returned text
// (Japanese, naming the file) says why; empty on success. When another
// process made `to` meanwhile, its copy is kept and this one dropped.
QString copyCalendar(const QString& from, const QString& to);

// findCalendar(calendarPlaces()); a failed copy is told on standard error.
QString findCalendarFolder();

// For a command-line tool: the folder used when its arguments name none.
// Nothing is copied when the arguments name one with --db.
QString findCalendarFolder(const std::vector<std::string>& args);

} // namespace hoshi
