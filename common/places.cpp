/*
 * Stores the reader's named places in a JSON file and reads coordinate pairs from free text. load
 * gets the file's bytes with a size cap, parseList checks the JSON shape and each entry, and
 * checkList then applies the name, range and home rules. save runs checkList, parses any existing
 * file so that an unreadable one is left alone, and only then writes the whole list with
 * replaceFile. CoordinateReader folds the text once under NFKC and walks it with a single cursor,
 * reading exactly two parts; read then puts the latitude first and range-checks both.
 * placeOrCoordinates tries a stored name before reading the text as coordinates.
 */
#include "places.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cerrno>
#include <cmath>

#include "errors.h"
#include "filereplace.h"
#include "settings.h"

namespace hoshi {

namespace places {

namespace {

// The byte limit handed to readRegularFile for the places file: 1 << 20 is 1048576 bytes.
constexpr std::size_t maxFileSize = 1 << 20;

QString quoted(const QString& s) {
    return QStringLiteral("「%1」").arg(s);
}

// Every error about the file starts with this label, so the reader sees which file is meant, with
// the platform's own path separators.
std::string fileLabel() {
    return ("場所の一覧 " + QDir::toNativeSeparators(filePath())).toStdString();
}

// A FileError becomes an Error carrying the file label; load treats a nullopt result as no stored
// places.
std::optional<std::string> fileBytes() {
    try {
        return readRegularFile(QFile::encodeName(filePath()).toStdString(), maxFileSize);
    } catch (const FileError& e) {
        throw Error(fileLabel() + " を読めません。" + e.what());
    }
}

// The list a file holds; throws Error naming the file and the reason.
std::vector<Place> parseList(const std::string& bytes) {
    // Builds the Error rather than throwing it, so each call site throws and the message format
    // stays in one place.
    const auto refuse = [](const QString& why) -> Error {
        return Error(fileLabel() + " を読めません（" + why.toStdString() + "）。");
    };
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
    if (error.error != QJsonParseError::NoError)
        throw refuse(
            QStringLiteral("JSON の誤り：%1、%2 バイト目").arg(error.errorString()).arg(error.offset));
    const QJsonValue list = doc.object().value(QStringLiteral("places"));
    // A top-level array and an object without a "places" array both get this one message.
    if (!doc.isObject() || !list.isArray()) throw refuse(QStringLiteral("\"places\" の一覧がありません"));
    std::vector<Place> out;
    // Counts from 1, so the message names the entry as the reader counts it.
    int n = 0;
    for (const QJsonValue v : list.toArray()) {
        ++n;
        const QJsonObject o = v.toObject();
        const QJsonValue name = o.value(QStringLiteral("name"));
        const QJsonValue lat = o.value(QStringLiteral("latitude"));
        const QJsonValue lon = o.value(QStringLiteral("longitude"));
        const QJsonValue home = o.value(QStringLiteral("home"));
        // "home" may be absent (it then reads false) but may not have another type;
        // {"name":"自宅","latitude":"35",…} is refused because the latitude is a string.
        if (!v.isObject() || !name.isString() || !lat.isDouble() || !lon.isDouble() ||
            !(home.isBool() || home.isUndefined()))
            throw refuse(QStringLiteral("%1 番目の場所に名前・緯度・経度がそろっていません").arg(n));
        out.push_back({name.toString(), lat.toDouble(), lon.toDouble(), home.toBool(false)});
    }
    // A checkList refusal is rethrown inside the file's own message, e.g. "場所の一覧 <path>
    // を読めません（名前「自宅」の場所が二つあります。）。".
    try {
        checkList(out);
    } catch (const Error& e) {
        throw refuse(QString::fromStdString(e.what()));
    }
    return out;
}

} // namespace

QString filePath() {
    return QDir(settings::folder()).filePath(QString::fromLatin1(fileName));
}

std::vector<Place> load() {
    const std::optional<std::string> bytes = fileBytes();
    if (!bytes) return {};
    return parseList(*bytes);
}

// Entries are checked in order and each throws at the first rule it breaks; the home count is
// checked only after every entry passes. Written as !(x <= limit), the range tests also refuse
// NaN.
void checkList(const std::vector<Place>& list) {
    QSet<QString> names;
    int homes = 0;
    for (const Place& p : list) {
        if (p.name.trimmed().isEmpty()) throw Error("場所の名前が空です。");
        if (p.name != p.name.trimmed())
            throw Error(("名前" + quoted(p.name) + "の前後に空白があります。").toStdString());
        // simplified() puts the quoted name on one line in the message.
        if (p.name.contains(QLatin1Char('\n')) || p.name.contains(QLatin1Char('\r')))
            throw Error(("名前" + quoted(p.name.simplified()) + "に改行があります。").toStdString());
        // Names compare as exact, case-sensitive strings; the earlier trim check means stored
        // names carry no edge blanks.
        if (names.contains(p.name))
            throw Error(("名前" + quoted(p.name) + "の場所が二つあります。").toStdString());
        names.insert(p.name);
        if (!(std::abs(p.latitude) <= 90))
            throw OutOfRangeError(
                (p.name + "の緯度" + quoted(QString::number(p.latitude)) + "は範囲外です（-90～90）。")
                    .toStdString());
        if (!(std::abs(p.longitude) <= 180))
            throw OutOfRangeError(
                (p.name + "の経度" + quoted(QString::number(p.longitude)) + "は範囲外です（-180～180）。")
                    .toStdString());
        homes += p.home ? 1 : 0;
    }
    if (homes > 1) throw Error("自宅（出発地の既定）にできる場所は一つだけです。");
}

void save(const std::vector<Place>& list) {
    checkList(list);
    // A file that cannot be read as places is not replaced by this list.
    if (const std::optional<std::string> old = fileBytes()) parseList(*old);
    QJsonArray array;
    for (const Place& p : list) {
        QJsonObject o;
        o[QStringLiteral("name")] = p.name;
        o[QStringLiteral("latitude")] = p.latitude;
        o[QStringLiteral("longitude")] = p.longitude;
        o[QStringLiteral("home")] = p.home;
        array.append(o);
    }
    const QByteArray bytes =
        QJsonDocument(QJsonObject{{QStringLiteral("places"), array}}).toJson(QJsonDocument::Indented);
    // The result of mkpath is not checked; a missing folder then shows up as a failure of
    // replaceFile.
    QDir().mkpath(settings::folder()); // a folder that cannot be made shows as a refused write
    try {
        replaceFile(QFile::encodeName(filePath()).toStdString(), bytes.toStdString(), Links::follow);
    } catch (const FileError& e) {
        // Only a full disk or an exceeded quota adds the system's reason to the message.
        const bool full = e.code() == ENOSPC || e.code() == EDQUOT;
        throw Error(fileLabel() + " に書き込めません" +
                    (full ? "（" + systemErrorText(e.code()) + "）" : "") + "。");
    }
}

const Place* find(const std::vector<Place>& list, const QString& name) {
    // Only the query is trimmed: checkList guarantees that stored names have no edge blanks.
    const QString key = name.trimmed();
    for (const Place& p : list)
        if (p.name == key) return &p;
    return nullptr;
}

// Returns the first place marked home; checkList allows at most one in a stored list.
const Place* home(const std::vector<Place>& list) {
    for (const Place& p : list)
        if (p.home) return &p;
    return nullptr;
}

// Reads the file again on each call and throws as load does.
std::optional<Place> findPlace(const QString& name) {
    const std::vector<Place> list = load();
    if (const Place* p = find(list, name)) return *p;
    return std::nullopt;
}

} // namespace places

namespace {

enum class Hemisphere { none, north, south, east, west };

// One of the two parts: a latitude or a longitude as written.
struct Part {
    // The whole angle in decimal degrees, e.g. 35°40′52″ gives 35 + 40/60 + 52/3600 ≈ 35.6811,
    // negated for S or W.
    double value = 0; // degrees, sign included
    Hemisphere hemisphere = Hemisphere::none;
    QString text; // as written (after the width folding), for messages
    // Kept as written so that check can quote them and test each one against 60.
    QString minutes, seconds;
};

// The text's words for hemispheres and marks, longest first where one is a
// prefix of another.
struct Token {
    const char16_t* text;
    // Hemisphere tokens (kind 0) match regardless of case, so "n" reads as N; marks match exactly.
    int kind; // 0 hemisphere, 1 degree, 2 minute, 3 second
    Hemisphere hemisphere;
};
// token() takes the first entry that matches, so a double prime must come before the single prime:
// otherwise "''" would read as a minute mark followed by a stray one.
constexpr Token tokens[] = {
    {u"北緯", 0, Hemisphere::north},
    {u"南緯", 0, Hemisphere::south},
    {u"東経", 0, Hemisphere::east},
    {u"西経", 0, Hemisphere::west},
    {u"N", 0, Hemisphere::north},
    {u"S", 0, Hemisphere::south},
    {u"E", 0, Hemisphere::east},
    {u"W", 0, Hemisphere::west},
    {u"°", 1, {}},
    {u"˚", 1, {}},
    {u"度", 1, {}},
    {u"′′", 3, {}},
    {u"''", 3, {}},
    {u"″", 3, {}},
    {u"\"", 3, {}},
    {u"”", 3, {}},
    {u"“", 3, {}},
    {u"秒", 3, {}},
    {u"′", 2, {}},
    {u"'", 2, {}},
    {u"’", 2, {}},
    {u"‘", 2, {}},
    {u"分", 2, {}},
};

// Blanks, commas and the brackets some services put round a pair.
bool isSeparator(QChar c) {
    // Because brackets count as separators, "(35.6812, 139.7671)" reads like the bare pair.
    return c.isSpace() || c == u',' || c == u'、' || c == u';' || c == u'，' || c == u'(' || c == u')' ||
           c == u'[' || c == u']';
}

class CoordinateReader {
public:
    CoordinateReader(const QString& original, const QString& subject)
        : original_(original), subject_(subject) {
        // º folds to "o" under NFKC, so it becomes the degree sign first.
        QString t = original;
        t.replace(QChar(0x00BA), QChar(0x00B0));
        // After this folding, full-width digits, commas and letters are ASCII; the cursor indexes
        // text_, never original_.
        text_ = t.normalized(QString::NormalizationForm_KC);
    }

