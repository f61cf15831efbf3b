#pragma once
// From an origin to a destination: the distance and azimuth on the WGS84
// ellipsoid (GeographicLib) along the geodesic (the shortest way) and the
// rhumb line (a constant bearing), the direction of the board each falls
// in, and how sure that is.
//
// The direction is taken from the azimuth measured from the reader's north:
// true north, or magnetic north when a declination is given
// (reference = true azimuth - declination, declination east positive, so
// 西偏 7.5° adds 7.5°). Each direction is a sector of the compass, clockwise
// from its start border (inclusive) to its end border (exclusive):
//   45°   (the usual): 北 337.5°–22.5°, 北東 22.5°–67.5°, … every sector 45°;
//   30-60: 北・東・南・西 30° each (北 345°–15°), the four between 60°
//          (北東 15°–75°).
// A warning names both directions when the reference azimuth lies within
// the margin (3° unless set) of a border, and both lines' directions when
// the geodesic and the rhumb line fall in different ones; it says so when
// the destination lies within 200 km of the origin's antipode, where the
// shortest way may start in any direction.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "places.h"
#include "vocabulary.h"

namespace hoshi {

enum class Sectors {
    even45,    // eight sectors of 45°
    cardinal30 // 30° for 北・東・南・西, 60° for the four between
};

struct DirectionRule {
    Sectors sectors = Sectors::even45;
    double declination = 0; // degrees, east positive; 0: true north
    double margin = 3;      // degrees either side of a border that warn
};

// One sector: the palace of its direction, its start border and width, in
// degrees from the reader's north, clockwise.
struct Sector {
    PalaceNo palace;
    double start, width;
};

// The eight sectors clockwise from 北.
std::span<const Sector> sectorsOf(Sectors s);

// The direction of an azimuth (degrees from the reader's north, any value;
// taken modulo 360) under a sector scheme.
PalaceNo directionOf(double referenceAzimuth, Sectors s);

// The direction's name as the board's labels and the detail window name it:
// "東南", "北".
std::string directionName(PalaceNo p);
// The palace of a direction written "東南" or "南東" (either order for the
// four between), with or without "<>"; 0 for any other text.
PalaceNo directionFromText(std::string_view text);

// One of the two lines from origin to destination.
struct Course {
    double distanceKm = 0;
    double azimuth = 0;   // at the origin, from true north, [0, 360)
    double reference = 0; // from the reader's north (declination applied), [0, 360)
    PalaceNo palace = 0;  // the direction of `reference`
    double border = 0;    // the nearest sector border, from the reader's north
    double toBorder = 0;  // degrees from `reference` to it (>= 0)
    PalaceNo across = 0;  // the direction on the other side of that border
};

struct Way {
    DirectionRule rule;
    Course geodesic, rhumb;
    // The doubts in the reader's words, "" when there is none.
    std::string warning;
};

// The way from `from` to `to` under `rule`. Throws Error when the two are
// less than a metre apart (no azimuth), OutOfRangeError for a margin
// outside 0..22.5 or a declination outside -180..180.
Way wayBetween(const Coordinates& from, const Coordinates& to, const DirectionRule& rule);

// "45" or "30-60"; and the scheme of such a word (nullopt for another).
std::string_view sectorsWord(Sectors s);
std::optional<Sectors> sectorsFromWord(std::string_view word);

// A declination as a reader writes it: "7.5W", "西偏7.5", "7.5° 西偏",
// "西7.5", "-7.5" (west negative), "E3", "東偏3", "+3", "0". A non-zero number
// without a sign or a side is refused (which side is not guessed).
// Throws ConversionError / OutOfRangeError naming 偏角 and quoting the text.
double parseDeclination(const std::string& text);
// "西偏 7.50°", "東偏 3.00°", "なし（真北）" for 0.
std::string declinationText(double declination);

// "123.46" (degrees or km to 0.01), the form every output uses.
std::string fixed2(double v);
// An azimuth to 0.01°, within 0.00 … 359.99 (359.996 shows as 0.00).
std::string azimuthText(double azimuth);

} // namespace hoshi
