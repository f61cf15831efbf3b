/*
 * Places the course from one point to another among eight palace sectors. wayBetween gets geodesic
 * and rhumb-line azimuths on the WGS84 ellipsoid from GeographicLib. courseOf turns each azimuth
 * into a reference azimuth by subtracting the declination, then finds its sector and the nearest
 * sector border. Warnings are added when the two lines fall in different palaces, when a course
 * lies within the margin of a border, or when the destination is near the origin's antipode.
 * Sectors chooses the layout, and the remaining functions read and print declinations, azimuths
 * and direction names.
 */
#include "direction.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Rhumb.hpp>
#include <QString>

#include <array>
#include <cmath>

#include "errors.h"

namespace hoshi {

namespace {

// Clockwise from 北: the palaces and the sectors' start borders and widths.
constexpr std::array<Sector, 8> even45 = {{
    {8, 337.5, 45},
    {7, 22.5, 45},
    {4, 67.5, 45},
    {1, 112.5, 45},
    {2, 157.5, 45},
    {3, 202.5, 45},
    {6, 247.5, 45},
    {9, 292.5, 45},
}};
// Sectors of 30° and 60° alternate, the first spanning 345° to 15°. In both tables each start
// follows from the one before, and the widths add up to 360.
constexpr std::array<Sector, 8> cardinal30 = {{
    {8, 345, 30},
    {7, 15, 60},
    {4, 75, 30},
    {1, 105, 60},
    {2, 165, 30},
    {3, 195, 60},
    {6, 255, 30},
    {9, 285, 60},
}};

// [0, 360).
double normalized(double a) {
    double r = std::fmod(a, 360.0);
    if (r < 0) r += 360;
    // The last test catches a tiny negative r, such as −1e-15, for which r + 360 rounds to exactly
    // 360.
    return r >= 360 ? 0 : r;
}

// How far clockwise from `from` to `a`, [0, 360).
double clockwise(double from, double a) {
    // From 337.5 to 10 this gives 32.5.
    return normalized(a - from);
}

// Within this distance of the origin's antipode the geodesic's direction is
// not to be trusted (a kilometre's move turns it by degrees).
constexpr double antipodeRadiusMetres = 200e3;

std::string lineName(bool geodesic) {
    return geodesic ? "測地線" : "航程線";
}

Course courseOf(double distanceMetres, double azimuth, const DirectionRule& rule) {
    Course c;
    c.distanceKm = distanceMetres / 1000;
    c.azimuth = normalized(azimuth);
    // East declination is positive, so 7.5 east turns a true azimuth of 100 into a reference
    // azimuth of 92.5.
    c.reference = normalized(c.azimuth - rule.declination);
    const auto sectors = sectorsOf(rule.sectors);
    c.palace = directionOf(c.reference, rule.sectors);
    c.toBorder = 360;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const double b = sectors[i].start;
        // This is the signed offset from border b, folded into −180..180, then its size: a
        // reference of 20 against the border at 22.5 gives 177.5 − 180, a distance of 2.5.
        const double d = std::abs(clockwise(b, c.reference + 180) - 180);
        if (d < c.toBorder) {
            c.toBorder = d;
            c.border = b;
            const PalaceNo after = sectors[i].palace;
            const PalaceNo before = sectors[(i + sectors.size() - 1) % sectors.size()].palace;
            // Sector i opens at border b, so sector i − 1 lies before it; the palace across is
            // whichever of the two the course is not in. Strict < keeps the first border on a tie.
            c.across = c.palace == after ? before : after;
        }
    }
    return c;
}

std::string nearBorderText(const Course& c, bool geodesic, const DirectionRule& rule) {
    const std::string north = rule.declination == 0 ? "" : "（磁北から）";
    return lineName(geodesic) + "の方位" + north + " " + azimuthText(c.reference) + "° は" +
           directionName(c.palace) + "と" + directionName(c.across) + "の境 " + azimuthText(c.border) +
           "° から " + fixed2(c.toBorder) + "° です。";
}

} // namespace

std::span<const Sector> sectorsOf(Sectors s) {
    return s == Sectors::even45 ? std::span<const Sector>(even45) : std::span<const Sector>(cardinal30);
}

PalaceNo directionOf(double referenceAzimuth, Sectors s) {
    const double a = normalized(referenceAzimuth);
    for (const Sector& sector : sectorsOf(s))
        if (clockwise(sector.start, a) < sector.width) return sector.palace;
    return sectorsOf(s).front().palace; // not reached: the sectors cover the circle
}

std::string directionName(PalaceNo p) {
    requireOuterPalace(p, Field::palace);
    return std::string(houiName[static_cast<std::size_t>(p)]);
}

PalaceNo directionFromText(std::string_view text) {
    std::string t(text);
    // Angle brackets around a name are stripped.
    if (t.size() > 2 && t.front() == '<' && t.back() == '>') t = t.substr(1, t.size() - 2);
    for (PalaceNo p : outerPalaces) {
        const std::string_view name = houiName[static_cast<std::size_t>(p)];
        if (t == name) return p;
        // The four between read in either order: 東南 or 南東.
        if (name.size() == 6 && t.size() == 6 && t.substr(0, 3) == name.substr(3) &&
            t.substr(3) == name.substr(0, 3))
            return p;
    }
    // 0 means no name matched.
    return 0;
}

