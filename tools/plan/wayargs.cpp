/*
 * Reads the direction options shared by the plan and search tools into a WayOptions, and turns the
 * origin and destination texts into Places. placesOf loads the stored places file on demand and
 * keeps it for the rest of the call. It lets a text that is plain coordinates still resolve when
 * that file cannot be read.
 */
#include "wayargs.h"

#include <QString>

#include "errors.h"
#include "text.h"

namespace hoshi::tool {

// Returns false without touching i for any other argument, so callers can chain it with their
// other option readers.
bool takeWayOption(const std::vector<std::string>& args, std::size_t& i, WayOptions& o) {
    const std::string& a = args[i];
    if (a != "--sectors" && a != "--declination" && a != "--margin" && a != "--line") return false;
    if (i + 1 == args.size()) throw Error(a + " のあとに値を指定してください。");
    const std::string& v = args[++i];
    if (a == "--sectors") {
        const std::optional<Sectors> s = sectorsFromWord(v);
        if (!s) throw Error("--sectors の区分" + quoteValue(v) + "はありません（45 か 30-60）。");
        o.rule.sectors = *s;
    } else if (a == "--declination") {
        o.rule.declination = parseDeclination(v);
    } else if (a == "--margin") {
        bool ok = false;
        const double m = QString::fromStdString(v).toDouble(&ok);
        // The negated range test also rejects NaN, because every comparison with NaN is false. For
        // example, 15 passes and 15.5 fails.
        if (!ok || !(m >= 0 && m <= 15))
            throw Error("--margin の境の幅" + quoteValue(v) + "は 0～15 の度数で書いてください。");
        o.rule.margin = m;
    } else {
        if (v != "geodesic" && v != "rhumb")
            throw Error("--line の線" + quoteValue(v) + "はありません（geodesic か rhumb）。");
        o.rhumb = v == "rhumb";
    }
    return true;
}

std::pair<Place, Place> placesOf(const std::optional<std::string>& from, const std::string& to) {
    std::optional<std::vector<Place>> list;
    // Loads the places file on the first call and caches the result in list. A failed load leaves
    // list empty, so a later call tries the load again.
    const auto stored = [&list]() -> const std::vector<Place>& {
        if (!list) list = places::load();
        return *list;
    };
    // A name is looked up first; coordinates need no places file.
    const auto resolve = [&](const std::string& text, const QString& subject) {
        const QString t = QString::fromStdString(text);
        try {
            return placeOrCoordinates(stored(), t, subject);
        } catch (const Error&) {
            // If the list did load, the error came from placeOrCoordinates and not from the file,
            // so it is passed on unchanged.
            if (list) throw;
            // The places file could not be read: coordinates still serve.
            try {
                // The text is tried as coordinates alone; a Place built this way takes the trimmed
                // text as its name.
                const Coordinates c = parseCoordinates(t, subject);
                return Place{t.trimmed(), c.latitude, c.longitude, false};
            } catch (const ConversionError&) {
                // When the text is not coordinates either, the file's error is the more useful
                // message, so the load is repeated to throw it. The rethrow of the conversion
                // error runs only if that second load succeeds.
                stored(); // throws the file's error
                throw;
            }
        }
    };
    Place origin;
    if (from) {
        origin = resolve(*from, QStringLiteral("出発地"));
    } else {
        // No origin text means the home place, which always needs the places file.
        const Place* home = places::home(stored());
        if (!home) throw Error("出発地を指定してください（自宅が登録されていません）。");
        origin = *home;
    }
    // The origin is resolved before the destination, so an origin error is the one reported when
    // both are bad.
    return {origin, resolve(to, QStringLiteral("行き先"))};
}

} // namespace hoshi::tool
