// The named places: every coordinate form a reader pastes, the refusals
// naming their field, and the file kept safe.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "errors.h"
#include "places.h"
#include "settings.h"

namespace hoshi {
namespace {

// The rows cover decimal pairs with a comma, spaces or brackets, hemisphere letters before or
// after, longitude first when the letters say so, degrees-minutes-seconds with ASCII or prime
// marks, decimal minutes, 北緯/東経 with 度分秒, full-width digits and punctuation, the º sign, and the
// bounds ±90 and ±180 themselves.
TEST(ParseCoordinates, ReadsEveryForm) {
    struct Row {
        const char* text;
        double lat, lon;
    };
    const Row rows[] = {
        {"35.6812, 139.7671", 35.6812, 139.7671},
        {"35.6812,139.7671", 35.6812, 139.7671},
        {"  35.6812 139.7671 ", 35.6812, 139.7671},
        {"-33.8688, 151.2093", -33.8688, 151.2093},
        {"(35.6812, 139.7671)", 35.6812, 139.7671},
        {"[35.6812,139.7671]", 35.6812, 139.7671},
        {"40.7128, -74.0060", 40.7128, -74.0060},
        {"35.6812° N, 139.7671° E", 35.6812, 139.7671},
        {"33.8688° S, 151.2093° E", -33.8688, 151.2093},
        {"35.6812N 139.7671E", 35.6812, 139.7671},
        {"N35.6812 E139.7671", 35.6812, 139.7671},
        {"139.7671E 35.6812N", 35.6812, 139.7671},
        {"35°40'52.3\"N 139°46'01.6\"E", 35 + 40 / 60.0 + 52.3 / 3600, 139 + 46 / 60.0 + 1.6 / 3600},
        {"35°40′52.3″N 139°46′01.6″E", 35 + 40 / 60.0 + 52.3 / 3600, 139 + 46 / 60.0 + 1.6 / 3600},
        {"51°28'38\"N 0°00'05\"W", 51 + 28 / 60.0 + 38 / 3600.0, -5 / 3600.0},
        {"35°40.872'N 139°46.027'E", 35 + 40.872 / 60, 139 + 46.027 / 60},
        {"北緯35度40分52.3秒 東経139度46分1.6秒", 35 + 40 / 60.0 + 52.3 / 3600, 139 + 46 / 60.0 + 1.6 / 3600},
        {"北緯35度40分52.3秒東経139度46分1.6秒", 35 + 40 / 60.0 + 52.3 / 3600, 139 + 46 / 60.0 + 1.6 / 3600},
        {"北緯35.6812度、東経139.7671度", 35.6812, 139.7671},
        {"南緯33度52分 西経70度", -(33 + 52 / 60.0), -70},
        {"北緯３５．６８１２度，東経１３９．７６７１度", 35.6812, 139.7671},
        {"３５．６８１２，　１３９．７６７１", 35.6812, 139.7671},
        {"35º40'N 139º46'E", 35 + 40 / 60.0, 139 + 46 / 60.0},
        {"90, 180", 90, 180},
        {"-90, -180", -90, -180},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const Coordinates c = parseCoordinates(QString::fromUtf8(r.text));
        // A tolerance of 1e-12 leaves room only for rounding in the minute and second arithmetic.
        EXPECT_NEAR(c.latitude, r.lat, 1e-12);
        EXPECT_NEAR(c.longitude, r.lon, 1e-12);
    }
}

// The optional subject names the field in each message, e.g. 行き先の緯度; without it the message starts
// with the field itself, or with 座標 for unreadable text. Values out of range throw
// OutOfRangeError, unreadable text ConversionError; minutes and seconds must stay under 60.
TEST(ParseCoordinates, RefusesNamingTheField) {
    struct Row {
        const char* text;
        const char* subject;
        const char* message;
        bool range; // OutOfRangeError, else ConversionError
    };
    const Row rows[] = {
        {"95, 139", "", "緯度「95」は範囲外です（-90～90、南緯90度～北緯90度）。", true},
        {"-90.0001, 0", "", "緯度「-90.0001」は範囲外です（-90～90、南緯90度～北緯90度）。", true},
        {"北緯91度 東経139度", "行き先",
         "行き先の緯度「北緯91度」は範囲外です（-90～90、南緯90度～北緯90度）。", true},
        {"35, 180.5", "", "経度「180.5」は範囲外です（-180～180、西経180度～東経180度）。", true},
        {"35N 200W", "出発地", "出発地の経度「200W」は範囲外です（-180～180、西経180度～東経180度）。", true},
        {"35°75'N 139°E", "", "緯度の分「75」は範囲外です（0～60未満）。", true},
        {"35°10'60\"N 139°E", "", "緯度の秒「60」は範囲外です（0～60未満）。", true},
        {"東京駅", "",
         "座標「東京駅」を座標として読めません（例：35.6812, 139.7671、35°40′52″N 139°46′02″E、"
         "北緯35度40分52秒 東経139度46分2秒）。",
         false},
        {"abc", "行き先",
         "行き先「abc」を座標として読めません（例：35.6812, 139.7671、35°40′52″N 139°46′02″E、"
         "北緯35度40分52秒 東経139度46分2秒）。",
         false},
        {"35.6812", "", "経度がありません（緯度と経度の二つを書いてください）：「35.6812」", false},
        {"35N 139S", "", "座標「35N 139S」には緯度と経度を一つずつ書いてください。", false},
        {"  ", "行き先", "行き先が入力されていません（例：35.6812, 139.7671）。", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        try {
            parseCoordinates(QString::fromUtf8(r.text), QString::fromUtf8(r.subject));
            // Reaching this line means the text was read where a refusal was expected.
            ADD_FAILURE() << "read";
        } catch (const OutOfRangeError& e) {
            EXPECT_TRUE(r.range);
            EXPECT_EQ(std::string(e.what()), r.message);
        } catch (const ConversionError& e) {
            EXPECT_FALSE(r.range);
            EXPECT_EQ(std::string(e.what()), r.message);
        }
    }
    // Text that is no coordinate in any form.
    for (const char* text : {"", "35.6812, 139.7671, 12", "35.6.8, 139", "35.6812abc 139", "-N35 139",
                             "35°40'52\"12 139", "35.5°30'N 139E", "35'N 139E", "N35 N36 139"}) {
        // These are refused whatever the message: three numbers, a number with two dots, letters
        // after a number, a sign before a hemisphere letter, decimal degrees followed by minutes,
        // minutes with no degrees, and two latitudes.
        SCOPED_TRACE(text);
        EXPECT_THROW(parseCoordinates(QString::fromUtf8(text)), ConversionError);
    }
}

// Each shown form reads back: coordinatesText to within 1e-6°, coordinatesDms to within 0.06″,
// since it shows only tenths of a second.
TEST(ParseCoordinates, ShownFormsReadBack) {
    const Coordinates cs[] = {{35.681236, 139.767125}, {-33.8688, -70.5}, {89.99999, -179.99999}, {0, 0}};
    for (const Coordinates& c : cs) {
        const Coordinates a = parseCoordinates(coordinatesText(c));
        EXPECT_NEAR(a.latitude, c.latitude, 1e-6);
        EXPECT_NEAR(a.longitude, c.longitude, 1e-6);
        const Coordinates b = parseCoordinates(coordinatesDms(c));
        EXPECT_NEAR(b.latitude, c.latitude, 0.06 / 3600);
        EXPECT_NEAR(b.longitude, c.longitude, 0.06 / 3600);
    }
    // 35.6812° gives 40.872′, and 0.872′ is 52.32″, shown as 52.3″; 139.7671° gives 46.026′, i.e.
    // 1.56″, shown as 01.6″.
    EXPECT_EQ(coordinatesDms({35.6812, 139.7671}), QStringLiteral("北緯35°40′52.3″ 東経139°46′01.6″"));
    // 59.96″ rounds into the next minute, never to 60.0″.
    EXPECT_EQ(coordinatesDms({-(10 + 59.99 / 3600), 0}), QStringLiteral("南緯10°01′00.0″ 東経0°00′00.0″"));
}

// The settings folder points at a temporary folder, so places::filePath lies inside it; TearDown
// sets it back to an empty folder before the next test.
class PlacesFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override { settings::setFolder(dir.path()); }
    void TearDown() override { settings::setFolder({}); }

    // put writes raw bytes to the places file, past every check save makes, to set up unreadable
    // files.
    static void put(const std::string& bytes) {
        QFile f(places::filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    static std::string bytes() {
        QFile f(places::filePath());
        // "(none)" marks a file that cannot be opened, text no test writes.
        if (!f.open(QIODevice::ReadOnly)) return "(none)";
        return f.readAll().toStdString();
    }
};

TEST_F(PlacesFile, KeepsTheListAndFindsByName) {
    // With no file yet, load gives an empty list rather than an error.
    EXPECT_TRUE(places::load().empty());
    const std::vector<Place> list = {
        {QStringLiteral("自宅"), 35.681236, 139.767125, true},
        {QStringLiteral("札幌の実家"), 43.068661, 141.350755, false},
        {QStringLiteral("Sydney"), -33.8688, 151.2093, false},
    };
    // A save then a load keeps the order, the names, the exact doubles and the home flag.
    places::save(list);
    const std::vector<Place> back = places::load();
    ASSERT_EQ(back.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back[i].name, list[i].name);
        EXPECT_EQ(back[i].latitude, list[i].latitude);
        EXPECT_EQ(back[i].longitude, list[i].longitude);
        EXPECT_EQ(back[i].home, list[i].home);
    }
    EXPECT_EQ(places::home(back)->name, QStringLiteral("自宅"));
    // findPlace finds the saved place from the name alone, trimming surrounding spaces, and
    // matches whole names only, so 札幌 finds nothing.
    EXPECT_EQ(places::findPlace(QStringLiteral(" 札幌の実家 "))->latitude, 43.068661);
    EXPECT_FALSE(places::findPlace(QStringLiteral("札幌")));

    // A name wins over coordinates; otherwise the text is read as coordinates.
    EXPECT_EQ(placeOrCoordinates(back, QStringLiteral("Sydney"), QStringLiteral("行き先")).longitude,
              151.2093);
    // Text matching no name is read as coordinates.
    EXPECT_EQ(placeOrCoordinates(back, QStringLiteral("43, 141"), QStringLiteral("行き先")).latitude, 43);
    // Text that is neither a name nor coordinates is refused with a message naming the field and
    // giving examples.
    try {
        placeOrCoordinates(back, QStringLiteral("札幌"), QStringLiteral("行き先"));
        FAIL() << "found";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "行き先「札幌」は登録された場所の名前でも座標でもありません（例：自宅、35.6812, 139.7671、"
                  "北緯35度40分52秒 東経139度46分2秒）。");
    }
    // A range error still names the field.
    EXPECT_THROW(placeOrCoordinates(back, QStringLiteral("95, 0"), QStringLiteral("行き先")),
                 OutOfRangeError);
}

// Each bad list throws Error with its message and the file keeps the bytes of the first save: an
// empty name, spaces around a name, a newline (shown as a space), a repeated name, a coordinate
// out of range, or two homes.
TEST_F(PlacesFile, RefusesABadListAndKeepsTheFile) {
    places::save({{QStringLiteral("自宅"), 35, 139, true}});
    const std::string before = bytes();
    struct Row {
        std::vector<Place> list;
        const char* message;
    };
    const Row rows[] = {
        {{{QStringLiteral(""), 35, 139, false}}, "場所の名前が空です。"},
        {{{QStringLiteral(" 自宅"), 35, 139, false}}, "名前「 自宅」の前後に空白があります。"},
        {{{QStringLiteral("a\nb"), 35, 139, false}}, "名前「a b」に改行があります。"},
        {{{QStringLiteral("自宅"), 35, 139, false}, {QStringLiteral("自宅"), 36, 139, false}},
         "名前「自宅」の場所が二つあります。"},
        {{{QStringLiteral("北"), 90.5, 139, false}}, "北の緯度「90.5」は範囲外です（-90～90）。"},
        {{{QStringLiteral("西"), 0, -181, false}}, "西の経度「-181」は範囲外です（-180～180）。"},
        {{{QStringLiteral("a"), 0, 0, true}, {QStringLiteral("b"), 0, 0, true}},
         "自宅（出発地の既定）にできる場所は一つだけです。"},
    };
    for (const Row& r : rows) {
        try {
            places::save(r.list);
            ADD_FAILURE() << "saved: " << r.message;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), r.message);
        }
    }
    EXPECT_EQ(bytes(), before);
}