    Coordinates read() {
        std::vector<Part> parts;
        skipSeparators();
        while (at_ < text_.size()) {
            // A third part is refused before it is read.
            if (parts.size() == 2) unreadable();
            parts.push_back(part());
            skipSeparators();
        }
        if (parts.size() != 2) {
            if (parts.size() == 1)
                throwError<ConversionError>(
                    prefix() + "経度がありません（緯度と経度の二つを書いてください）：" + quoted(original_));
            // No parts at all: unreadable gives the "not entered" message for blank text.
            unreadable();
        }
        auto isLatitude = [](const Part& p) {
            return p.hemisphere == Hemisphere::north || p.hemisphere == Hemisphere::south;
        };
        auto isLongitude = [](const Part& p) {
            return p.hemisphere == Hemisphere::east || p.hemisphere == Hemisphere::west;
        };
        // Latitude first unless the hemispheres say otherwise.
        if (isLongitude(parts[0]) || isLatitude(parts[1])) std::swap(parts[0], parts[1]);
        if (isLongitude(parts[0]) || isLatitude(parts[1]))
            throwError<ConversionError>(prefix() + "座標" + quoted(original_) +
                                        "には緯度と経度を一つずつ書いてください。");
        const Part& lat = parts[0];
        const Part& lon = parts[1];
        check(lat, 90, "緯度");
        check(lon, 180, "経度");
        // -180 and 180 are one meridian: kept as 180 … -180 as written.
        return {lat.value, lon.value};
    }

private:
    std::string prefix() const { return subject_.isEmpty() ? std::string() : subject_.toStdString() + "の"; }
    static std::string quoted(const QString& s) { return ("「" + s + "」").toStdString(); }

