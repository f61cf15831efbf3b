#pragma once
// Calendar events written as iCalendar (RFC 5545) with libical: an all-day
// event over whole days, or a timed event in Asia/Tokyo (with its
// VTIMEZONE) or in UTC. Each event carries a UID of its own, so a calendar
// application that imports the file again updates the events instead of
// adding copies.

#include <filesystem>
#include <string>
#include <vector>

namespace hoshi {

struct CalendarEvent {
    std::string uid;
    std::string summary;
    std::string description;
    int year = 0, month = 0, day = 0; // the first day (Japan's civil date)
    int hour = -1;                    // the start hour in Japan; -1: all day
    int hours = 2;                    // a timed event's length
    // An all-day event's end: the day after its last; 0: the day after its first.
    int endYear = 0, endMonth = 0, endDay = 0;
};

enum class EventZone { tokyo, utc };

// The VCALENDAR text of the events, lines folded and ended with CRLF.
std::string icsText(const std::vector<CalendarEvent>& events, EventZone zone = EventZone::tokyo);

// Writes icsText into `file`, whole or not at all (FileError naming the file).
void writeIcs(const std::filesystem::path& file, const std::vector<CalendarEvent>& events,
              EventZone zone = EventZone::tokyo);

} // namespace hoshi
