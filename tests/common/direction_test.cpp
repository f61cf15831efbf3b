// The way to a destination: distances and azimuths against GeographicLib's
// own command-line solvers, the sector borders, the declination and the
// warnings.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "direction.h"
#include "errors.h"

namespace hoshi {
namespace {

// The first line a solver prints for one input line; fails when the solver
// cannot be run (CI installs geographiclib-tools through install-deps.sh).
std::string solve(const std::string& command, const std::string& input) {
    // The input holds only digits, signs, dots and spaces, so single quotes around it are enough
    // for the shell.
    const std::string line = "echo '" + input + "' | " + command;
    FILE* pipe = popen(line.c_str(), "r");
    // If the pipe cannot be opened the result is empty; the parsed values then stay 0 and the
    // caller's ASSERT_GT checks fail.
    if (!pipe) return {};
    char buffer[512] = {};
    // Only the first line is read, up to 511 bytes; no output gives an empty string.
    std::string out = fgets(buffer, sizeof buffer, pipe) ? buffer : "";
    const int status = pclose(pipe);
    // A solver that is missing or fails makes pclose return a non-zero status.
    EXPECT_EQ(status, 0) << command << " failed: is geographiclib-tools installed?";
    return out;
}

// Each route is solved twice: GeodSolve -i prints the start azimuth, the end azimuth and the
// geodesic distance in metres, RhumbSolve -i the constant azimuth and the rhumb distance, both
// with nine decimals.
TEST(Way, AgreesWithGeographicLibsSolvers) {
    struct Row {
        const char* what;
        Coordinates from, to;
        const char *geodesic, *rhumb; // the directions, 45° sectors, true north
    };
    // The rows cover the 180° meridian, both poles, the four due directions, the southern
    // hemisphere, and long routes where the geodesic and the rhumb line fall in different sectors.
    const Row rows[] = {
        {"東京→札幌", {35.6812, 139.7671}, {43.0687, 141.3508}, "北", "北"},
        {"東京→大阪", {35.6812, 139.7671}, {34.7025, 135.4959}, "西", "西"},
        {"one kilometre", {35.0, 139.0}, {35.009, 139.0}, "北", "北"},
        {"東京→ニューヨーク", {35.6812, 139.7671}, {40.7128, -74.0060}, "北東", "東"},
        {"東京→ロンドン", {35.6812, 139.7671}, {51.5074, -0.1278}, "北西", "西"},
        {"across 180°", {0.0, 179.5}, {0.0, -179.5}, "東", "東"},
        {"フィジー→サモア", {-18.1416, 178.4419}, {-13.8333, -171.7500}, "北東", "北東"},
        {"near the north pole", {89.5, 0.0}, {89.5, 180.0}, "北", "東"},
        {"near the south pole", {-89.0, 10.0}, {-88.0, -170.0}, "南", "西"},
        {"due north", {35.0, 139.0}, {36.0, 139.0}, "北", "北"},
        {"due east", {0.0, 10.0}, {0.0, 11.0}, "東", "東"},
        {"due south", {35.0, 139.0}, {34.0, 139.0}, "南", "南"},
        {"due west", {0.0, 11.0}, {0.0, 10.0}, "西", "西"},
        {"southern hemisphere", {-33.8688, 151.2093}, {-37.8136, 144.9631}, "南西", "南西"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::ostringstream in;
        // Seventeen digits hand the solvers the same doubles that wayBetween receives.
        in.precision(17);
        in << r.from.latitude << ' ' << r.from.longitude << ' ' << r.to.latitude << ' ' << r.to.longitude;
        double azi1 = 0, azi2 = 0, s12 = 0, razi = 0, r12 = 0;
        std::istringstream(solve("GeodSolve -i -p 9", in.str())) >> azi1 >> azi2 >> s12;
        std::istringstream(solve("RhumbSolve -i -p 9", in.str())) >> razi >> r12;
        // A distance of 0 means a solver's output was not read.
        ASSERT_GT(s12, 0);
        ASSERT_GT(r12, 0);

        // The default rule has no declination, so azimuths are from true north as the rows expect.
        const Way w = wayBetween(r.from, r.to, {});
        // remainder brings the difference into -180..180, so an azimuth of 359.9999999 matches a
        // solver's -0.0000001; the solvers may print negative azimuths while wayBetween's stay in
        // 0..360, as the checks below require.
        const auto sameAngle = [](double a, double b) {
            return std::abs(std::remainder(a - b, 360.0)) < 1e-7;
        };
        EXPECT_TRUE(sameAngle(w.geodesic.azimuth, azi1)) << w.geodesic.azimuth << " vs " << azi1;
        EXPECT_TRUE(sameAngle(w.rhumb.azimuth, razi)) << w.rhumb.azimuth << " vs " << razi;
        // The solvers give metres, the Way kilometres.
        EXPECT_NEAR(w.geodesic.distanceKm, s12 / 1000, 1e-8);
        EXPECT_NEAR(w.rhumb.distanceKm, r12 / 1000, 1e-8);
        EXPECT_GE(w.geodesic.azimuth, 0);
        EXPECT_LT(w.geodesic.azimuth, 360);
        EXPECT_GE(w.rhumb.azimuth, 0);
        EXPECT_LT(w.rhumb.azimuth, 360);
        EXPECT_EQ(directionName(w.geodesic.palace), r.geodesic);
        EXPECT_EQ(directionName(w.rhumb.palace), r.rhumb);
        // The lines in different directions always say so, naming both.
        const bool differ = w.geodesic.palace != w.rhumb.palace;
        EXPECT_EQ(w.warning.find("測地線（最短の道）では" + directionName(w.geodesic.palace) +
                                 "、航程線（一定の方位）では" + directionName(w.rhumb.palace)) !=
                      std::string::npos,
                  differ)
            << w.warning;
    }
}

// A border azimuth goes to the sector clockwise of it: in even45, 22.4999 is still 北 but 22.5 is
// 北東, and 360 and -22.5 wrap to 北. In cardinal30 the rows give the four cardinal sectors 30° each,
// e.g. 北 from 345 to 15, and the diagonal ones 60°, e.g. 北東 from 15 to 75.
TEST(Sectors, BordersBelongToTheSectorClockwiseOfThem) {
    struct Row {
        double azimuth;
        Sectors sectors;
        const char* direction;
    };
    const Row rows[] = {
        {0, Sectors::even45, "北"},
        {22.4999, Sectors::even45, "北"},
        {22.5, Sectors::even45, "北東"},
        {67.4999, Sectors::even45, "北東"},
        {67.5, Sectors::even45, "東"},
        {112.5, Sectors::even45, "東南"},
        {157.5, Sectors::even45, "南"},
        {202.5, Sectors::even45, "南西"},
        {247.5, Sectors::even45, "西"},
        {292.5, Sectors::even45, "北西"},
        {337.4999, Sectors::even45, "北西"},
        {337.5, Sectors::even45, "北"},
        {360, Sectors::even45, "北"},
        {-22.5, Sectors::even45, "北"},
        {-22.5001, Sectors::even45, "北西"},
        {0, Sectors::cardinal30, "北"},
        {14.9999, Sectors::cardinal30, "北"},
        {15, Sectors::cardinal30, "北東"},
        {74.9999, Sectors::cardinal30, "北東"},
        {75, Sectors::cardinal30, "東"},
        {105, Sectors::cardinal30, "東南"},
        {165, Sectors::cardinal30, "南"},
        {195, Sectors::cardinal30, "南西"},
        {255, Sectors::cardinal30, "西"},
        {285, Sectors::cardinal30, "北西"},
        {344.9999, Sectors::cardinal30, "北西"},
        {345, Sectors::cardinal30, "北"},
        {45, Sectors::cardinal30, "北東"},
        {90, Sectors::cardinal30, "東"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(directionName(directionOf(r.azimuth, r.sectors)), r.direction)
            << r.azimuth << "° in " << sectorsWord(r.sectors);
    // Each scheme covers the circle once.
    for (Sectors s : {Sectors::even45, Sectors::cardinal30}) {
        double total = 0;
        for (const Sector& sector : sectorsOf(s)) total += sector.width;
        // The widths are whole degrees, 8 × 45 or 4 × 30 + 4 × 60, so the sum is exactly 360 and
        // EXPECT_EQ on doubles holds.
        EXPECT_EQ(total, 360);
    }
}

// The reference azimuth is the true one minus the declination: due north with -22.5 gives 22.5,
// with 22.5 gives -22.5, shown as 337.5. A warning appears when the reference lies within the
// margin of a border: 19.5 is 3.00 from 22.5 and warns with margin 3, 19.4 is 3.10 away and warns
// only with margin 4; a margin of 0 still warns on the border itself.
TEST(Sectors, TheDeclinationTurnsTheBordersAndTheMarginWarns) {
    // Due north (true azimuth exactly 0) and due east along the equator.
    const Coordinates from{35, 139}, north{36, 139}, eqFrom{0, 10}, east{0, 11};
    struct Row {
        Coordinates from, to;
        DirectionRule rule;
        const char* direction;
        // Azimuth from magnetic north, checked to within 1e-9.
        double reference;
        const char* warning; // "" for none
    };
    const Row rows[] = {
        {from,
         north,
         {Sectors::even45, -22.5, 3},
         "北東",
         22.5,
         "測地線の方位（磁北から） 22.50° は北東と北の境 22.50° から 0.00° です。"
         "航程線の方位（磁北から） 22.50° は北東と北の境 22.50° から 0.00° です。"},
        {from,
         north,
         {Sectors::even45, 22.5, 3},
         "北",
         337.5,
         "測地線の方位（磁北から） 337.50° は北と北西の境 337.50° から 0.00° です。"
         "航程線の方位（磁北から） 337.50° は北と北西の境 337.50° から 0.00° です。"},
        {from,
         north,
         {Sectors::even45, -19.5, 3},
         "北",
         19.5,
         "測地線の方位（磁北から） 19.50° は北と北東の境 22.50° から 3.00° です。"
         "航程線の方位（磁北から） 19.50° は北と北東の境 22.50° から 3.00° です。"},
        {from, north, {Sectors::even45, -19.4, 3}, "北", 19.4, ""},
        {from,
         north,
         {Sectors::even45, -19.4, 4},
         "北",
         19.4,
         "測地線の方位（磁北から） 19.40° は北と北東の境 22.50° から 3.10° です。"
         "航程線の方位（磁北から） 19.40° は北と北東の境 22.50° から 3.10° です。"},
        {from,
         north,
         {Sectors::cardinal30, -15, 0},
         "北東",
         15,
         "測地線の方位（磁北から） 15.00° は北東と北の境 15.00° から 0.00° です。"
         "航程線の方位（磁北から） 15.00° は北東と北の境 15.00° から 0.00° です。"},
        {from, north, {Sectors::cardinal30, -7.5, 3}, "北", 7.5, ""},
        {eqFrom, east, {Sectors::even45, 0, 3}, "東", 90, ""},
        {eqFrom, east, {Sectors::cardinal30, 0, 3}, "東", 90, ""},
        {eqFrom,
         east,
         {Sectors::cardinal30, 13, 3},
         "東",
         77,
         "測地線の方位（磁北から） 77.00° は東と北東の境 75.00° から 2.00° です。"
         "航程線の方位（磁北から） 77.00° は東と北東の境 75.00° から 2.00° です。"},
        {eqFrom,
         east,
         {Sectors::even45, 22.5, 3},
         "東",
         67.5,
         "測地線の方位（磁北から） 67.50° は東と北東の境 67.50° から 0.00° です。"
         "航程線の方位（磁北から） 67.50° は東と北東の境 67.50° から 0.00° です。"},
        {eqFrom,
         east,
         {Sectors::even45, 22.6, 3},
         "北東",
         67.4,
         "測地線の方位（磁北から） 67.40° は北東と東の境 67.50° から 0.10° です。"
         "航程線の方位（磁北から） 67.40° は北東と東の境 67.50° から 0.10° です。"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.warning);
        const Way w = wayBetween(r.from, r.to, r.rule);
        EXPECT_EQ(directionName(w.geodesic.palace), r.direction);
        EXPECT_EQ(directionName(w.rhumb.palace), r.direction);
        EXPECT_NEAR(w.geodesic.reference, r.reference, 1e-9);
        // The warning is compared whole, geodesic sentence then rhumb sentence; on these due
        // routes both lines share one azimuth, so both warn alike.
        EXPECT_EQ(w.warning, r.warning);
    }
    // True north names no north in the warning.
    const Way near = wayBetween(from, {36, 139.47}, {});
    // With the default rule the sentence starts "測地線の方位 " without the magnetic north note; rfind
    // from position 0 is a prefix test.
    EXPECT_EQ(near.warning.rfind("測地線の方位 ", 0), 0u) << near.warning;
}

// Near the antipode the shortest way may start in any direction: said, with the distance.
TEST(Way, WarnsNearTheAntipode) {
    // At the exact antipode the distance from it is 0.00 km; a point about 103 km off still warns,
    // with the distance GeodSolve gives, and the two farther points get no antipode sentence.
    const Way exact = wayBetween({0, 0}, {0, 180}, {});
    EXPECT_NE(exact.warning.find("行き先は出発地の地球の裏側（対蹠点）から 0.00 km で"), std::string::npos)
        << exact.warning;
    const Way near = wayBetween({35.6812, 139.7671}, {-35.0, -41.0}, {});
    EXPECT_NE(near.warning.find("対蹠点）から 102.83 km"), std::string::npos)
        << near.warning; // GeodSolve: 102833.778 m
    for (const Coordinates& far : {Coordinates{-33.0, -41.0}, Coordinates{40.7128, -74.0060}})
        EXPECT_EQ(wayBetween({35.6812, 139.7671}, far, {}).warning.find("対蹠点"), std::string::npos);
}

TEST(Way, RefusesWhatHasNoDirection) {
    // Two identical points, or points about 9 cm apart, have no direction and throw Error.
    EXPECT_THROW(wayBetween({35, 139}, {35, 139}, {}), Error);
    EXPECT_THROW(wayBetween({35, 139}, {35, 139.000001}, {}), Error); // about 9 cm
    // A margin of 16 and a declination of 181 lie outside the accepted ranges and throw
    // OutOfRangeError.
    EXPECT_THROW(wayBetween({35, 139}, {36, 139}, {Sectors::even45, 0, 16}), OutOfRangeError);
    EXPECT_THROW(wayBetween({35, 139}, {36, 139}, {Sectors::even45, 181, 3}), OutOfRangeError);
}

// West declinations come out negative and east positive; the side may be a letter before or after
// the number, 西偏, 東偏 or 西, or a sign, including the Unicode minus, and full-width digits are read
// too. Zero needs no side.
TEST(Declination, ReadsEverySideAndRefusesAGuess) {
    struct Row {
        const char* text;
        double value;
    };
    const Row rows[] = {
        {"7.5W", -7.5},  {"7.5 w", -7.5}, {"西偏7.5", -7.5}, {"7.5° 西偏", -7.5}, {"西偏 7度", -7},
        {"西7.5", -7.5}, {"-7.5", -7.5},  {"−7.5", -7.5},    {"E3", 3},           {"東偏3", 3},
        {"+3", 3},       {"3.0°E", 3},    {"0", 0},          {"-0", 0},           {"７．５Ｗ", -7.5},
    };
    for (const Row& r : rows) EXPECT_EQ(parseDeclination(r.text), r.value) << r.text;
    // The text shows two decimals after the side word; zero reads as true north.
    EXPECT_EQ(declinationText(-7.5), "西偏 7.50°");
    EXPECT_EQ(declinationText(3), "東偏 3.00°");
    EXPECT_EQ(declinationText(0), "なし（真北）");

    // A bare number with no side is refused rather than taken as either side, and the message
    // gives examples.
    try {
        parseDeclination("7.5");
        FAIL() << "guessed";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "偏角「7.5」が西偏か東偏か書いてください（例：7.5W、西偏7.5、-7.5）。");
    }
    // Each of these is refused: nothing, a side without a number, a sign with a letter, two sides,
    // plain text, nan, or a side that is neither east nor west.
    for (const char* text : {"", "W", "西偏", "-7.5W", "西偏東偏3", "7.5WE", "abc", "nan", "7.5 北"})
        EXPECT_THROW(parseDeclination(text), ConversionError) << text;
    // With a side given, 190 is beyond the range and throws OutOfRangeError, not ConversionError.
    EXPECT_THROW(parseDeclination("190W"), OutOfRangeError);
}

TEST(Directions, ReadEitherOrder) {
    // Both orders of a two-character name give the same number and angle brackets are ignored;
    // text naming no listed direction, such as 中央 or 南南東, gives 0.
    EXPECT_EQ(directionFromText("東南"), 1);
    EXPECT_EQ(directionFromText("南東"), 1);
    EXPECT_EQ(directionFromText("<南東>"), 1);
    EXPECT_EQ(directionFromText("北東"), 7);
    EXPECT_EQ(directionFromText("東北"), 7);
    EXPECT_EQ(directionFromText("北"), 8);
    EXPECT_EQ(directionFromText("西南"), 3);
    EXPECT_EQ(directionFromText("中央"), 0);
    EXPECT_EQ(directionFromText("南南東"), 0);
    // azimuthText rounds to two decimals and wraps: 359.996 rounds to 360.00 and is shown as 0.00,
    // while 359.994 gives 359.99.
    EXPECT_EQ(azimuthText(359.996), "0.00");
    EXPECT_EQ(azimuthText(359.994), "359.99");
}

} // namespace
} // namespace hoshi