Way wayBetween(const Coordinates& from, const Coordinates& to, const DirectionRule& rule) {
    // Negated range tests refuse NaN too.
    if (!(rule.margin >= 0 && rule.margin <= 15))
        throw OutOfRangeError("境の幅「" + fixed2(rule.margin) + "」は範囲外です（0～15 度）。");
    if (!(std::abs(rule.declination) <= 180))
        throw OutOfRangeError("偏角「" + fixed2(rule.declination) + "」は範囲外です（-180～180 度）。");
    double s12 = 0, azi1 = 0, azi2 = 0;
    GeographicLib::Geodesic::WGS84().Inverse(from.latitude, from.longitude, to.latitude, to.longitude, s12,
                                             azi1, azi2);
    if (s12 < 1) throw Error("出発地と行き先が同じ場所です（1 m 未満）。方位は決まりません。");
    double r12 = 0, razi = 0;
    GeographicLib::Rhumb::WGS84().Inverse(from.latitude, from.longitude, to.latitude, to.longitude, r12,
                                          razi);

    // Near the origin's antipode every way round the Earth is about as short:
    // the geodesic's azimuth turns wildly with a small move.
    double toAntipode = 0;
    // This is the geodesic distance to the destination from the origin's antipode, taken as the
    // latitude negated and the longitude turned by 180°.
    GeographicLib::Geodesic::WGS84().Inverse(-from.latitude, from.longitude + 180, to.latitude, to.longitude,
                                             toAntipode);

    Way w;
    w.rule = rule;
    w.geodesic = courseOf(s12, azi1, rule);
    w.rhumb = courseOf(r12, razi, rule);
    if (toAntipode < antipodeRadiusMetres)
        w.warning += "行き先は出発地の地球の裏側（対蹠点）から " + fixed2(toAntipode / 1000) +
                     " km で、最短の道の向きはわずかな位置の違いで大きく変わります。";
    // A border exactly margin degrees away counts as near.
    const bool nearGeodesic = w.geodesic.toBorder <= rule.margin;
    const bool nearRhumb = w.rhumb.toBorder <= rule.margin;
    if (w.geodesic.palace != w.rhumb.palace)
        w.warning += "測地線（最短の道）では" + directionName(w.geodesic.palace) +
                     "、航程線（一定の方位）では" + directionName(w.rhumb.palace) + "になります。";
    if (nearGeodesic) w.warning += nearBorderText(w.geodesic, true, rule);
    if (nearRhumb) w.warning += nearBorderText(w.rhumb, false, rule);
    return w;
}

std::string_view sectorsWord(Sectors s) {
    return s == Sectors::even45 ? "45" : "30-60";
}

std::optional<Sectors> sectorsFromWord(std::string_view word) {
    if (word == "45") return Sectors::even45;
    if (word == "30-60") return Sectors::cardinal30;
    return std::nullopt;
}

double parseDeclination(const std::string& text) {
    const QString original = QString::fromStdString(text);
    // NFKC turns full-width digits and letters into ASCII, so "７．５Ｗ" reads as "7.5W".
    QString t = original.normalized(QString::NormalizationForm_KC).trimmed();
    const auto refuse = [&text]() -> ConversionError {
        return ConversionError("偏角「" + text +
                               "」を読めません（例：7.5W、西偏7.5、-7.5（西は負）、東偏3、0）。");
    };
    int side = 0; // -1 west, +1 east
    // Tries the word as a prefix and as a suffix; a second side word of either kind is refused.
    const auto takeSide = [&](QStringView word, int s) {
        for (bool prefix : {true, false}) {
            if (prefix ? t.startsWith(word, Qt::CaseInsensitive) : t.endsWith(word, Qt::CaseInsensitive)) {
                if (side != 0) throw refuse();
                side = s;
                t = prefix ? t.mid(word.size()) : t.chopped(word.size());
                t = t.trimmed();
            }
        }
    };
    // The two-character words go first, so that 西 does not strip the start of 西偏 and leave 偏
    // behind; the single words are tried only if neither matched.
    takeSide(u"西偏", -1);
    takeSide(u"東偏", 1);
    if (side == 0) {
        takeSide(u"西", -1);
        takeSide(u"東", 1);
        takeSide(u"W", -1);
        takeSide(u"E", 1);
    }
    for (QStringView mark : {QStringView(u"°"), QStringView(u"度")})
        if (t.endsWith(mark)) t = t.chopped(mark.size()).trimmed();
    bool signedText = t.startsWith(u'-') || t.startsWith(u'+') || t.startsWith(QChar(0x2212));
    if (t.startsWith(QChar(0x2212))) t[0] = u'-';
    bool ok = false;
    const double v = t.toDouble(&ok);
    // A side word together with a sign is refused.
    if (!ok || !std::isfinite(v) || (side != 0 && signedText)) throw refuse();
    // A bare nonzero number is refused because its side is unknown; 0 needs no side.
    if (side == 0 && !signedText && v != 0)
        throw ConversionError("偏角「" + text +
                              "」が西偏か東偏か書いてください（例：7.5W、西偏7.5、-7.5）。");
    // "7.5W" gives side −1 and a result of −7.5.
    const double d = side == 0 ? v : side * v;
    if (!(std::abs(d) <= 180)) throw OutOfRangeError("偏角「" + text + "」は範囲外です（-180～180 度）。");
    return d == 0 ? 0 : d; // no -0
}

std::string declinationText(double declination) {
    if (declination == 0) return "なし（真北）";
    return (declination < 0 ? "西偏 " : "東偏 ") + fixed2(std::abs(declination)) + "°";
}

std::string fixed2(double v) {
    return QString::number(v, 'f', 2).toStdString();
}

std::string azimuthText(double azimuth) {
    const double hundredths = std::round(normalized(azimuth) * 100);
    // Rounding first keeps 359.996 from printing as 360.00: it becomes 36000 hundredths and prints
    // as 0.00.
    return fixed2(hundredths >= 36000 ? 0 : hundredths / 100);
}

} // namespace hoshi