    template <class E> [[noreturn]] void throwError(const std::string& text) const { throw E(text); }

    [[noreturn]] void unreadable() const {
        const std::string what = subject_.isEmpty() ? "座標" : subject_.toStdString();
        if (original_.trimmed().isEmpty())
            throwError<ConversionError>(what + "が入力されていません（例：35.6812, 139.7671）。");
        throwError<ConversionError>(what + quoted(original_.trimmed()) +
                                    "を座標として読めません（例：35.6812, 139.7671、35°40′52″N 139°46′02″E、"
                                    "北緯35度40分52秒 東経139度46分2秒）。");
    }

    // Minutes and seconds are checked before the total, so "35°75′" names the minutes. 90°30′
    // passes those checks, then fails as 90.5.
    void check(const Part& p, double limit, const std::string& field) const {
        if (!p.minutes.isEmpty() && !(p.minutes.toDouble() < 60))
            throwError<OutOfRangeError>(prefix() + field + "の分" + quoted(p.minutes) +
                                        "は範囲外です（0～60未満）。");
        if (!p.seconds.isEmpty() && !(p.seconds.toDouble() < 60))
            throwError<OutOfRangeError>(prefix() + field + "の秒" + quoted(p.seconds) +
                                        "は範囲外です（0～60未満）。");
        if (!(std::abs(p.value) <= limit)) {
            const std::string range =
                limit == 90 ? "-90～90、南緯90度～北緯90度" : "-180～180、西経180度～東経180度";
            throwError<OutOfRangeError>(prefix() + field + quoted(p.text) + "は範囲外です（" + range +
                                        "）。");
        }
    }

