// The board run: what a snapshot holds for a known record, how a failing
// record ends the run, and the generated calendar swept through the runs of
// every kind, each decoded board checked against its record's own fields.
#include "boardrun.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "decoders.h"
#include "hoshimidb1.h"
#include "patterntexts.h"
#include "programfile.h"

using namespace hoshi;

namespace {

// Keeps every information() text in the order it arrives, so a test can check that a run reported
// nothing or exactly the one message it expects.
struct RecordingSink : MessageSink {
    std::vector<std::string> messages;
    void information(const std::string& text) override { messages.push_back(text); }
};

// Each test gets its own Calculators, sink and TKanMo1 bound to that sink. SetUp assigns the
// pattern texts into calc.kyokaku before any board is run.
struct Runs : ::testing::Test {
    Calculators calc;
    RecordingSink sink;
    TKanMo1 kanmo{sink};
    void SetUp() override { assignPatternTexts(calc.kyokaku); }
};

// Copies the given fields into r.f in order and leaves the rest as a default CalendarRecord has
// them; the failing-record test builds six-field day records this way.
CalendarRecord record(std::vector<std::string> fields) {
    CalendarRecord r;
    for (std::size_t i = 0; i < fields.size(); ++i) r.f[i] = fields[i];
    return r;
}

// Two consecutive day records with the same last two fields. Their fields run: date, kansi,
// yin/yang, ju, 節気, 元, then two more columns.
const CalendarRecord may3 = record({"2001/05/03", "丙寅", "陽", "1", "立夏", "中元", "05/05", "20:39"});
const CalendarRecord may4 = record({"2001/05/04", "乙丑", "陽", "8", "冬至", "上元", "05/05", "20:39"});

TEST_F(Runs, DaySnapshotHoldsTheScreensTexts) {
    BoardRun day(BoardKind::day, calc, kanmo);
    const BoardSnapshot s = day.run(may3);
    EXPECT_EQ(s.header, "丙寅 [立向日盤] 陽 1 極");
    EXPECT_EQ(s.rokugi, "六儀:戊");
    EXPECT_EQ(s.fields.ti[1], "辛");
    EXPECT_EQ(s.palaces[1].mark, "×");
    EXPECT_EQ(s.palaces[1].heaven, 7); // 庚 over 辛
    EXPECT_EQ(s.palaces[1].earth, 8);
    // The reading is exactly TKanMo1::reading of the heaven and earth stem numbers, here 7 and 8.
    EXPECT_EQ(s.palaces[1].reading, TKanMo1::reading(7, 8));
    // The ASSERT stops the test before s.record is dereferenced if the run left it empty.
    ASSERT_TRUE(s.record);
    EXPECT_EQ(s.record->key, "2001/05/03");
    EXPECT_EQ(s.response.inyou, "陽");
    EXPECT_EQ(s.response.nitikan, 3); // 丙
    EXPECT_EQ(s.houitori.ymd, "2001/05/03");
    EXPECT_EQ(s.houitori.inyou, 1);
    EXPECT_TRUE(sink.messages.empty());

    // 2001/05/04: 風遁 north-east... of the day board, with the day's colon.
    const BoardSnapshot p = day.run(may4);
    // patternLine(n) joins "■格:" and the pattern name with a half-width colon on the day board,
    // and gives "" for a palace without a pattern, such as palace 3 here.
    EXPECT_EQ(p.palaces[1].patternName, "風遁");
    EXPECT_EQ(p.patternLine(1), "■格:風遁");
    EXPECT_EQ(p.patternLine(2), "■格:丙奇昇殿");
    EXPECT_EQ(p.patternLine(3), "");
}

// Year and month runs pass slot 0; the hour run passes slot 8. The headers show that year runs
// print two spaces before the bracket and always read 陰: for 1984 the ju is 7, not the record's 5.
TEST_F(Runs, EachKindHasItsHeaderAndInputs) {
    struct Case {
        BoardKind kind;
        CalendarRecord r;
        int slot;
        std::string header;
    };
    const Case cases[] = {
        {BoardKind::year, record({"1984", "甲子", "陰", "5"}), 0, "甲子  [立向年盤] 陰 7 極"},
        {BoardKind::year, record({"2001", "辛巳", "陽", "8"}), 0, "辛巳  [立向年盤] 陰 8 極"},
        {BoardKind::month, record({"2001/02", "庚寅", "陽", "2"}), 0, "庚寅 [立向月盤] 陰 2 極"},
        {BoardKind::hour, may3, 8, "乙未 [立向時盤] 陽 4 極"},
    };
    for (const Case& c : cases) {
        BoardRun run(c.kind, calc, kanmo);
        const BoardSnapshot s = run.run(c.r, c.slot);
        EXPECT_EQ(s.header, c.header);
        EXPECT_EQ(s.record->key, c.r.key());
        // For these kinds a pattern line, when present, uses the full-width colon, unlike the day
        // board's.
        EXPECT_EQ(s.patternLine(2).empty() || s.patternLine(2).starts_with("■格："), true);
    }
    BoardRun month(BoardKind::month, calc, kanmo);
    const BoardSnapshot m = month.run(record({"2001/01", "己丑", "陰", "3"}));
    // For the 2001/01 record the year board's nen is 2000, while the response still carries year
    // 2001 and month 1.
    EXPECT_EQ(calc.nenban.nen, 2000); // January's solar year
    EXPECT_EQ(m.response.nen, 2001);
    EXPECT_EQ(m.response.tuki, 1);
    BoardRun hour(BoardKind::hour, calc, kanmo);
    // The slot passes unchanged into response.jisi, houitori.jisi and fields.si.
    const BoardSnapshot h = hour.run(may3, 12);
    EXPECT_EQ(h.response.jisi, 12);
    EXPECT_EQ(h.houitori.jisi, 12);
    EXPECT_EQ(h.fields.si, 12); // 亥
}

// Each step fails with its own error type: a yin/yang text that is neither 陽 nor 陰 and an hour
// slot of 0 or 13 give OutOfRangeError, and a non-numeric ju gives ConversionError.
TEST_F(Runs, AFailingRecordThrowsAtItsStep) {
    BoardRun day(BoardKind::day, calc, kanmo);
    EXPECT_THROW(day.run(record({"2001/05/03", "丙寅", "晴", "1", "立夏", "中元"})), OutOfRangeError);
    EXPECT_THROW(day.run(record({"2001/05/03", "丙寅", "陽", "x", "立夏", "中元"})), ConversionError);
    BoardRun hour(BoardKind::hour, calc, kanmo);
    EXPECT_THROW(hour.run(may3, 13), OutOfRangeError);
    EXPECT_THROW(hour.run(may3, 0), OutOfRangeError);
}

// snapshot() re-reads calc without decoding again. Palace 3's heaven, overwritten with a branch,
// stays at 0 with an empty reading; one message is reported, and palace 4 is still read.
TEST_F(Runs, UnknownStemLeavesThePalaceUnread) {
    BoardRun day(BoardKind::day, calc, kanmo);
    day.run(may3);
    calc.dayban.ten[3] = "子";
    const BoardSnapshot s = day.snapshot();
    EXPECT_EQ(s.palaces[3].heaven, 0);
    EXPECT_EQ(s.palaces[3].reading, "");
    EXPECT_EQ(sink.messages, std::vector<std::string>{"子:Not Found プログラムエラー"});
    EXPECT_NE(s.palaces[4].reading, "");
}

// A kanji takes three bytes in UTF-8, so substr(0, 3) is the stem character of the kansi.
int stemOf(const std::string& kansi) {
    return stemNumber(kansi.substr(0, 3));
}

// Every record of the generated calendar through the run of its kind. Each
// decoded day carries its record's own fields; on the 15th of every month
// (past every 節入り) the month stem the decoder derives is that of the
// month record; every hour slot calculates; each year's ju is its record's.
TEST(GeneratedCalendar, EveryRecordRunsAndAgreesWithItsFields) {
    Thoshimidb1 store;
    // nullopt from hoshimidb1Create means the store was built without an error.
    ASSERT_EQ(store.hoshimidb1Create(programFile(QStringLiteral("db")), computeBoards), std::nullopt);
    Calculators calc;
    RecordingSink sink;
    TKanMo1 kanmo(sink);
    BoardRun day(BoardKind::day, calc, kanmo), hour(BoardKind::hour, calc, kanmo);
    BoardRun month(BoardKind::month, calc, kanmo), year(BoardKind::year, calc, kanmo);
    EXPECT_EQ(store.dayTable.recordCount(), 73414); // 1900-01-01 .. 2100-12-31
    int fifteenths = 0;
    for (int row = 0; row < store.dayTable.recordCount(); ++row) {
        const CalendarRecord& r = store.dayTable.record(row);
        // The test calls decode and calculate directly instead of run. The key streamed after the
        // assertion names the record that threw.
        ASSERT_NO_THROW({
            day.decode(r);
            day.calculate();
            for (int slot = 1; slot <= 12; ++slot) {
                hour.decode(r, slot);
                hour.calculate();
            }
        }) << r.key();
        const Tdayban& d = calc.dayban;
        const std::string key = r.key();
        // Every decoded value must reproduce the record's own fields: key, kansi, yin/yang, ju,
        // and the palace of its 節気.
        ASSERT_EQ(schema::makeKey(schema::TableKind::Day, d.nen, d.tuki, d.niti), key);
        ASSERT_EQ(std::string(kanName[d.kan]) + std::string(siName[d.si]), r[schema::Kansi]) << key;
        ASSERT_EQ(std::string(inyouName[d.inyou]), r[schema::Inyou]) << key;
        ASSERT_EQ(std::to_string(d.kyoku), r[schema::Kyoku]) << key;
        ASSERT_EQ(d.sekkiPalace, sekkiPalaceTable[*findName(sekkiName, r[schema::Sekki])]) << key;
        // The 15th falls after the 節入り, so the month stem must match the month record, whose key
        // is the first seven characters of the day key. yearMonthStems takes month*100+day, so
        // 2001/05/15 gives 515.
        if (d.niti == 15) {
            store.monthTable.findKey(schema::makeKey(schema::TableKind::Month, d.nen, d.tuki));
            ASSERT_EQ(store.monthTable.current().key(), key.substr(0, 7));
            ASSERT_EQ(d.tukikan, stemOf(store.monthTable.current()[schema::Kansi])) << key;
            ASSERT_EQ(yearMonthStems(d.tuki * 100 + 15, d.nen).second, d.tukikan) << key;
            ++fifteenths;
        }
    }
    // 201 years times 12 months gives 2412 fifteenths.
    EXPECT_EQ(fifteenths, 201 * 12);
    for (int row = 0; row < store.monthTable.recordCount(); ++row)
        ASSERT_NO_THROW(month.run(store.monthTable.record(row))) << store.monthTable.record(row).key();
    for (int row = 0; row < store.yearTable.recordCount(); ++row) {
        const CalendarRecord& r = store.yearTable.record(row);
        ASSERT_NO_THROW(year.run(r)) << r.key();
        // Each year record's ju and stem must agree with what the year run computed into
        // calc.nenban.
        EXPECT_EQ(r[schema::Kyoku], std::to_string(calc.nenban.kyoku)) << r.key();
        EXPECT_EQ(stemOf(r[schema::Kansi]), yearStem(calc.nenban.nen)) << r.key();
    }
    EXPECT_TRUE(sink.messages.empty());
}

} // namespace

int main(int argc, char** argv) {
    // The QCoreApplication exists for the whole run, before any test touches Qt.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
