#pragma once
// The reader's named places (自宅, 事務所, a client's home …) with their
// latitude and longitude, and the reading of coordinates as map services and
// readers write them.
//
// The places live in "places.json" (UTF-8) in the settings folder beside
// hoshimi.ini (settings::folder()):
//
//   {"places": [{"name": "自宅", "latitude": 35.6812, "longitude": 139.7671, "home": true}, …]}
//
// Latitude is degrees north (south negative), longitude degrees east (west
// negative), on WGS84. At most one place is the home, the default origin.
// The file is replaced whole or not at all (common/filereplace.h), a link to
// it followed as for the settings file. A file that exists but cannot be
// read as places is reported, never read as empty and never overwritten.

#include <QString>
#include <optional>
#include <vector>

namespace hoshi {

struct Coordinates {
    double latitude = 0;  // degrees, -90..90, north positive
    double longitude = 0; // degrees, -180..180, east positive
};

struct Place {
    QString name;
    double latitude = 0;
    double longitude = 0;
    bool home = false;

    Coordinates coordinates() const { return {latitude, longitude}; }
    bool operator==(const Place&) const = default;
};

namespace places {

inline constexpr char fileName[] = "places.json";

// <settings folder>/places.json.
QString filePath();

// The stored places in their order; empty when there is no file yet.
// Throws Error naming the file when it cannot be read or holds no valid list
// (bad JSON, a place without a name, a coordinate out of range, two places of
// one name, two homes).
std::vector<Place> load();

// Replaces the stored list by `list` after checkList. Throws Error (nothing
// written) when the list is refused, the existing file cannot be read as
// places, or the file cannot be replaced (the reason said when the disk is
// full).
void save(const std::vector<Place>& list);

// Throws Error in the reader's words when `list` cannot be stored: an empty
// name or one with a line break (名前), two places of one name, a
// coordinate out of range (緯度, 経度), more than one home.
void checkList(const std::vector<Place>& list);

// The place of exactly that name (names compare as exact strings, after
// trimming blanks from `name`); nullptr when none.
const Place* find(const std::vector<Place>& list, const QString& name);
// The home place; nullptr when none is set.
const Place* home(const std::vector<Place>& list);

// load() then find(); nullopt when no place has that name.
std::optional<Place> findPlace(const QString& name);

} // namespace places

// Reads a latitude and longitude written as map services and readers write
// them; full-width digits and marks read as their ASCII forms.
//   35.6812, 139.7671                          decimal degrees, latitude first
//   (35.6812, 139.7671)                        in brackets
//   -33.8688 151.2093                          south and west negative
//   35.6812° N, 139.7671° E                    decimal with the hemisphere
//   35°40'52.3"N 139°46'01.6"E                 degrees, minutes, seconds (also ′ ″)
//   35°40.872'N 139°46.027'E                   degrees and decimal minutes
//   北緯35度40分52.3秒 東経139度46分1.6秒      北緯/南緯, 東経/西経, 度・分・秒
//   北緯35.6812度、東経139.7671度
// With N/S/E/W or 北緯/南緯/東経/西経 on both parts, either may come first.
// Throws ConversionError for a text that is no coordinate pair and
// OutOfRangeError for a latitude past 90, a longitude past 180, minutes or
// seconds of 60 or more. The message names the field (緯度, 経度; 座標 for
// the whole text), prefixed by `subject` when given ("行き先の緯度「95」は
// 範囲外です（-90～90）。"), and quotes the value.
Coordinates parseCoordinates(const QString& text, const QString& subject = {});

// A place by name or, when no place has that name, the coordinates `text`
// holds (as a place named by the text itself). `subject` names the field in
// errors, e.g. "出発地". Throws Error as load() does, or naming `subject`
// when the text is neither a place's name nor coordinates.
Place placeOrCoordinates(const std::vector<Place>& list, const QString& text, const QString& subject);

// "35.681200, 139.767100": six decimals (about 0.1 m), latitude first, the
// form parseCoordinates reads first.
QString coordinatesText(const Coordinates& c);
// "北緯35°40′52.3″ 東経139°46′01.6″" for showing to a reader.
QString coordinatesDms(const Coordinates& c);

} // namespace hoshi