    void skipSeparators() {
        while (at_ < text_.size() && isSeparator(text_[at_])) ++at_;
    }
    void skipSpaces() {
        while (at_ < text_.size() && text_[at_].isSpace()) ++at_;
    }

    // The token at the cursor (taken), or nullptr.
    const Token* token() {
        for (const Token& t : tokens) {
            const QString s = QString::fromUtf16(t.text);
            // Near the end of the text mid() returns fewer characters than the token, so the
            // comparison fails and nothing is taken.
            if (text_.mid(at_, s.size()).compare(s, t.kind == 0 ? Qt::CaseInsensitive : Qt::CaseSensitive) ==
                0) {
                at_ += s.size();
                return &t;
            }
        }
        return nullptr;
    }

    // Digits with an optional fraction; empty when there is no number here.
    QString number() {
        const qsizetype from = at_;
        while (at_ < text_.size() && text_[at_].isDigit() && text_[at_].unicode() < 128) ++at_;
        if (at_ < text_.size() && text_[at_] == u'.') {
            ++at_;
            while (at_ < text_.size() && text_[at_].isDigit() && text_[at_].unicode() < 128) ++at_;
        }
        const QString n = text_.mid(from, at_ - from);
        if (n == u".") unreadable();
        return n;
    }

    // Trace of "北緯35度40分52秒": the token 北緯 sets north, the number 35 takes 度, 40 takes 分, and 52
    // takes 秒, giving 35.6811.
    Part part() {
        Part p;
        const qsizetype from = at_;
        if (const Token* t = token()) {
            if (t->kind != 0) unreadable();
            p.hemisphere = t->hemisphere;
            skipSpaces();
        }
        bool negative = false;
        // U+2212, the minus sign, counts as '-'. A sign after a leading hemisphere, as in "N-35",
        // is refused.
        if (at_ < text_.size() && (text_[at_] == u'-' || text_[at_] == u'+' || text_[at_] == QChar(0x2212))) {
            negative = text_[at_] != u'+';
            if (p.hemisphere != Hemisphere::none) unreadable();
            ++at_;
        }
        // Degrees, then minutes and seconds, each with its mark.
        const QString degrees = number();
        if (degrees.isEmpty()) unreadable();
        double value = degrees.toDouble();
        // Minutes come only after a degree mark. A number that follows must carry a minute mark,
        // so "35° 139°" is refused while "35°, 139°" reads as two parts.
        if (mark(1)) {
            const qsizetype beforeMinutes = at_;
            skipSpaces();
            if (const QString minutes = number(); !minutes.isEmpty()) {
                // A decimal degree with minutes, such as "35.5°30′", is refused.
                if (!mark(2) || degrees.contains(u'.')) unreadable();
                p.minutes = minutes;
                value += minutes.toDouble() / 60;
                const qsizetype beforeSeconds = at_;
                skipSpaces();
                if (const QString seconds = number(); !seconds.isEmpty()) {
                    if (!mark(3) || minutes.contains(u'.')) unreadable();
                    p.seconds = seconds;
                    value += seconds.toDouble() / 3600;
                } else {
                    // The cursor goes back so that blanks not followed by seconds are left for
                    // skipSeparators.
                    at_ = beforeSeconds;
                }
            } else {
                at_ = beforeMinutes;
            }
        }
        // A hemisphere after the number, when none came before it.
        if (p.hemisphere == Hemisphere::none) {
            const qsizetype beforeSuffix = at_;
            skipSpaces();
            const Token* t = token();
            // A trailing hemisphere is taken only when no sign was written, so "-35S" is refused;
            // any other token, such as a stray mark, is refused too.
            if (t && t->kind == 0 && !negative)
                p.hemisphere = t->hemisphere;
            else if (t)
                unreadable();
            else
                at_ = beforeSuffix;
        }
        // A bare number ends at a separator or the end ("35.6abc" is no coordinate).
        if (at_ < text_.size() && text_[at_ - 1].isDigit() && !isSeparator(text_[at_])) unreadable();
        // A sign and a hemisphere never occur together (see above), so the negation is applied at
        // most once.
        if (p.hemisphere == Hemisphere::south || p.hemisphere == Hemisphere::west) negative = true;
        p.value = negative ? -value : value;
        // The part's slice of the folded text, quoted in range messages.
        p.text = text_.mid(from, at_ - from).trimmed();
        return p;
    }

