#pragma once
// A plan for a client's journey: origin and destination, the way between
// them and its direction, and the next periods whose board is good in that
// direction for a purpose. The planner window, hoshikura-plan and the
// printed plan page all read this one value.

#include <string>
#include <vector>

#include "boardkind.h"
#include "direction.h"
#include "places.h"

namespace hoshi {

// One period a purpose's search found good toward the plan's direction,
// with that direction's reading on its board.
struct PlanPeriod {
    std::string key;        // the calendar record's key
    int slot = 0;           // the hour slot 1..12 of an hour search, else 0
    std::string period;     // "2026年12月11日17時"
    std::string mark;       // the stem-pair mark of the direction, "○"
    std::string reading;    // the stem-pair reading of the direction
    std::string pattern;    // the direction's auspicious pattern, "" for none
    std::string directions; // every good direction of the board, "<南> <西> "
};

struct TravelPlan {
    Place from, to;
    Way way;
    bool rhumb = false; // the direction searched is the rhumb line's, else the geodesic's

    // The search, when one was made: the purpose's caption ("旅行"), the kind
    // of board, the record it started after, what it found and whether the
    // calendar ended first.
    std::string purpose;
    BoardKind kind = BoardKind::day;
    std::string fromDate;
    std::vector<PlanPeriod> periods;
    bool ranOff = false;
    std::string ranOffText; // what the search says when the calendar ended first

    const Course& course() const { return rhumb ? way.rhumb : way.geodesic; }
    PalaceNo toward() const { return course().palace; }
};

} // namespace hoshi
