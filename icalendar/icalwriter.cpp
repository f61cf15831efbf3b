/*
 * Builds an iCalendar text with libical from CalendarEvent records and writes it to a file through
 * replaceFile. icsText adds a hand-built Asia/Tokyo VTIMEZONE only when some event is timed and
 * the Tokyo zone is chosen, and it gives every event the same UTC DTSTAMP. All-day events get DATE
 * values; timed events get either local times tagged TZID=Asia/Tokyo or UTC times nine hours
 * earlier. The calendar component is held by a unique_ptr, so the events added to it are freed
 * with it.
 */
#include "icalwriter.h"

#include <libical/ical.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "filereplace.h"

namespace hoshi {

namespace {

constexpr char tokyo[] = "Asia/Tokyo";
constexpr int tokyoOffset = 9 * 3600; // Japan has kept +09:00 without summer time since 1951

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

icaltimetype dateOf(int y, int m, int d) {
    icaltimetype t = icaltime_null_date();
    t.year = y;
    t.month = m;
    t.day = d;
    // Normalizing rolls an overflowing day into the next month, so dateOf(2024, 1, 32) is 1
    // February; the default all-day end relies on this when it passes day + 1.
    return icaltime_normalize(t);
}

icalcomponent* tokyoZone() {
    icalcomponent* zone = icalcomponent_new(ICAL_VTIMEZONE_COMPONENT);
    icalcomponent_add_property(zone, icalproperty_new_tzid(tokyo));
    icalcomponent* standard = icalcomponent_new(ICAL_XSTANDARD_COMPONENT);
    // This is a single standard observance from 1970 with the same offset before and after, so the
    // zone never changes its offset.
    icaltimetype start = icaltime_null_time();
    start.year = 1970;
    start.month = 1;
    start.day = 1;
    icalcomponent_add_property(standard, icalproperty_new_dtstart(start));
    icalcomponent_add_property(standard, icalproperty_new_tzoffsetfrom(tokyoOffset));
    icalcomponent_add_property(standard, icalproperty_new_tzoffsetto(tokyoOffset));
    icalcomponent_add_property(standard, icalproperty_new_tzname("JST"));
    icalcomponent_add_component(zone, standard);
    return zone;
}

// A time of Japan's civil clock, as a property of the zone.
icalproperty* timeProperty(icalproperty* (*make)(icaltimetype), const CalendarEvent& e, int addHours,
                           EventZone zone) {
    icaltimetype t = icaltime_null_time();
    t.year = e.year;
    t.month = e.month;
    t.day = e.day;
    // addHours is 0 for the start and e.hours for the end; an hour past 23, such as 23 + 2 = 25,
    // is rolled by normalize to 1:00 the next day.
    t.hour = e.hour + addHours;
    if (zone == EventZone::utc) {
        // Example: 23:00 in Japan becomes hour 14, and 1:00 becomes hour −8, which normalize turns
        // into 16:00 UTC on the previous day.
        t.hour -= tokyoOffset / 3600;
        t = icaltime_normalize(t);
        t.zone = icaltimezone_get_utc_timezone();
        return make(t);
    }
    t = icaltime_normalize(t);
    icalproperty* p = make(t);
    icalproperty_add_parameter(p, icalparameter_new_tzid(tokyo));
    return p;
}

} // namespace

std::string icsText(const std::vector<CalendarEvent>& events, EventZone zone) {
    Component cal(icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                                      icalproperty_new_prodid("-//Hoshikura//Hoshikura//JA"),
                                      icalproperty_new_calscale("GREGORIAN"), nullptr));
    const bool timed =
        std::any_of(events.begin(), events.end(), [](const CalendarEvent& e) { return e.hour >= 0; });
    // The VTIMEZONE is added only when some TZID parameter will refer to it, so all-day and UTC
    // files carry none.
    if (timed && zone == EventZone::tokyo) icalcomponent_add_component(cal.get(), tokyoZone());
    const icaltimetype stamp = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
    for (const CalendarEvent& e : events) {
        icalcomponent* ev = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(ev, icalproperty_new_uid(e.uid.c_str()));
        icalcomponent_add_property(ev, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(ev, icalproperty_new_summary(e.summary.c_str()));
        if (!e.description.empty())
            icalcomponent_add_property(ev, icalproperty_new_description(e.description.c_str()));
        if (e.hour < 0) {
            icalcomponent_add_property(ev, icalproperty_new_dtstart(dateOf(e.year, e.month, e.day)));
            icalcomponent_add_property(
                ev, icalproperty_new_dtend(e.endYear ? dateOf(e.endYear, e.endMonth, e.endDay)
                                                     : dateOf(e.year, e.month, e.day + 1)));
        } else {
            icalcomponent_add_property(ev, timeProperty(icalproperty_new_dtstart, e, 0, zone));
            icalcomponent_add_property(ev, timeProperty(icalproperty_new_dtend, e, e.hours, zone));
        }
        // TRANSPARENT keeps these events from marking their time as busy.
        icalcomponent_add_property(ev, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(cal.get(), ev);
    }
    // The _r form returns a buffer the caller owns, released with icalmemory_free_buffer; a null
    // result gives empty text.
    char* text = icalcomponent_as_ical_string_r(cal.get());
    std::string out = text ? text : "";
    icalmemory_free_buffer(text);
    return out;
}

void writeIcs(const std::filesystem::path& file, const std::vector<CalendarEvent>& events, EventZone zone) {
    replaceFile(file, icsText(events, zone));
}

} // namespace hoshi