TEST_F(PlacesFile, AnUnreadableFileIsReportedAndNeverOverwritten) {
    const std::string path = places::filePath().toStdString();
    // Each unreadable file is put in place in turn: broken JSON, a top-level array with no
    // "places", a latitude given as a string, and a latitude out of range.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"{\"places\": [", "JSON の誤り"},
        {"[]", "\"places\" の一覧がありません"},
        {"{\"places\": [{\"name\": \"自宅\", \"latitude\": \"35\", \"longitude\": 139}]}",
         "1 番目の場所に名前・緯度・経度がそろっていません"},
        {"{\"places\": [{\"name\": \"自宅\", \"latitude\": 135, \"longitude\": 139}]}",
         "自宅の緯度「135」は範囲外です"},
    };
    for (const auto& [content, reason] : files) {
        SCOPED_TRACE(content);
        put(content);
        try {
            places::load();
            ADD_FAILURE() << "loaded";
        } catch (const Error& e) {
            const std::string what = e.what();
            // The message names the file's path and then the reason.
            EXPECT_NE(what.find("場所の一覧 " + path + " を読めません"), std::string::npos) << what;
            EXPECT_NE(what.find(reason), std::string::npos) << what;
        }
        // save is refused too while the file cannot be read, and the file keeps its bytes.
        EXPECT_THROW(places::save({{QStringLiteral("自宅"), 35, 139, true}}), Error);
        EXPECT_EQ(bytes(), content);
    }
    // A folder where the file should be: reported on reading and writing.
    QFile::remove(places::filePath());
    // A folder in the file's place makes both reading and writing fail with Error.
    ASSERT_TRUE(QDir().mkdir(places::filePath()));
    EXPECT_THROW(places::load(), Error);
    EXPECT_THROW(places::save({}), Error);
}

} // namespace
} // namespace hoshi
