/*
 * Tests the board tool in two ways. run() calls runBoardTool in process, using string streams for
 * input, output and error, and always puts "--db" and a calendar folder in front of the test's
 * words. The Program fixture instead starts the built BOARD_PROGRAM as a process against a small
 * day table it writes. By-date forms are compared with explicit forms built from calendar records,
 * and --json output is parsed with json(). Refusals are checked for exit status 2, an empty
 * standard output and exactly one line on standard error.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>

#include "boardtool.h"
#include "decoders.h"
#include "generator/tablefile.h"
#include "hoshimidb1.h"
#include "kanmo1.h"
#include "programfile.h"
#include "tablesource.h"

using namespace hoshi;

namespace {

// The default calendar folder, as resolved by programFile.
QString generatedCalendar() {
    return programFile(QStringLiteral("db"));
}

// Exit status and the captured standard output and error of one run.
struct Result {
    int status;
    std::string out, err;
};

// One in-process run of the tool, the calendar from `db` (the generated one by default).
Result run(std::vector<std::string> args, const QString& db = generatedCalendar(),
           const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    // The --db pair is inserted before the caller's words, so a test's own options follow it. An
    // empty QString is passed as the last argument.
    args.insert(args.begin(), {"--db", db.toStdString()});
    int status = tool::runBoardTool(args, in, out, err, QString());
    return {status, out.str(), err.str()};
}

QJsonObject json(const std::string& text) {
    QJsonParseError e;
    QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(text), &e);
    // A parse failure is recorded with the offending text, but an object is still returned so the
    // test carries on.
    EXPECT_EQ(e.error, QJsonParseError::NoError) << text;
    return d.object();
}

// A copy of a record of the generated calendar.
CalendarRecord record(schema::TableKind table, const std::string& key) {
    tool::TableSource calendar(generatedCalendar());
    // Opens the calendar afresh for each lookup. An absent key throws with the key in the message
    // rather than dereferencing null.
    const CalendarRecord* r = calendar.find(table, key);
    if (!r) throw std::runtime_error("no record " + key);
    // Returns a copy because r points into calendar, which is destroyed when the function returns.
    return *r;
}

} // namespace

// A by-date board is the explicit board of its record's words, with the key in front.
TEST(ByDate, BoardsEqualTheirExplicitInputs) {
    const CalendarRecord d = record(schema::TableKind::Day, "2001/05/03");
    const CalendarRecord m = record(schema::TableKind::Month, "2001/02");
    // 2001/05/03 decodes to mmdd 503: before the May 節入り, so its month stem is 壬.
    const StemNo monthStem = yearMonthStems(503, 2001).second;
    EXPECT_EQ(kanName[monthStem], "壬");
    struct Case {
        std::vector<std::string> byDate, explicitForm;
        std::string key;
    };
    // Each case pairs a by-date command with explicit words taken from the record's fields. For
    // example, the month case passes 2001, 2 and the record's Kansi and Kyoku.
    const std::vector<Case> cases = {
        {{"date", "year", "2000"}, {"year", "2000"}, "2000"},
        {{"month", "2001/02"}, {"month", "2001", "2", m[schema::Kansi], m[schema::Kyoku]}, "2001/02"},
        {{"day", "2001/05/03"},
         {"day", d[schema::Kansi], d[schema::Inyou], d[schema::Kyoku], d[schema::Sekki],
          std::string(kanName[monthStem])},
         "2001/05/03"},
        {{"date", "day", "2001/05/03"},
         {"day", d[schema::Kansi], d[schema::Inyou], d[schema::Kyoku], d[schema::Sekki],
          std::string(kanName[monthStem])},
         "2001/05/03"},
        {{"hour", "2001/05/03", "8"},
         {"hour", d[schema::Kansi], "8", d[schema::Sekki], d[schema::Sangen]},
         "2001/05/03"},
    };
    for (const auto& c : cases) {
        Result a = run(c.byDate), b = run(c.explicitForm);
        ASSERT_EQ(a.status, 0) << a.err;
        ASSERT_EQ(b.status, 0) << b.err;
        // The by-date output must be the explicit output with the key and one space in front, e.g.
        // "2001/05/03 " followed by the board text.
        EXPECT_EQ(a.out, c.key + " " + b.out) << c.byDate[0] << " " << c.byDate[1];
        EXPECT_EQ(a.err, "");
    }
}

TEST(ByDate, KeysMustHaveTheTableForm) {
    // Unpadded dates, a two-digit year, explicit words after "date", and an hour form without its
    // slot are all refused. The first error must also name the YYYY/MM/DD form.
    for (std::vector<std::string> words : {std::vector<std::string>{"day", "2001/5/3"},
                                           {"hour", "2001/5/03", "8"},
                                           {"month", "2001/2"},
                                           {"date", "year", "01"},
                                           {"date", "month", "2001", "2", "庚寅", "2"},
                                           {"hour", "2001/05/03"}}) {
        Result r = run(words);
        EXPECT_EQ(r.status, 2) << words[1];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_NE(run({"day", "2001/5/3"}).err.find("YYYY/MM/DD"), std::string::npos);
}

TEST(ByDate, MissingRecordExitsWithTwo) {
    // Keys in the table's form that have no record, including an impossible day and a thirteenth
    // month, fail as missing records rather than as bad syntax.
    for (std::vector<std::string> words : {std::vector<std::string>{"day", "2101/01/01"},
                                           {"day", "2001/02/30"},
                                           {"hour", "1899/12/31", "1"},
                                           {"month", "2001/13"},
                                           {"date", "year", "1899"}}) {
        Result r = run(words);
        EXPECT_EQ(r.status, 2) << words.back();
        EXPECT_NE(r.err.find("のレコードがありません"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // A --db folder that does not exist also exits with 2.
    Result noTable = run({"day", "2001/05/03"}, "/nonexistent");
    EXPECT_EQ(noTable.status, 2);
}

TEST(ByDate, ResponseAndHouitoriOnlyFromTheCalendar) {
    QJsonObject byDate = json(run({"--json", "day", "2001/05/03"}).out);
    QJsonObject explicitBoard = json(run({"--json", "day", "丙寅", "陽", "6", "穀雨", "壬"}).out);
    EXPECT_EQ(byDate["date"].toString(), "2001/05/03");
    const QJsonArray houitori = byDate["houitori"].toArray();
    ASSERT_EQ(houitori.size(), 15);
    EXPECT_TRUE(houitori[3].toString().startsWith("■実行日：2001/05/03日の場合"));
    // Only the by-date board carries date and houitori; the explicit board has neither.
    EXPECT_FALSE(explicitBoard.contains("date"));
    EXPECT_FALSE(explicitBoard.contains("houitori"));
    for (const QJsonObject& board : {byDate, explicitBoard}) {
        const QJsonArray palaces = board["palaces"].toArray();
        ASSERT_EQ(palaces.size(), 9);
        for (const auto& v : palaces) {
            QJsonObject p = v.toObject();
            // Palace 5 is the one palace that must have no mark or lines. The other eight have
            // both, and they have a four-line response only on a board made from a date.
            bool outer = p["palace"].toInt() != 5;
            EXPECT_EQ(p.contains("mark"), outer);
            EXPECT_EQ(p.contains("lines"), outer);
            EXPECT_EQ(p.contains("response"), outer && board.contains("date"));
            if (!outer) continue;
            EXPECT_TRUE(p["mark"].toString() == "○" || p["mark"].toString() == "×");
            EXPECT_FALSE(p["reading"].toString().isEmpty());
            for (const auto& line : p["lines"].toArray()) EXPECT_TRUE(line.toString().startsWith("■"));
            if (board.contains("date")) {
                const QJsonArray response = p["response"].toArray();
                ASSERT_EQ(response.size(), 4);
                EXPECT_TRUE(response[3].toString().startsWith("  => 一番近いトキは、"));
            }
        }
    }
    // The day board of 2001/05/03 (丙 day, yang) names its response days by month and day.
    QJsonArray response = byDate["palaces"].toArray()[0].toObject()["response"].toArray();
    // The last two response lines name the day and the nearest such moment, which must fall in May
    // for this board.
    EXPECT_TRUE(response[2].toString().endsWith("」日のトキに方位効果が最も現れます。"));
    EXPECT_TRUE(response[3].toString().startsWith("  => 一番近いトキは、5月"));
}

TEST(Texts, SizesAndIndexing) {
    Result r = run({"--json", "texts"});
    ASSERT_EQ(r.status, 0) << r.err;
    QJsonObject t = json(r.out);
    // Both tables are 10×10 and indexed as [heaven−1][earth−1]. Pattern code 0 maps to the empty
    // first name, which leaves 18 named patterns.
    const QJsonArray readings = t["readings"].toArray(), marks = t["marks"].toArray();
    ASSERT_EQ(readings.size(), 10);
    ASSERT_EQ(marks.size(), 10);
    int count = 0;
    for (int h = 0; h < 10; ++h) {
        ASSERT_EQ(readings[h].toArray().size(), 10);
        ASSERT_EQ(marks[h].toArray().size(), 10);
        count += int(readings[h].toArray().size());
    }
    EXPECT_EQ(count, 100);
    // [heaven − 1][earth − 1]: 乙 over 甲.
    EXPECT_EQ(readings[1].toArray()[0].toString().toStdString(), TKanMo1::reading(2, 1));
    EXPECT_EQ(marks[1].toArray()[0].toString().toStdString(), TKanMo1::mark(2, 1));
    EXPECT_EQ(t["patternNames"].toArray().size(), 19);
    EXPECT_EQ(t["patternNames"].toArray()[0].toString(), "");
    EXPECT_EQ(t["patternTexts"].toArray().size(), 85);
}

TEST(Batch, AcceptsByDateForms) {
    // Five input lines give four objects because the empty line produces no output. Slot 13 is
    // outside 1..12, so that line gives an error object instead of ending the batch.
    Result r = run({"--batch"}, generatedCalendar(),
                   "day 2001/05/03\nyear 2000\n\nhour 2001/05/03 13\ndate year 2000\n");
    EXPECT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::vector<QJsonObject> objects;
    for (std::string line; std::getline(lines, line);) objects.push_back(json(line));
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0]["date"].toString(), "2001/05/03");
    EXPECT_FALSE(objects[1].contains("date"));
    EXPECT_TRUE(objects[2].contains("error"));
    EXPECT_EQ(objects[3]["date"].toString(), "2000");
    // "date year 2000" must give the same ten value in each of the nine palaces as the explicit
    // "year 2000".
    for (int p = 0; p < 9; ++p) EXPECT_EQ(objects[3]["palaces"][p]["ten"], objects[1]["palaces"][p]["ten"]);
}

// The built program with a small calendar of its own.
class Program : public ::testing::Test {
protected:
    // Holds the fixture's table for the life of each test.
    QTemporaryDir dir;
    void SetUp() override {
        // One valid day and three that each spoil a single field: an in/yo value that is neither,
        // a term name the tool refuses, and a full-width digit as kyoku.
        CalendarRecord good{{"2001/05/03", "丙寅", "陽", "6", "穀雨", "上元", "04/05", "02:24"}};
        CalendarRecord badDun{{"2001/05/04", "丁卯", "x", "7", "穀雨", "上元", "04/05", "02:24"}};
        CalendarRecord modernTerm{{"2001/05/05", "戊辰", "陽", "8", "処暑", "上元", "04/05", "02:24"}};
        CalendarRecord wideDigit{{"2001/05/06", "己巳", "陽", "１", "穀雨", "中元", "04/05", "02:24"}};
        std::vector<CalendarRecord> days = {good, badDun, modernTerm, wideDigit};
        // Only the day table is written, so any month lookup must fail naming the month table.
        koyomi::writeTable(dir.path().toStdString(), schema::TableKind::Day, days);
    }
    Result exec(const QStringList& args) {
        QProcess p;
        // BOARD_PROGRAM is the built program's path, and --db points at the fixture's folder.
        p.start(BOARD_PROGRAM, QStringList{"--db", dir.path()} + args);
        // Waits up to 20 seconds. On a timeout the test fails, but the exit code and streams are
        // still read.
        EXPECT_TRUE(p.waitForFinished(20000));
        return {p.exitCode(), p.readAllStandardOutput().toStdString(),
                p.readAllStandardError().toStdString()};
    }
};

// Every batch line is valid UTF-8 JSON, whatever bytes came in, and a huge
// bad word is not echoed whole.
TEST(Batch, ErrorLinesAreValidJsonAndShort) {
    const std::string huge(2'000'000, 'x');
    // Three bad lines: invalid UTF-8 bytes, a two-million-character word, and the smallest 32-bit
    // integer as a year. Each must give exactly one error line.
    Result r = run({"--batch"}, generatedCalendar(),
                   "year \xff\xfe\nyear " + huge + "\nmonth -2147483648 1 庚寅 2\n");
    std::istringstream lines(r.out);
    int n = 0;
    for (std::string line; std::getline(lines, line); ++n) {
        // Decoding as UTF-8 and encoding again alters any invalid sequence, so equality shows the
        // line is valid UTF-8.
        EXPECT_TRUE(
            QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).toUtf8().toStdString() ==
            line);
        EXPECT_LT(line.size(), 2000u);
        EXPECT_TRUE(json(line).contains("error")) << line.substr(0, 200);
    }
    EXPECT_EQ(n, 3);
    // The long word must be cut, with a note of what was left out, keeping each line under 2000
    // bytes.
    EXPECT_NE(r.out.find("省略"), std::string::npos);
}

// The grid names the pattern; the JSON names each palace's direction; a
// date written with '-' is told how to write it.
TEST(Output, PatternNamesDirectionsAndDashedDates) {
    Result text = run({"day", "2001/05/03"});
    EXPECT_EQ(text.out.find("吉格 "), std::string::npos);
    Result byJson = run({"--json", "day", "2001/05/03"});
    const QJsonArray palaces = json(byJson.out)["palaces"].toArray();
    // Direction names in palace order 1 to 9, with the centre at index 4.
    const char* directions[] = {"東南", "南", "南西", "東", "中央", "西", "北東", "北", "北西"};
    for (int p = 0; p < 9; ++p)
        EXPECT_EQ(palaces[p].toObject()["direction"].toString(), QString::fromUtf8(directions[p]));
    for (const QJsonValue& v : palaces) {
        const int code = v.toObject()["kitikaku"].toInt();
        // Only a positive kitikaku code names a pattern, and that name must appear in the text
        // grid. Code 0 is the empty first name.
        if (code > 0) {
            EXPECT_NE(text.out.find(std::string(TKanMo1::patternName(code))), std::string::npos);
        }
    }
    // A dashed date exits with 2, quotes the input back and gives the YYYY/MM/DD form.
    Result dashed = run({"day", "2001-05-03"});
    EXPECT_EQ(dashed.status, 2);
    EXPECT_NE(dashed.err.find("YYYY/MM/DD"), std::string::npos) << dashed.err;
    EXPECT_NE(dashed.err.find("2001-05-03"), std::string::npos) << dashed.err;
}

// Each kind of bad input is told in Japanese, naming the input as the usage
// text names it, quoting the value and saying what it may be.
TEST(Explicit, BadInputIsToldInJapanese) {
    const struct {
        std::vector<std::string> words;
        std::string says;
    } rows[] = {
        {{"day", "丙寅", "阳", "1", "冬至", "甲"}, "陰陽「阳」は「陰」か「陽」で入力してください。"},
        {{"day", "丙寅", "陽", "x", "冬至", "甲"}, "局「x」は数字ではありません。"},
        {{"hour", "丙寅", "x", "立夏", "中元"}, "時刻（1..12、子の刻が1）「x」は数字ではありません。"},
        {{"day", "丙寅", "陽", "10", "冬至", "甲"}, "局「10」は範囲外です（1～9）。"},
        {{"day", "丙寅", "陽", "1", "処暑", "甲"}, "節気「処暑」は二十四節気の名前"},
        {{"day", "丙寅", "陽", "1", "冬至", "子"}, "月干「子」は十干"},
        {{"day", "甲丑", "陽", "1", "冬至", "甲"}, "干支「甲丑」は六十干支にない組み合わせです"},
        {{"day", "丙", "陽", "1", "冬至", "甲"}, "干支「丙」の二文字目が十二支（子～亥）ではありません。"},
        {{"day", "XY", "陽", "1", "冬至", "甲"}, "干支「XY」の一文字目が十干（甲～癸）ではありません。"},
        {{"day", "丙寅丁", "陽", "1", "冬至", "甲"},
         "干支「丙寅丁」は干と支の二文字ではありません（例：丙寅）。"},
        {{"hour", "甲丑", "8", "立夏", "中元"}, "干支「甲丑」は六十干支にない組み合わせです"},
        {{"hour", "丙寅", "8", "立夏", "中"},
         "3元「中」は「上元」「中元」「下元」のいずれかで入力してください。"},
        {{"month", "2001", "13", "庚寅", "2"}, "月「13」は範囲外です（1～12）。"},
        {{"year"}, "語の数が違います。書き方：year 年（例：year 2000）"},
        {{"week", "2000"}, "盤の種類「week」はありません"},
        {{"--bogus", "year", "2000"}, "オプション「--bogus」はありません"},
        {{"--detail", "東", "day", "2001/05/03"},
         "--detail と --houitori は --pdf ファイル と一緒に使います。"},
        {{"day", "2001/5/3"}, "日付「2001/5/3」は YYYY/MM/DD の形で書いてください"},
        {{"texts", "extra"}, "texts のあとには何も書きません（「extra」は不要です）。"},
        {{"da\x01y", "2001/05/03"}, "盤の種類「da[U+0001]y」はありません"},
        {{"day", "丙寅", "陽", "1", "冬至", std::string(400, 'x')},
         "月干「" + std::string(300, 'x') + "…（以下 100 文字省略）」"},
    };
    for (const auto& r : rows) {
        // Each refusal starts with the tool's name and a colon, takes one line, and contains the
        // row's text. A control byte is shown as [U+0001], and a 400-character value is cut to its
        // first 300 characters with the other 100 counted.
        const Result result = run(r.words);
        EXPECT_EQ(result.status, 2) << r.says;
        EXPECT_TRUE(result.err.starts_with("hoshikura-board: ")) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_NE(result.err.find(r.says), std::string::npos) << result.err;
    }
}

// Numbers are refused before any arithmetic on them: beyond the decoders'
// integers (at most eight digits), or outside the calendar's years.
TEST(Explicit, YearsOutsideTheCalendarAreRefused) {
    const struct {
        std::vector<std::string> words;
        std::string says;
    } rows[] = {
        {{"month", "-2147483648", "1", "庚寅", "2"}, "年「-2147483648」は数字ではありません。"},
        {{"year", "2147483647"}, "年「2147483647」は数字ではありません。"},
        {{"year", "0"}, "年「0」は範囲外です（1～9999）。"},
        {{"year", "10000"}, "年「10000」は範囲外です（1～9999）。"},
    };
    for (const auto& r : rows) {
        // The two ten-digit values exceed the eight digits the decoders take, so they are called
        // not numbers. 0 and 10000 parse but fall outside 1..9999.
        const Result result = run(r.words);
        EXPECT_EQ(result.status, 2) << r.says;
        EXPECT_NE(result.err.find(r.says), std::string::npos) << result.err;
    }
}

// A board by moment is the by-date board of its record and slot on the
// chosen clock, with the moment and what is near it; its neighbours open.
TEST(AtMoment, IsTheBoardOfItsRecordAndSlotWithWhatIsNear) {
    struct Case {
        std::vector<std::string> words;
        std::string board, local;
        std::vector<std::string> near; // what, at, neighbour
    };
    // Each case gives the words, the expected board as "hour DATE SLOT", the local time shown, and
    // optionally one near event as what, at and neighbour. At longitude 141.35 on the local clock,
    // 14:35 becomes 15:00:24, 24 seconds into slot 9, so slot 8 is the neighbour.
    const Case cases[] = {
        {{"at", "2026/12/13 14:35"}, "hour 2026/12/13 8", "2026/12/13 14:35:00", {}},
        {{"at", "2026/12/13", "14:35", "--longitude", "141.35", "--clock", "local"},
         "hour 2026/12/13 9",
         "2026/12/13 15:00:24",
         {"slot", "2026/12/13 15:00:00", "hour 2026/12/13 8"}},
        {{"at", "2026/12/13 22:52", "--clock", "standard"},
         "hour 2026/12/13 12",
         "2026/12/13 22:52:00",
         {"day", "2026/12/13 23:00:00", "hour 2026/12/14 1"}},
        {{"at", "2026/12/13 22:52", "--guard", "5"}, "hour 2026/12/13 12", "2026/12/13 22:52:00", {}},
        // 大雪 begins at 11:53 on 7 December 2026; the calendar counts it all day.
        {{"at", "2026/12/07 11:45"},
         "hour 2026/12/07 7",
         "2026/12/07 11:45:00",
         {"term", "2026/12/07 11:53:00", "hour 乙卯 7 小雪 中元"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--json"};
        args.insert(args.end(), c.words.begin(), c.words.end());
        const Result r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const QJsonObject j = json(r.out);
        const QJsonObject byDate =
            json(run({"--json", "hour", c.board.substr(5, 10), c.board.substr(16)}).out);
        EXPECT_EQ(j["palaces"], byDate["palaces"]) << c.board;
        EXPECT_EQ(j["moment"]["board"].toString().toStdString(), c.board);
        EXPECT_EQ(j["moment"]["local"].toString().toStdString(), c.local);
        const QJsonArray near = j["near"].toArray();
        // A case expects either no near event or exactly one.
        ASSERT_EQ(near.size(), c.near.empty() ? 0 : 1) << r.out;
        if (c.near.empty()) continue;
        EXPECT_EQ(near[0]["what"].toString().toStdString(), c.near[0]);
        EXPECT_EQ(near[0]["at"].toString().toStdString(), c.near[1]);
        const std::string neighbour = near[0]["neighbour"].toString().toStdString();
        EXPECT_EQ(neighbour, c.near[2]);
        // The neighbour's words are a board the tool prints.
        std::istringstream words(neighbour);
        std::vector<std::string> w{"--json"};
        // The neighbour text is split on spaces and run as a command, which must succeed with
        // palaces different from the moment's.
        for (std::string s; words >> s;) w.push_back(s);
        const Result other = run(w);
        EXPECT_EQ(other.status, 0) << other.err;
        EXPECT_NE(json(other.out)["palaces"], j["palaces"]) << neighbour;
    }
}

TEST(AtMoment, BadMomentsAndOptionsExitWithTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"at", "2026-12-13 14:35"},
        {"at", "2026/12/13 25:00"},
        {"at", "2026/12/13 14:35", "--longitude", "東経141"},
        {"at", "2026/12/13 14:35", "--clock", "sundial"},
        {"at", "2026/12/13 14:35", "--guard", "90"},
        {"day", "2026/12/13", "--clock", "local"},
        {"at", "2100/12/31 23:30"}, // the next day's record, past the calendar's end
    };
    for (const auto& words : bad) {
        const Result r = run(words);
        // Each bad moment or option, and --clock given with a by-date board, exits with 2 and one
        // line carrying the tool's prefix.
        EXPECT_EQ(r.status, 2) << words[1];
        EXPECT_NE(r.err.find("hoshikura-board: "), std::string::npos);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST_F(Program, ExitStatusAndOneLineErrors) {
    Result good = exec({"--json", "day", "2001/05/03"});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(json(good.out)["date"].toString(), "2001/05/03");
    struct Bad {
        QStringList args;
        const char* says;
    };
    // Each broken record is refused only when used. The missing day names its key, the bad in/yo
    // names 陰陽, the refused term names 節気, the full-width digit names its date, and the month
    // lookup names the absent 暦月.DB.
    for (const Bad& b : {Bad{{"day", "2001/05/07"}, "「2001/05/07」のレコードがありません"},
                         Bad{{"day", "2001/05/04"}, "陰陽"}, Bad{{"hour", "2001/05/05", "3"}, "節気"},
                         Bad{{"day", "2001/05/06"}, "2001/05/06"}, Bad{{"month", "2001/05"}, "暦月.DB"}}) {
        Result r = exec(b.args);
        EXPECT_EQ(r.status, 2) << b.args.join(' ').toStdString();
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(b.says), std::string::npos) << r.err;
    }
    // The explicit forms need no calendar.
    EXPECT_EQ(exec({"year", "2000"}).status, 0);
}

TEST(DefaultDb, IsTheFolderBesideTheProgram) {
    QProcess p;
    // Without --db the program must find its calendar by itself and print the 2001/05/03 day
    // board.
    p.start(BOARD_PROGRAM, {"day", "2001/05/03"});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().startsWith("2001/05/03 丙寅 [日盤]"));
}

int main(int argc, char** argv) {
    // The application object exists before any test reads tables or starts processes.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
