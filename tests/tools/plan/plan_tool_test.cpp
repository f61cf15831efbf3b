// hoshikura-plan and hoshikura-search toward a direction: the JSON against
// the way itself, stored places and the home, the periods against the
// restricted search's, the page, and the refusals.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <sstream>

#include "direction.h"
#include "pdfwords.h"
#include "places.h"
#include "plantool.h"
#include "programfile.h"
#include "searchtool.h"
#include "settings.h"
#include "uifont.h"

using namespace hoshi;

namespace {

struct Result {
    int status;
    std::string out, err;
};

// Fixes today at 2026/12/10 and uses the generated calendar, so the periods found do not depend on
// the real date.
Result plan(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status =
        tool::runPlanTool(args, out, err, programFile(QStringLiteral("db")), QDate(2026, 12, 10));
    return {status, out.str(), err.str()};
}

Result search(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status =
        tool::runSearchTool(args, out, err, programFile(QStringLiteral("db")), QDate(2026, 12, 10));
    return {status, out.str(), err.str()};
}

// Unparsable output yields an empty object, so the later field checks fail instead of crashing.
QJsonObject json(const Result& r) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
}

class PlanTool : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override {
        // Each test gets a fresh settings folder with three saved places, one of them marked as
        // home. TearDown clears the folder so later tests do not see them.
        settings::setFolder(dir.path());
        places::save({{QStringLiteral("自宅"), 35.6812, 139.7671, true},
                      {QStringLiteral("札幌"), 43.0687, 141.3508, false},
                      {QStringLiteral("ニューヨーク"), 40.7128, -74.0060, false}});
    }
    void TearDown() override { settings::setFolder({}); }
};

TEST_F(PlanTool, JsonGivesBothLinesAndTheWarning) {
    // The reference way is computed directly from the two coordinates. Named places, an implied
    // home, and degrees-minutes-seconds or decimal coordinates must all match it to within 1e-9.
    const Way way = wayBetween({35.6812, 139.7671}, {40.7128, -74.0060}, {});
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--json", "自宅", "ニューヨーク"},
          {"--json", "ニューヨーク"},
          {"--json", "35°40'52.32\"N 139°46'01.56\"E", "40.7128, -74.0060"}}) {
        const Result r = plan(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const QJsonObject o = json(r);
        EXPECT_NEAR(o["geodesic"]["azimuth"].toDouble(), way.geodesic.azimuth, 1e-9);
        EXPECT_NEAR(o["geodesic"]["distance_km"].toDouble(), way.geodesic.distanceKm, 1e-9);
        EXPECT_NEAR(o["rhumb"]["azimuth"].toDouble(), way.rhumb.azimuth, 1e-9);
        EXPECT_NEAR(o["rhumb"]["distance_km"].toDouble(), way.rhumb.distanceKm, 1e-9);
        EXPECT_EQ(o["geodesic"]["direction"].toString(), QStringLiteral("北東"));
        EXPECT_EQ(o["rhumb"]["direction"].toString(), QStringLiteral("東"));
        EXPECT_EQ(o["warning"].toString().toStdString(), way.warning);
        // No declination was given, so no magnetic azimuth is reported.
        EXPECT_FALSE(o["geodesic"].toObject().contains("magnetic_azimuth"));
    }
    // Sapporo: due-ish north, no warning; the 30-60 sectors and a declination.
    const QJsonObject north = json(plan({"--json", "自宅", "札幌"}));
    EXPECT_TRUE(north["warning"].isNull());
    EXPECT_EQ(north["geodesic"]["direction"].toString(), QStringLiteral("北"));
    const QJsonObject o =
        json(plan({"--json", "--sectors", "30-60", "--declination", "西偏10", "自宅", "札幌"}));
    // 西偏10 is reported as a declination of −10, and the magnetic azimuth is the true azimuth plus
    // 10.
    EXPECT_NEAR(o["geodesic"]["magnetic_azimuth"].toDouble(), o["geodesic"]["azimuth"].toDouble() + 10, 1e-9);
    EXPECT_EQ(o["geodesic"]["direction"].toString(), QStringLiteral("北東")); // 18.95° past 15°
    EXPECT_EQ(o["sectors"].toString(), QStringLiteral("30-60"));
    EXPECT_EQ(o["declination"].toDouble(), -10);

    // The text names both lines to 0.01.
    const Result t = plan({"自宅", "札幌"});
    // Text rows are tab-separated: line name, distance in km, azimuth in degrees and direction, to
    // two decimals.
    EXPECT_NE(t.out.find("測地線\t831.41 km\t8.95°\t北\n"), std::string::npos) << t.out;
    EXPECT_NE(t.out.find("航程線\t831.42 km\t9.43°\t北\n"), std::string::npos) << t.out;
}

