/*
 * Tests the calendar tables as a record cursor over table files in a temporary folder. Each test
 * writes a small day, month or year table, opens a CalendarTable on the folder and installs
 * computeBoards as the board check, which a post must pass before anything reaches the file. The
 * tests drive the cursor through moves, edits, inserts, posts and cancels, then reopen the folder
 * with a fresh table to see what was stored. A table-driven runner checks the key, row, eof and
 * bof flags, state and record count after every step. main creates a QCoreApplication before
 * running the tests.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "boardrun.h"
#include "calendarfixture.h"
#include "calendarmodel.h"
#include "errors.h"
#include "hoshimidb1.h"

using namespace hoshi;

namespace {

// "YYYY/MM/DD" of non-negative numbers.
std::string dayKey(int y, int m, int d) {
    // Sixteen bytes hold the ten characters of a key and the terminator, for example dayKey(1990,
    // 12, 1) gives "1990/12/01"; snprintf truncates wider numbers to fit the buffer.
    char key[16];
    std::snprintf(key, sizeof key, "%04d/%02d/%02d", y, m, d);
    return key;
}

// The fields after the key of a record a post accepts.
const std::vector<std::string> goodDay = {"甲子", "陽", "1", "冬至", "上元", "12/22", "00:00"};

// A small table file with the given keys, the other fields those of goodDay.
void writeTable(const QString& folder, schema::TableKind kind, const std::vector<std::string>& keys) {
    // Each record is the key followed by goodDay[i - 1] for fields 1 onward, so goodDay must have
    // at least one entry fewer than the kind has fields.
    std::vector<std::vector<std::string>> records;
    for (const auto& k : keys) {
        std::vector<std::string> r{k};
        for (std::size_t i = 1; i < schema::info(kind).fields.size(); ++i) r.push_back(goodDay[i - 1]);
        records.push_back(r);
    }
    test::writeCalendarTable(folder, kind, records);
}

// Fills an inserted day record with goodDay after its key.
void fillRecord(CalendarTable& t) {
    // Fields 1 to 7 get goodDay[0] to goodDay[6]; field 0, the key, keeps whatever was typed into
    // it.
    for (std::size_t i = 0; i < goodDay.size(); ++i) t.setField(static_cast<int>(i + 1), goodDay[i]);
}

// Every test in this fixture starts on a three-record day table, 2001/01/01 to 2001/01/03, each
// with the fields of goodDay.
struct Store : ::testing::Test {
    QTemporaryDir dir;
    CalendarTable table{schema::TableKind::Day};
    void SetUp() override {
        // Written out of order: the table reads them in key order.
        writeTable(dir.path(), schema::TableKind::Day, {"2001/01/03", "2001/01/01", "2001/01/02"});
        table.open(dir.path());
        // The board check is set after open and before any post, so every post in these tests is
        // checked by computeBoards.
        table.setBoardCheck(computeBoards);
    }
    std::string key() const { return table.current().key(); }
};

} // namespace

// fieldIndex finds a field by its name: "3元" is field 5, which holds goodDay[4], "上元"; an unknown
// name gives -1.
TEST_F(Store, OpensInKeyOrder) {
    EXPECT_EQ(table.recordCount(), 3);
    EXPECT_EQ(key(), "2001/01/01");
    EXPECT_EQ(table.fieldText("干支"), "甲子");
    EXPECT_EQ(table.fieldIndex("3元"), 5);
    EXPECT_EQ(table.fieldIndex("無い"), -1);
}

// Moving past the last record sets eof and leaves the cursor on that record; moving before the
// first sets bof. A findKey that finds nothing leaves the cursor and its flags as they were, while
// first, last and a found key clear them.
TEST_F(Store, CursorMovesAndFlags) {
    struct Step {
        const char* move;
        const char* key;
        bool eof, bof;
    };
    const Step steps[] = {
        {"next", "2001/01/02", false, false},
        {"next", "2001/01/03", false, false},
        {"next", "2001/01/03", true, false},
        {"next", "2001/01/03", true, false},
        {"prior", "2001/01/02", false, false},
        {"first", "2001/01/01", false, false},
        {"prior", "2001/01/01", false, true},
        {"find 2001/01/09", "2001/01/01", false, true},
        {"find 2001/01/03", "2001/01/03", false, false},
        {"last", "2001/01/03", false, false},
        {"next", "2001/01/03", true, false},
        {"first", "2001/01/01", false, false},
    };
    for (const auto& s : steps) {
        std::string m = s.move;
        // Anything other than the four moves is a "find K" step, and substr(5) skips the "find "
        // prefix.
        if (m == "next")
            table.next();
        else if (m == "prior")
            table.prior();
        else if (m == "first")
            table.first();
        else if (m == "last")
            table.last();
        else
            table.findKey(m.substr(5));
        EXPECT_EQ(key(), s.key) << m;
        EXPECT_EQ(table.eof(), s.eof) << m;
        EXPECT_EQ(table.bof(), s.bof) << m;
    }
}

// setField starts an edit on its own, without an explicit edit call; the second table proves that
// post writes the value to the file.
TEST_F(Store, EditPostWritesThroughAndSurvivesReopen) {
    table.next();
    table.setField(1, "丙寅");
    EXPECT_EQ(table.state(), RecordCursor::State::Edit);
    table.post();
    EXPECT_EQ(table.state(), RecordCursor::State::Browse);
    CalendarTable again(schema::TableKind::Day);
    again.open(dir.path());
    again.setBoardCheck(computeBoards);
    ASSERT_TRUE(again.findKey("2001/01/02"));
    EXPECT_EQ(again.fieldText("干支"), "丙寅");
}

// cancel restores the value from before the edit. The second edit is never posted explicitly: next
// posts it, and first brings the cursor back to see it.
TEST_F(Store, CancelRestoresAndMovingAwayPosts) {
    table.setField(1, "X");
    table.cancel();
    EXPECT_EQ(table.fieldText("干支"), "甲子");
    table.setField(1, "乙丑");
    table.next(); // a move posts the edit first
    table.first();
    EXPECT_EQ(table.fieldText("干支"), "乙丑");
    EXPECT_EQ(table.state(), RecordCursor::State::Browse);
}

// An insert adds an empty row at once, raising the count from 3 to 4; cancel removes it and
// returns to 2001/01/02. A posted insert sorts into key order, so 2000/12/31 lands on row 0.
TEST_F(Store, InsertIsEmptyUntilPostedAndThenSorted) {
    table.next();
    table.insert();
    EXPECT_EQ(table.state(), RecordCursor::State::Insert);
    EXPECT_EQ(table.recordCount(), 4);
    EXPECT_EQ(key(), "");
    table.cancel();
    EXPECT_EQ(table.recordCount(), 3);
    EXPECT_EQ(key(), "2001/01/02");

    table.insert();
    table.setField(0, "2000/12/31");
    fillRecord(table);
    table.post();
    EXPECT_EQ(table.recNo(), 0);
    EXPECT_EQ(key(), "2000/12/31");
    EXPECT_EQ(table.recordCount(), 4);
}

// A duplicate key, a month without its leading zero and an empty key are all refused. The record
// stays in Insert with its typed fields, and it must be cancelled before the cursor can move,
// which leaves the count at 3.
TEST_F(Store, RefusedPostKeepsTheTypedValues) {
    struct Case {
        const char* key;
        const char* reason;
    };
    const Case cases[] = {{"2001/01/03", "すでにあります"}, {"2001/1/4", "形"}, {"", "形"}};
    for (const auto& c : cases) {
        table.first();
        table.insert();
        table.setField(0, c.key);
        fillRecord(table);
        try {
            table.post();
            ADD_FAILURE() << c.key;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_EQ(table.state(), RecordCursor::State::Insert);
        EXPECT_EQ(table.fieldText("干支"), "甲子");
        EXPECT_THROW(table.next(), Error); // cannot move away from a refused record
        table.cancel();
    }
    EXPECT_EQ(table.recordCount(), 3);
}

// A post refuses any record whose board cannot be computed, in the
// user's words, and writes nothing; the forms stored tables hold stay.
TEST_F(Store, PostRefusesRecordsThatCannotBeComputed) {
    // Each case names a field index, the value typed and the message expected. The messages quote
    // the value with control characters shown as [U+0001] or [U+0000]; the two-argument
    // std::string keeps the embedded NUL.
    struct Case {
        int field;
        std::string value;
        const char* message;
    };
    const Case refused[] = {
        {0, "2026/02/30", "日「2026/02/30」は暦にない日付です。"},
        {0, "2026/13/01", "日「2026/13/01」の月は 01～12 で入力してください。"},
        {0, "0001/01/01", "日「0001/01/01」の年は 1312 年以降で入力してください。"},
        {3, "x", "局「x」は 1～9 の数字一つ（後ろに「局」を付けてもよい）で入力してください。"},
        {3, "10", "局「10」は 1～9 の数字一つ（後ろに「局」を付けてもよい）で入力してください。"},
        {3, "1\x01", "局「1[U+0001]」は"},
        {3, std::string("1\0", 2), "局「1[U+0000]」は"},
        {3, "", "局「」は"},
        {2, "", "陰陽「」は「陰」か「陽」で入力してください。"},
        {1, "晴", "干支「晴」の一文字目が十干（甲～癸）ではありません。"},
        {1, "甲丑", "干支「甲丑」は六十干支にない組み合わせです"},
        // What the hour boards read from the day record.
        {4, "X", "節気「X」は二十四節気の名前ではありません。"},
        {4, "処暑", "節気「処暑」は二十四節気の名前ではありません。"},
        {5, "X", "3元「X」は「上元」「中元」「下元」のいずれかで入力してください。"},
        {5, "", "3元「」は「上元」「中元」「下元」のいずれかで入力してください。"},
    };
    for (const Case& c : refused) {
        table.first();
        const CalendarRecord before = table.current();
        table.setField(c.field, c.value);
        try {
            table.post();
            ADD_FAILURE() << c.value;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // After a refused post the cursor still shows the typed value, so it can be corrected.
        EXPECT_EQ(table.current()[static_cast<schema::Field>(c.field)], c.value); // kept for correction
        table.cancel();
        // A fresh table on the same folder sees the first record unchanged, so a refused post
        // wrote nothing.
        CalendarTable again(schema::TableKind::Day);
        again.open(dir.path());
        again.setBoardCheck(computeBoards);
        EXPECT_EQ(again.current(), before); // nothing written
    }
    // These forms pass the board check: the number 3 with the 局 suffix, the form 處暑 where 処暑 above
    // was refused, and the bare digit 9.
    const Case accepted[] = {{3, "3局", ""}, {4, "處暑", ""}, {5, "下元", ""}, {3, "9", ""}};
    for (const Case& c : accepted) {
        table.first();
        table.setField(c.field, c.value);
        EXPECT_NO_THROW(table.post()) << c.value;
    }
}

// While notifications are held, the two moves emit no currentChanged, and releasing emits a single
// one. After the release each move emits again.
TEST_F(Store, NotificationsHeldAndReleasedOnce) {
    int moves = 0;
    QObject::connect(&table, &CalendarTable::currentChanged, [&](int) { ++moves; });
    table.holdNotifications();
    table.next();
    table.next();
    EXPECT_EQ(moves, 0);
    table.releaseNotifications();
    EXPECT_EQ(moves, 1);
    table.prior();
    EXPECT_EQ(moves, 2);
}

// setData on row 2 first moves the table cursor to that row, then edits its field; column 6 is
// headed 節入り日.
TEST_F(Store, ModelEditsTheRecordItShows) {
    CalendarModel model(table);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), "節入り日");
    EXPECT_TRUE(model.setData(model.index(2, 1), "戊辰", Qt::EditRole));
    EXPECT_EQ(table.recNo(), 2);
    EXPECT_EQ(model.data(model.index(2, 1), Qt::DisplayRole).toString(), "戊辰");
    QString failure;
    QObject::connect(&model, &CalendarModel::failed, [&](const QString& m) { failure = m; });
    table.post();
    // Setting row 0 requires moving away from this insert, whose key 2001/01/01 already exists.
    // The post that the move triggers is refused, so setData returns false and the failed signal
    // carries the message.
    table.insert();
    table.setField(0, "2001/01/01");
    table.setField(1, "x");
    EXPECT_FALSE(model.setData(model.index(0, 1), "y", Qt::EditRole)); // moving away posts a duplicate
    EXPECT_FALSE(failure.isEmpty());
}

// Move, edit and post sequences at the table's ends and in its middle: after
// each step the cursor's record, row, flags, state and the record count; at
// the end the keys and 干支 the file holds.
namespace {

// F in "set F V" is one digit at op[4], and the value starts at op[6]. key, row, flags, state and
// count are what the cursor must show after the step, and throws marks a step that must raise an
// Error.
struct Step {
    const char* op; // first prior next last | find K | move N | edit | set F V | post | cancel |
                    // insert | remove | refresh | fill
    const char* key;
    int row;
    const char* flags; // "" or "eof", "bof", "eof bof"
    char state;        // B browse, E edit, I insert
    int count;
    bool throws = false;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
    // Each entry is "key 干支", in the form storedRecords builds.
    std::vector<std::string> stored; // "key 干支" of every record in the file, in key order
};

// FAIL() returns from this void function, so an op not in the grammar stops the current step with
// a failure instead of being ignored.
void apply(CalendarTable& t, const std::string& op) {
    auto arg = [&](std::size_t from) { return op.substr(from); };
    if (op == "first")
        t.first();
    else if (op == "prior")
        t.prior();
    else if (op == "next")
        t.next();
    else if (op == "last")
        t.last();
    else if (op.starts_with("find "))
        t.findKey(arg(5));
    else if (op.starts_with("move "))
        t.moveTo(std::stoi(arg(5)));
    else if (op == "edit")
        t.edit();
    else if (op.starts_with("set "))
        t.setField(op[4] - '0', arg(6));
    else if (op == "post")
        t.post();
    else if (op == "cancel")
        t.cancel();
    else if (op == "insert")
        t.insert();
    else if (op == "remove")
        t.remove();
    else if (op == "refresh")
        t.refresh();
    else if (op == "fill")
        fillRecord(t);
    else
        FAIL() << op;
}

// Inactive maps to '-', a letter no step expects, so a table that is closed by mistake fails the
// state check.
char stateLetter(RecordCursor::State s) {
    switch (s) {
    case RecordCursor::State::Browse:
        return 'B';
    case RecordCursor::State::Edit:
        return 'E';
    case RecordCursor::State::Insert:
        return 'I';
    case RecordCursor::State::Inactive:
        break;
    }
    return '-';
}

// A fresh table on the folder reads the file in key order with first and next until eof, so the
// result shows what was written, not what the test's own cursor holds.
std::vector<std::string> storedRecords(const QString& folder) {
    CalendarTable t(schema::TableKind::Day);
    t.open(folder);
    t.setBoardCheck(computeBoards);
    std::vector<std::string> out;
    for (t.first(); !t.eof(); t.next()) out.push_back(t.current().key() + " " + t.current()[schema::Kansi]);
    return out;
}

// Each sequence starts from the five records 2001/01/01 to 2001/01/05. The steps show that a move
// posts a pending edit or insert first, that an untouched insert is dropped, and that a post
// changing the key re-sorts the record, with the row following it. For example, 2001/01/03 renamed
// to 2001/01/10 moves from row 2 to row 4.
const std::vector<Sequence>& sequences() {
    // Being static, the vector is built once and shared by every call.
    static const std::vector<Sequence> all = {
        {"at the first record",
         {
             {"first", "2001/01/01", 0, "", 'B', 5},
             {"prior", "2001/01/01", 0, "bof", 'B', 5},
             {"prior", "2001/01/01", 0, "bof", 'B', 5},
             {"find 2001/01/09", "2001/01/01", 0, "bof", 'B', 5},
             {"next", "2001/01/02", 1, "", 'B', 5},
             {"prior", "2001/01/01", 0, "", 'B', 5},
             {"edit", "2001/01/01", 0, "", 'E', 5},
             {"set 1 乙丑", "2001/01/01", 0, "", 'E', 5},
             {"prior", "2001/01/01", 0, "bof", 'B', 5}, // posts, then finds no record
             {"insert", "", 0, "bof", 'I', 6},
             {"next", "2001/01/02", 1, "", 'B', 5}, // the untouched insert is dropped
             {"first", "2001/01/01", 0, "", 'B', 5},
             {"insert", "", 0, "", 'I', 6},
             {"set 0 2000/12/31", "2000/12/31", 0, "", 'I', 6},
             {"fill", "2000/12/31", 0, "", 'I', 6},
             {"post", "2000/12/31", 0, "", 'B', 6},
             {"next", "2001/01/01", 1, "", 'B', 6},
             {"set 1 丙寅", "2001/01/01", 1, "", 'E', 6},
             {"cancel", "2001/01/01", 1, "", 'B', 6},
             {"prior", "2000/12/31", 0, "", 'B', 6},
             {"remove", "2001/01/01", 0, "", 'B', 5},
             {"prior", "2001/01/01", 0, "bof", 'B', 5},
             {"refresh", "2001/01/01", 0, "", 'B', 5}, // finds its record again
         },
         {"2001/01/01 乙丑", "2001/01/02 甲子", "2001/01/03 甲子", "2001/01/04 甲子", "2001/01/05 甲子"}},
        {"at the last record",
         {
             {"last", "2001/01/05", 4, "", 'B', 5},
             {"next", "2001/01/05", 4, "eof", 'B', 5},
             {"next", "2001/01/05", 4, "eof", 'B', 5},
             {"find 2001/01/00", "2001/01/05", 4, "eof", 'B', 5},
             {"insert", "", 4, "eof", 'I', 6},
             {"set 0 2001/01/06", "2001/01/06", 4, "eof", 'I', 6},
             {"fill", "2001/01/06", 4, "eof", 'I', 6},
             {"post", "2001/01/06", 5, "eof", 'B', 6},
             {"next", "2001/01/06", 5, "eof", 'B', 6},
             {"prior", "2001/01/05", 4, "", 'B', 6},
             {"last", "2001/01/06", 5, "", 'B', 6},
             {"set 1 X", "2001/01/06", 5, "", 'E', 6},
             {"post", "2001/01/06", 5, "", 'E', 6, true},
             {"next", "2001/01/06", 5, "", 'E', 6, true}, // cannot move away from a refused record
             {"cancel", "2001/01/06", 5, "", 'B', 6},
             {"insert", "", 5, "", 'I', 6 + 1},
             {"set 0 2001/01/02", "2001/01/02", 5, "", 'I', 7},
             {"fill", "2001/01/02", 5, "", 'I', 7},
             {"post", "2001/01/02", 5, "", 'I', 7, true}, // the key exists
             {"cancel", "2001/01/06", 5, "", 'B', 6},
             {"remove", "2001/01/05", 4, "", 'B', 5},
             {"next", "2001/01/05", 4, "eof", 'B', 5},
             {"set 1 丁卯", "2001/01/05", 4, "eof", 'E', 5},
             {"last", "2001/01/05", 4, "", 'B', 5}, // posts, stays on the last record
             {"refresh", "2001/01/05", 4, "", 'B', 5},
             {"next", "2001/01/05", 4, "eof", 'B', 5},
         },
         {"2001/01/01 甲子", "2001/01/02 甲子", "2001/01/03 甲子", "2001/01/04 甲子", "2001/01/05 丁卯"}},
        {"in the middle",
         {
             {"find 2001/01/03", "2001/01/03", 2, "", 'B', 5},
             {"find 2001/01/3", "2001/01/03", 2, "", 'B', 5},
             {"set 0 2001/01/10", "2001/01/10", 2, "", 'E', 5},
             {"post", "2001/01/10", 4, "", 'B', 5}, // a changed key moves the record
             {"prior", "2001/01/05", 3, "", 'B', 5},
             {"move 0", "2001/01/01", 0, "", 'B', 5},
             {"set 1 乙丑", "2001/01/01", 0, "", 'E', 5},
             {"move 2", "2001/01/04", 2, "", 'B', 5}, // posts first
             {"insert", "", 2, "", 'I', 6},
             {"set 0 2001/01/03", "2001/01/03", 2, "", 'I', 6},
             {"fill", "2001/01/03", 2, "", 'I', 6},
             {"move 4", "2001/01/05", 4, "", 'B', 6}, // posts the insert, then to the record that was row 4
             {"find 2001/01/03", "2001/01/03", 2, "", 'B', 6},
             {"set 0 2000/01/01", "2000/01/01", 2, "", 'E', 6},
             {"move 5", "2001/01/10", 5, "", 'B', 6}, // posted: the record moved to the top
             {"find 2000/01/01", "2000/01/01", 0, "", 'B', 6},
             {"move 3", "2001/01/04", 3, "", 'B', 6},
             {"insert", "", 3, "", 'I', 7},
             {"move 5", "2001/01/05", 4, "", 'B', 6}, // the dropped insert shifts the rows
             {"prior", "2001/01/04", 3, "", 'B', 6},
             {"edit", "2001/01/04", 3, "", 'E', 6},
             {"next", "2001/01/05", 4, "", 'B', 6}, // an untouched edit posts nothing
             {"remove", "2001/01/10", 4, "", 'B', 5},
             {"prior", "2001/01/04", 3, "", 'B', 5},
             {"prior", "2001/01/02", 2, "", 'B', 5},
             {"refresh", "2001/01/02", 2, "", 'B', 5},
         },
         {"2000/01/01 甲子", "2001/01/01 乙丑", "2001/01/02 甲子", "2001/01/04 甲子", "2001/01/10 甲子"}},
    };
    return all;
}

} // namespace

// Each sequence gets its own folder with the five keys written out of order. The table is closed
// before storedRecords reopens the folder to compare the stored keys and 干支.
TEST(StoreSequences, MovesEditsAndPostsAtTheEndsAndInTheMiddle) {
    for (const Sequence& seq : sequences()) {
        SCOPED_TRACE(seq.name);
        QTemporaryDir dir;
        writeTable(dir.path(), schema::TableKind::Day,
                   {"2001/01/04", "2001/01/02", "2001/01/05", "2001/01/01", "2001/01/03"});
        CalendarTable t(schema::TableKind::Day);
        t.open(dir.path());
        t.setBoardCheck(computeBoards);
        for (std::size_t i = 0; i < seq.steps.size(); ++i) {
            const Step& s = seq.steps[i];
            SCOPED_TRACE(std::to_string(i) + ": " + s.op);
            bool threw = false;
            try {
                apply(t, s.op);
            } catch (const Error&) {
                threw = true;
            }
            // The key, row, flags, state and count are checked whether or not the step threw, so a
            // refused step must leave the cursor as its row says.
            EXPECT_EQ(threw, s.throws);
            EXPECT_EQ(t.current().key(), s.key);
            EXPECT_EQ(t.recNo(), s.row);
            // The flags are joined as "eof", "bof", "eof bof" or "", matching Step::flags.
            const std::string flags =
                std::string(t.eof() ? "eof" : "") + (t.eof() && t.bof() ? " " : "") + (t.bof() ? "bof" : "");
            EXPECT_EQ(flags, s.flags);
            EXPECT_EQ(stateLetter(t.state()), s.state);
            EXPECT_EQ(t.recordCount(), s.count);
        }
        t.close();
        EXPECT_EQ(storedRecords(dir.path()), seq.stored);
    }
}

// Every row of a table read through record(): the grid's way, out of order.
TEST(StoreSequences, RecordsByRowInAnyOrder) {
    // 3 years × 12 months × 28 days gives 1008 keys. The months are generated in descending order,
    // so the insertion order is not the key order.
    QTemporaryDir dir;
    std::vector<std::string> keys;
    for (int y = 1990; y <= 1992; ++y)
        for (int m = 12; m >= 1; --m)
            for (int d = 1; d <= 28; ++d) keys.push_back(dayKey(y, m, d));
    {
        // One transaction: a thousand records written at once.
        writeTable(dir.path(), schema::TableKind::Day, {});
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "many");
        db.setDatabaseName(dir.path() + "/暦日.DB");
        ASSERT_TRUE(db.open());
        db.transaction();
        QSqlQuery ins(db);
        ins.prepare("INSERT INTO \"暦日\" (\"日\", \"干支\") VALUES (?, ?)");
        for (const std::string& k : keys) {
            ins.addBindValue(QString::fromStdString(k));
            ins.addBindValue(QStringLiteral("甲子"));
            ASSERT_TRUE(ins.exec());
        }
        db.commit();
        ins.finish();
        db.close();
    }
    // The connection is removed only after the block ends, because Qt expects no QSqlDatabase
    // object to be alive when its connection is removed.
    QSqlDatabase::removeDatabase("many");
    // After sorting, keys[row] is the key the table must show at row.
    std::sort(keys.begin(), keys.end());
    CalendarTable t(schema::TableKind::Day);
    t.open(dir.path());
    t.setBoardCheck(computeBoards);
    ASSERT_EQ(t.recordCount(), static_cast<int>(keys.size()));
    const int n = t.recordCount();
    // record(row) is read first at scattered rows, then backwards through every row, so it must
    // not depend on the cursor's position or the order of earlier reads.
    for (int row : {n - 1, 0, n / 2, 1, n - 2, n / 3})
        EXPECT_EQ(t.record(row).key(), keys[static_cast<std::size_t>(row)]) << row;
    for (int row = n - 1; row >= 0; --row)
        ASSERT_EQ(t.record(row).key(), keys[static_cast<std::size_t>(row)]);
    // moveTo on every seventh row checks that the cursor and recNo agree with record().
    for (int row = 0; row < n; row += 7) {
        t.moveTo(row);
        ASSERT_EQ(t.current().key(), keys[static_cast<std::size_t>(row)]);
        ASSERT_EQ(t.recNo(), row);
    }
    ASSERT_TRUE(t.findKey(keys[200]));
    EXPECT_EQ(t.recNo(), 200);
    t.next();
    EXPECT_EQ(t.current().key(), keys[201]);
    // Rows outside 0 to n - 1 throw instead of returning a record.
    EXPECT_THROW(t.record(n), Error);
    EXPECT_THROW(t.record(-1), Error);
}

// A missing folder makes hoshimidb1Create return an error naming 暦日.DB and leaves the tables
// closed, with an empty current key.
TEST(StoreOpening, MissingFolderAndCorruptFileStopInOrder) {
    QTemporaryDir dir;
    Thoshimidb1 store;
    auto error = store.hoshimidb1Create(dir.path() + "/db", computeBoards);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains("暦日.DB"));
    EXPECT_FALSE(store.dayTable.isOpen());
    EXPECT_FALSE(store.yearTable.isOpen());
    EXPECT_EQ(store.dayTable.current().key(), "");

    // The folder holds a valid day table, a month file of plain text and a valid year table.
    // Opening goes day, month, year, stops at the month table, and never opens the year table; a
    // move on the unopened month table throws.
    writeTable(dir.path(), schema::TableKind::Day, {"2001/01/01"});
    QFile corrupt(dir.path() + "/暦月.DB");
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("this is not a database file at all, just text that goes on for a while............");
    corrupt.close();
    writeTable(dir.path(), schema::TableKind::Year, {"2001"});
    error = store.hoshimidb1Create(dir.path(), computeBoards);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(store.dayTable.isOpen());
    EXPECT_FALSE(store.monthTable.isOpen());
    EXPECT_FALSE(store.yearTable.isOpen()); // stopped at the month table
    EXPECT_THROW(store.monthTable.next(), Error);
}

// The same year table is opened twice in a row on one folder, and the second open, finding
// whatever the first left in the file, must still read both records.
TEST(StoreOpening, ExistingIndexIsTolerated) {
    QTemporaryDir dir;
    writeTable(dir.path(), schema::TableKind::Year, {"2000", "2001"});
    for (int i = 0; i < 2; ++i) {
        CalendarTable t(schema::TableKind::Year);
        t.open(dir.path());
        t.setBoardCheck(computeBoards);
        EXPECT_EQ(t.recordCount(), 2);
    }
}

int main(int argc, char** argv) {
    // The application object is created before the tests, since they use Qt signals and
    // QSqlDatabase.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
