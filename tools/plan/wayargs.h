#pragma once
// The command-line options of a way to a destination, shared by
// hoshikura-plan and hoshikura-search: the sectors, the declination, the
// margin of the border warning and the line whose direction is searched,
// and the two places.

#include <optional>
#include <string>
#include <vector>

#include "direction.h"
#include "places.h"

namespace hoshi::tool {

struct WayOptions {
    DirectionRule rule;
    bool rhumb = false; // --line rhumb: the rhumb line's direction is searched
};

// When args[i] is --sectors, --declination, --margin or --line, reads it
// and its value (advancing i past the value) and returns true; false for
// any other argument. Throws Error in Japanese naming the option for a
// missing or bad value.
bool takeWayOption(const std::vector<std::string>& args, std::size_t& i, WayOptions& o);

// The origin and destination: each a stored place's name or coordinates;
// an origin of nullopt is the home place. The stored places are read only
// when a text is not coordinates or the home is needed. Throws Error naming
// 出発地 or 行き先, or the places file when it cannot be read.
std::pair<Place, Place> placesOf(const std::optional<std::string>& from, const std::string& to);

} // namespace hoshi::tool