    // Takes the mark of `kind` (1 degree, 2 minute, 3 second) after optional
    // blanks; anything else stays.
    bool mark(int kind) {
        // The cursor goes back when the next token is another kind or there is none, leaving the
        // text for the caller.
        const qsizetype before = at_;
        skipSpaces();
        if (const Token* t = token(); t && t->kind == kind) return true;
        at_ = before;
        return false;
    }

    const QString& original_;
    QString subject_;
    QString text_;
    qsizetype at_ = 0;
};

} // namespace

Coordinates parseCoordinates(const QString& text, const QString& subject) {
    return CoordinateReader(text, subject).read();
}

// A stored name wins over coordinates, even for a place named like a coordinate pair.
Place placeOrCoordinates(const std::vector<Place>& list, const QString& text, const QString& subject) {
    if (const Place* p = places::find(list, text)) return *p;
    try {
        const Coordinates c = parseCoordinates(text, subject);
        // The coordinates become a place named by the trimmed text, never the home.
        return {text.trimmed(), c.latitude, c.longitude, false};
    } catch (const ConversionError&) {
        if (text.trimmed().isEmpty())
            throw ConversionError((subject + QStringLiteral("が入力されていません（場所の名前か座標）。")).toStdString());
        throw ConversionError((subject + QStringLiteral("「%1」").arg(text.trimmed()) +
                               QStringLiteral("は登録された場所の名前でも座標でもありません（例：自宅、"
                                              "35.6812, 139.7671、北緯35度40分52秒 東経139度46分2秒）。"))
                                  .toStdString());
    }
}

QString coordinatesText(const Coordinates& c) {
    return QStringLiteral("%1, %2").arg(c.latitude, 0, 'f', 6).arg(c.longitude, 0, 'f', 6);
}

// Trace for 35.6812: 35.6812 × 36000 = 1284523.2, which rounds to 1284523; that gives 35°, 2140 %
// 60 = 40′, and 523 / 10 = 52.3″. rightJustified pads 1.6 to "01.6".
QString coordinatesDms(const Coordinates& c) {
    auto dms = [](double v) {
        // Tenths of a second, rounded once so that 59.95″ carries into the minute.
        const long long tenths = std::llround(std::abs(v) * 36000);
        return QStringLiteral("%1°%2′%3″")
            .arg(tenths / 36000)
            .arg(tenths / 600 % 60, 2, 10, QLatin1Char('0'))
            .arg(QString::number(static_cast<double>(tenths % 600) / 10, 'f', 1).rightJustified(4, u'0'));
    };
    // The hemisphere word follows the sign, and dms works on the absolute value; 0 shows as 北緯 or
    // 東経.
    return (c.latitude < 0 ? QStringLiteral("南緯") : QStringLiteral("北緯")) + dms(c.latitude) + u' ' +
           (c.longitude < 0 ? QStringLiteral("西経") : QStringLiteral("東経")) + dms(c.longitude);
}

} // namespace hoshi
