// The search over a real calendar table without screens: the board a scan
// stops on is calculated in full (the shared detector describes it), the
// hour periods of a day share one decoded record, and the views of the
// table hear of the cursor once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdio>

#include "calendarfixture.h"
#include "decoders.h"
#include "patterntexts.h"
#include "tablesearchboard.h"

using namespace hoshi;

namespace {

// "YYYY/MM/DD" of non-negative numbers.
std::string dayKey(int y, int m, int d) {
    // Zero padding turns month 5 into "05", the form of the table's keys. Unpadded keys such as
    // "2001/5/03" are refused further down.
    char key[16];
    std::snprintf(key, sizeof key, "%04d/%02d/%02d", y, m, d);
    return key;
}

// This sink discards information messages, so the searches run without any screen.
struct NoSink : MessageSink {
    void information(const std::string&) override {}
};

const std::vector<std::vector<std::string>> days = {
    {"2001/05/03", "丙寅", "陽", "1", "立夏", "中元", "05/05", "20:39"},
    {"2001/05/04", "乙丑", "陽", "8", "冬至", "上元", "05/05", "20:39"},
    {"2001/05/05", "丙寅", "陰", "1", "立夏", "中元", "05/05", "20:39"},
};

// The scan starts on 05/03, and its first find is on 05/04. The spy then counts how often the
// table reported a cursor move during the scan.
TEST(TableSearch, TheFoundBoardIsCalculatedInFull) {
    QTemporaryDir dir;
    test::writeCalendarTable(dir.path(), schema::TableKind::Day, days);
    CalendarTable table(schema::TableKind::Day);
    table.open(dir.path());
    NoSink sink;
    TKanMo1 kanmo(sink);
    Calculators calc, fresh;
    assignPatternTexts(calc.kyokaku);
    assignPatternTexts(fresh.kyokaku);
    // Both detectors get the same pattern texts, so their flags can be compared.
    BoardRun run(BoardKind::hour, calc, kanmo);
    TableSearchBoard board(table, run);
    const PurposeSearch search(BoardKind::hour, ruleOf(findPurpose("syodan")->searches[0]), kanmo);
    QSignalSpy moves(&table, &CalendarTable::currentChanged);
    SearchLabels labels;
    ASSERT_EQ(search.start(board, "2001/05/03", labels), ScanEnd::found);
    EXPECT_EQ(labels.period, "2001年5月4日7時");
    EXPECT_EQ(moves.count(), 1); // one notification for the scan's moves

    ASSERT_EQ(search.next(board, labels), ScanEnd::found);
    EXPECT_EQ(labels.period, "2001年5月5日15時");
    // The same record and slot calculated alone, in full.
    BoardRun(BoardKind::hour, fresh, kanmo).run(table.current(), 9);
    EXPECT_EQ(calc.jiban.ten, fresh.jiban.ten);
    EXPECT_EQ(calc.jiban.kitikaku, fresh.jiban.kitikaku);
    EXPECT_EQ(calc.kyokaku.kakuFlag, fresh.kyokaku.kakuFlag);
    EXPECT_EQ(calc.kyokaku.banFlag, fresh.kyokaku.banFlag);
    EXPECT_EQ(calc.kyokaku.hanginSeiFlag, fresh.kyokaku.hanginSeiFlag);
}

// The same search without the kept reads: every board calculated.
class EveryBoard : public SearchBoard {
public:
    // This forwards every SearchBoard call to the wrapped board. It serves as the
    // calculate-every-board side of the comparison with a plain TableSearchBoard.
    explicit EveryBoard(TableSearchBoard& b) : b_(b) {}
    bool findKey(const std::string& key) override { return b_.findKey(key); }
    void next() override { b_.next(); }
    void prior() override { b_.prior(); }
    bool eof() const override { return b_.eof(); }
    bool bof() const override { return b_.bof(); }
    void computeShown() override { b_.computeShown(); }
    void calculate(int slot) override { b_.calculate(slot); }
    const BoardFields& board() const override { return b_.board(); }
    Period period() const override { return b_.period(); }
    void begin() override { b_.begin(); }
    void end(bool failed) override { b_.end(failed); }

private:
    TableSearchBoard& b_;
};

// Hour boards whose record shares 干支, 節気 and 3元 with an earlier one are
// judged by the kept reads: every search finds what calculating every board
// finds, forward and back, and stops on the same board calculated in full.
TEST(TableSearch, KeptReadsFindWhatEveryBoardFinds) {
    QTemporaryDir dir;
    std::vector<std::vector<std::string>> records;
    // There are 28 days to a month, so the month is 1 + i / 28. The pair index k = i mod 60
    // repeats pairs 0..35 from record 60 on. The 節気 switches between index 0 and index 9 every 30
    // records, and the 3元 cycles 1..3.
    for (int i = 0; i < 96; ++i) { // from day 60 on, the inputs of days 0..35 again
        const int k = i % 60;
        records.push_back({dayKey(2001, 1 + i / 28, 1 + i % 28),
                           std::string(kanName[static_cast<std::size_t>(k % 10 + 1)]) +
                               std::string(siName[static_cast<std::size_t>(k % 12 + 1)]),
                           "陽", "1", std::string(sekkiName[static_cast<std::size_t>((i / 30) % 2 * 9)]),
                           std::string(sangenName[static_cast<std::size_t>(i % 3 + 1)]), "05/05", "20:39"});
    }
    // Known texts under a key the decoder refuses: the scans stop there with its error.
    records.push_back({"2001/04/3x", "甲子", "陽", "1", "冬至", "上元", "05/05", "20:39"});
    test::writeCalendarTable(dir.path(), schema::TableKind::Day, records);
    NoSink sink;
    TKanMo1 kanmo(sink);
    // The first rule wants only Kitikaku::count_. It runs next to every hour rule of the
    // catalogue.
    static constexpr std::array<Kitikaku, 1> never = {Kitikaku::count_};
    std::vector<SearchRule> rules = {SearchRule{never, {}, {}}};
    for (const Purpose& p : purposes())
        for (const PurposeSearchDef& d : p.searches)
            if (d.kind == BoardKind::hour) rules.push_back(ruleOf(d));
    for (std::size_t n = 0; n < rules.size(); ++n) {
        SCOPED_TRACE("rule " + std::to_string(n));
        const PurposeSearch search(BoardKind::hour, rules[n], kanmo);
        Calculators kept, every;
        assignPatternTexts(kept.kyokaku);
        assignPatternTexts(every.kyokaku);
        // Each side opens its own table on the same directory, so each has its own cursor, and
        // their record numbers can be compared after every scan.
        CalendarTable t1(schema::TableKind::Day), t2(schema::TableKind::Day);
        t1.open(dir.path());
        t2.open(dir.path());
        BoardRun r1(BoardKind::hour, kept, kanmo), r2(BoardKind::hour, every, kanmo);
        TableSearchBoard b1(t1, r1);
        TableSearchBoard inner(t2, r2);
        EveryBoard b2(inner);
        // The passes go forward, back, then forward again. Each pass continues from where the last
        // one stopped, and it ends at the first scan that finds nothing or throws.
        for (bool forward : {true, false, true}) {
            for (int found = 0; found < 200; ++found) {
                SearchLabels l1, l2;
                std::string error1, error2;
                // A thrown error is caught and recorded as flagSet with its message. That way both
                // sides' errors are compared like any other result.
                auto scan = [&](SearchBoard& b, SearchLabels& l, std::string& error) {
                    try {
                        return forward ? search.next(b, l) : search.previous(b, l);
                    } catch (const Error& e) {
                        error = e.what();
                        return ScanEnd::flagSet;
                    }
                };
                const ScanEnd e1 = scan(b1, l1, error1);
                const ScanEnd e2 = scan(b2, l2, error2);
                ASSERT_EQ(e1, e2);
                EXPECT_EQ(error1, error2);
                EXPECT_EQ(l1.period, l2.period);
                EXPECT_EQ(l1.directions, l2.directions);
                EXPECT_EQ(t1.recNo(), t2.recNo());
                EXPECT_EQ(kept.jiban.jisi, every.jiban.jisi);
                EXPECT_EQ(kept.jiban.ten, every.jiban.ten);
                EXPECT_EQ(kept.jiban.mon, every.jiban.mon);
                EXPECT_EQ(kept.jiban.kitikaku, every.jiban.kitikaku);
                EXPECT_EQ(kept.kyokaku.kakuFlag, every.kyokaku.kakuFlag);
                EXPECT_EQ(kept.kyokaku.banFlag, every.kyokaku.banFlag);
                if (e1 != ScanEnd::found || !error1.empty()) break;
            }
        }
    }
}

// A search restricted to one direction finds exactly the unrestricted
// search's periods whose qualifying directions include it, forward and back,
// for every day and hour search of the catalogue and every direction.
TEST(TableSearch, RestrictedSearchIsTheUnrestrictedFilteredToTheDirection) {
    QTemporaryDir dir;
    std::vector<std::vector<std::string>> records;
    for (int i = 0; i < 120; ++i) {
        // Stepping by 7 visits all 60 pairs within 60 records, because 7 and 60 share no factor.
        // Yin and yang, 局, 節気 and 3元 vary too, so the boards differ widely.
        const int k = (i * 7) % 60;
        records.push_back({dayKey(2002, 1 + i / 28, 1 + i % 28),
                           std::string(kanName[static_cast<std::size_t>(k % 10 + 1)]) +
                               std::string(siName[static_cast<std::size_t>(k % 12 + 1)]),
                           i % 2 ? "陰" : "陽", std::to_string(i % 9 + 1),
                           std::string(sekkiName[static_cast<std::size_t>(i % 24)]),
                           std::string(sangenName[static_cast<std::size_t>(i % 3 + 1)]), "05/05", "20:39"});
    }
    test::writeCalendarTable(dir.path(), schema::TableKind::Day, records);
    NoSink sink;
    TKanMo1 kanmo(sink);
    int restrictedFound = 0;
    for (const Purpose& p : purposes())
        for (const PurposeSearchDef& d : p.searches) {
            if (d.kind != BoardKind::hour && d.kind != BoardKind::day) continue;
            const PurposeSearch search(d.kind, ruleOf(d), kanmo);
            Calculators calc;
            assignPatternTexts(calc.kyokaku);
            CalendarTable table(schema::TableKind::Day);
            table.open(dir.path());
            BoardRun run(d.kind, calc, kanmo);
            TableSearchBoard board(table, run);
            struct Hit {
                std::string period, directions;
                bool operator==(const Hit&) const = default;
            };
            for (bool forward : {true, false}) {
                // Each call moves the cursor back to the first or last record and collects every
                // find until a scan ends without one. A toward value of 0 means no direction
                // restriction.
                const auto all = [&](PalaceNo toward) {
                    std::vector<Hit> hits;
                    board.findKey(forward ? records.front()[0] : records.back()[0]);
                    for (;;) {
                        SearchLabels l;
                        const ScanEnd e =
                            forward ? search.next(board, l, toward) : search.previous(board, l, toward);
                        if (e != ScanEnd::found) break;
                        hits.push_back({l.period, l.directions});
                    }
                    return hits;
                };
                const std::vector<Hit> unrestricted = all(0);
                for (PalaceNo toward : outerPalaces) {
                    SCOPED_TRACE(std::string(p.name) + " " +
                                 std::string(houiName[static_cast<std::size_t>(toward)]) +
                                 (forward ? " forward" : " back"));
                    std::vector<Hit> filtered;
                    // The unrestricted finds are kept when their directions text contains that
                    // direction's label.
                    for (const Hit& h : unrestricted)
                        if (h.directions.find(houiLabel[static_cast<std::size_t>(toward)]) !=
                            std::string::npos)
                            filtered.push_back(h);
                    const std::vector<Hit> restricted = all(toward);
                    EXPECT_EQ(restricted.size(), filtered.size());
                    EXPECT_TRUE(restricted == filtered);
                    restrictedFound += static_cast<int>(restricted.size());
                }
            }
        }
    // This guards against the comparison passing only because nothing was found.
    EXPECT_GT(restrictedFound, 100); // the fixture gives each direction something to find
    // The centre palace 5 is not a direction, so restricting to it throws.
    EXPECT_THROW(
        {
            Calculators calc;
            CalendarTable table(schema::TableKind::Day);
            table.open(dir.path());
            BoardRun run(BoardKind::day, calc, kanmo);
            TableSearchBoard board(table, run);
            SearchLabels l;
            PurposeSearch(BoardKind::day, SearchRule{}, kanmo).next(board, l, 5);
        },
        OutOfRangeError);
}

// What the search reads without decoding, the hour decoder reads without error.
TEST(TableSearch, KeysReadWithoutDecodingDecode) {
    // Every key that the cheap check decodesAsIs accepts must also go through the full hour
    // decoder without throwing.
    Tjiban j;
    int accepted = 0;
    std::vector<std::string> keys = {"2001-05-03",     "2001/5/03",   "2001/05/3",
                                     "２００１/05/03", "2001/05/03 ", "+001/05/03",
                                     "2001/+5/03",     "2001/05/-3",  ""};
    for (int year : {0, 1312, 1900, 1999, 2000, 2024, 2100, 9999})
        for (int month = 0; month <= 13; ++month)
            for (int day = 0; day <= 32; ++day) keys.push_back(dayKey(year, month, day));
    for (const std::string& key : keys) {
        if (!TableSearchBoard::decodesAsIs(key)) continue;
        ++accepted;
        const CalendarRecord r{{key, "甲子", "陽", "1", "冬至", "上元", "12/22", "00:00"}};
        EXPECT_NO_THROW(decodeHourRecord(r, 5, j)) << key;
    }
    // The count 8 × 12 × 31 = 2976 matches accepting every listed year with months 1..12 and days
    // 1..31, and none of the malformed keys.
    EXPECT_EQ(accepted, 8 * 12 * 31);
    EXPECT_FALSE(TableSearchBoard::decodesAsIs("2001/13/01"));
    EXPECT_FALSE(TableSearchBoard::decodesAsIs("2001/04/3x"));
}

} // namespace

int main(int argc, char** argv) {
    // The Qt application object is created before the tests run, because the tests use QSignalSpy
    // and the Qt table classes.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