// The plan's periods are the restricted search's, each with the direction's
// reading, and hoshikura-search --toward / --to-place lists the same.
TEST_F(PlanTool, PeriodsAreTheRestrictedSearchs) {
    const Result r =
        plan({"--json", "--count", "4", "--from", "2026/12/10", "自宅", "ニューヨーク", "syodan", "hour"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonArray periods = json(r)["periods"].toArray();
    ASSERT_EQ(periods.size(), 4);
    const Result s = search({"--count", "4", "--from", "2026/12/10", "--toward", "東北", "syodan", "hour"});
    const Result byPlace =
        search({"--count", "4", "--from", "2026/12/10", "--to-place", "ニューヨーク", "syodan", "hour"});
    ASSERT_EQ(s.status, 0) << s.err;
    // Searching by direction and searching by place must print the same list. Each plan period
    // written as "period\tdirections\n" must rebuild that list line by line.
    EXPECT_EQ(byPlace.out, s.out);
    std::string listed;
    for (const QJsonValue& v : periods) {
        const QJsonObject p = v.toObject();
        listed +=
            p["period"].toString().toStdString() + '\t' + p["directions"].toString().toStdString() + '\n';
        EXPECT_NE(p["directions"].toString().indexOf(QStringLiteral("<北東>")), -1);
        EXPECT_EQ(p["mark"].toString(), QStringLiteral("○"));
        EXPECT_FALSE(p["reading"].toString().isEmpty());
        // Every period must name 北東 in angle brackets, be marked ○, carry a reading, and fall in
        // slot 5 or later.
        EXPECT_GE(p["slot"].toInt(), 5);
    }
    EXPECT_EQ(listed, s.out);
    // The rhumb line's direction (東) is searched with --line rhumb.
    EXPECT_EQ(search({"--count", "2", "--from", "2026/12/10", "--line", "rhumb", "--to-place", "ニューヨーク",
                      "syodan", "hour"})
                  .out,
              search({"--count", "2", "--from", "2026/12/10", "--toward", "東", "syodan", "hour"}).out);
}

TEST_F(PlanTool, WritesTheOnePagePlan) {
    const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
    settings::setOwnerTitle(QStringLiteral("星倉鑑定所"));
    const Result r =
        plan({"--pdf", pdf.toStdString(), "--from", "2026/12/10", "ニューヨーク", "ryoko", "day"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Writing a PDF leaves standard output empty.
    EXPECT_TRUE(r.out.empty());
    QString text;
    double right = 0;
    for (const test::Word& w : test::words(pdf)) {
        text += w.text;
        right = std::max(right, w.box.right());
    }
    for (const char* expected : {"方位計画書", "出発地：自宅", "行き先：ニューヨーク", "方位：北東（測地線）",
                                 "10870.74", "25.13", "注意：", "旅行に良い日（北東）", "星倉鑑定所"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The rightmost word edge, in the units test::words reports, must not pass 190.5.
    EXPECT_LE(right, 190.5);
}

TEST_F(PlanTool, RefusesNamingTheField) {
    struct Row {
        std::vector<std::string> args;
        const char* message;
    };
    const Row rows[] = {
        {{"自宅", "大阪"},
         "hoshikura-plan: 行き先「大阪」は登録された場所の名前でも座標でもありません（例：自宅、35.6812, "
         "139.7671、北緯35度40分52秒 東経139度46分2秒）。\n"},
        {{"91, 0", "札幌"},
         "hoshikura-plan: 出発地の緯度「91」は範囲外です（-90～90、南緯90度～北緯90度）。\n"},
        {{"自宅", "35, 181"},
         "hoshikura-plan: 行き先の経度「181」は範囲外です（-180～180、西経180度～東経180度）。\n"},
        {{"自宅", "自宅"},
         "hoshikura-plan: 出発地と行き先が同じ場所です（1 m 未満）。方位は決まりません。\n"},
        {{"--sectors", "8", "札幌"}, "hoshikura-plan: --sectors の区分「8」はありません（45 か 30-60）。\n"},
        {{"--declination", "7", "札幌"},
         "hoshikura-plan: 偏角「7」が西偏か東偏か書いてください（例：7.5W、西偏7.5、-7.5）。\n"},
        {{"札幌", "kekkon", "day"},
         "hoshikura-plan: 結婚式（kekkon）は盤「day」では探せません（year, month のどれか）。\n"},
        {{"--from", "2300/01/01", "札幌", "ryoko", "day"},
         "hoshikura-plan: 暦日.DB に「2300/01/01」のレコードがありません。\n"},
    };
    for (const Row& row : rows) {
        const Result r = plan(row.args);
        // Each refusal exits with 2, prints nothing, and gives exactly the expected one-line
        // message.
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, row.message);
        EXPECT_TRUE(r.out.empty());
    }
    // Without a home, the origin must be given; coordinates need no places file.
    places::save({});
    // With an empty place list there is no home, so a lone destination is refused.
    EXPECT_EQ(plan({"43, 141"}).err,
              "hoshikura-plan: 出発地を指定してください（自宅が登録されていません）。\n");
    QFile f(places::filePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{broken");
    f.close();
    // With the places file made invalid JSON, coordinate-only plans still succeed, while looking
    // up 自宅 fails naming the place list.
    EXPECT_EQ(plan({"1, 1", "2, 2"}).status, 0);
    const Result broken = plan({"自宅", "2, 2"});
    EXPECT_EQ(broken.status, 2);
    EXPECT_NE(broken.err.find("場所の一覧"), std::string::npos) << broken.err;
    // The search tool refuses 中 for --toward and lists the eight directions it accepts.
    EXPECT_EQ(search({"--toward", "中", "ryoko", "day"}).err,
              "hoshikura-search: --toward の方位「中」はありません（東南, 南, 南西, 東, 西, 北東, 北, 北西 "
              "のどれか）。\n");
}

} // namespace

int main(int argc, char** argv) {
    // Offscreen is used only when no platform is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // the page's fonts
    QGuiApplication app(argc, argv);
    // Font substitutes are installed after the application exists and before any test writes a
    // page.
    installFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
