// Table files and their CSV form: round trips, and imports that refuse a bad
// line with its number and change nothing.

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "boardrun.h"
#include "calendartable.h"
#include "decoders.h"
#include "errors.h"
#include "generator/csvfile.h"
#include "generator/koyomi.h"
#include "generator/tablefile.h"
#include "sjis.h"
#include "tempdir.h"

namespace hoshi::koyomi {
namespace {

using schema::TableKind;
using testing::TempDir;

// Reads a whole file as bytes, with no line-end translation.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes text as binary, replacing any existing file.
void spit(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A calendar from 2019-11-20 to 2020-02-10, generated once on first use and shared by every test;
// it crosses the turn of the year, so the year table has two rows.
const Koyomi& sample() {
    static const Koyomi k = [] {
        KoyomiOptions o;
        o.from = {2019, 11, 20};
        o.to = {2020, 2, 10};
        return generateKoyomi(o);
    }();
    return k;
}

// The generated rows of one table, for comparing with what a file reads back.
const std::vector<CalendarRecord>& rows(TableKind kind) {
    const Koyomi& k = sample();
    return kind == TableKind::Day ? k.days : kind == TableKind::Month ? k.months : k.years;
}

TEST(CsvFile, ExportImportRoundTrip) {
    // Each encoding writes the sample into a, exports every table to CSV and imports it into the
    // empty folder b; reading b back must give exactly the generated rows.
    for (Encoding enc : {Encoding::Utf8, Encoding::ShiftJis}) {
        TempDir a, b;
        writeKoyomi(a.path(), sample());
        for (TableKind kind : {TableKind::Day, TableKind::Month, TableKind::Year}) {
            std::filesystem::path csv = a.path() / "table.csv";
            exportTable(a.path(), kind, csv, enc);
            importTable(b.path(), kind, csv, enc, computeBoards);
            EXPECT_EQ(readTable(b.path(), kind), rows(kind));
        }
    }
}

TEST(CsvFile, ImportMergesCorrectionsByKey) {
    TempDir dir;
    writeKoyomi(dir.path(), sample());
    std::filesystem::path csv = dir.path() / "fix.csv";
    spit(csv, "年,干支,陰陽,局\r\n2020,庚子,陰,5\r\n2021,辛丑,陰,6\r\n");
    // Rows merge by key: 2020 is in the table and is replaced, 2021 is not and is added, and 2019
    // is left alone.
    const ImportCount n = importTable(dir.path(), TableKind::Year, csv, Encoding::Utf8, computeBoards);
    EXPECT_EQ(n.replaced, 1u);
    EXPECT_EQ(n.added, 1u);
    const auto years = readTable(dir.path(), TableKind::Year);
    ASSERT_EQ(years.size(), 3u);
    EXPECT_EQ(years[0], rows(TableKind::Year)[0]); // not in the file: kept
    EXPECT_EQ(years[1][schema::Kyoku], "5");
    EXPECT_EQ(years[2].key(), "2021");
}

// The three tables are replaced together or not at all: when one cannot be
// put in place, the others keep their old contents.
TEST(TableFiles, ASetIsReplacedWholeOrNotAtAll) {
    // The year table's path becomes a non-empty folder that a table file cannot replace, so
    // writing the new set must fail.
    TempDir dir;
    writeKoyomi(dir.path(), sample());
    const std::filesystem::path day = dir.path() / std::string(schema::info(TableKind::Day).fileName);
    const std::filesystem::path year = dir.path() / std::string(schema::info(TableKind::Year).fileName);
    const std::string dayBefore = slurp(day);
    std::filesystem::remove(year);
    std::filesystem::create_directory(year); // a year table that cannot be replaced
    spit(year / "keep", "x");
    KoyomiOptions o;
    o.from = {2001, 1, 1};
    o.to = {2001, 3, 1};
    EXPECT_THROW(writeKoyomi(dir.path(), generateKoyomi(o)), Error);
    // The day table, written as part of the same failed set, keeps its old bytes.
    EXPECT_EQ(slurp(day), dayBefore);
    // Three entries: the day and month tables and the year folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3)
        << "left a temporary file";
}

TEST(CsvFile, TextForm) {
    // Only the first day row: fields come in header order, joined by commas, each line ending in
    // CRLF.
    std::string csv = tableToCsv(TableKind::Day, std::span(rows(TableKind::Day)).first(1), Encoding::Utf8);
    EXPECT_EQ(csv, "日,干支,陰陽,局,節気,3元,節入り日,時刻\r\n"
                   "2019/11/20,辛酉,陰,3,立冬,下元,11/08,02:24\r\n");
    // The Shift-JIS form is the UTF-8 text converted, header included.
    EXPECT_EQ(tableToCsv(TableKind::Year, rows(TableKind::Year), Encoding::ShiftJis),
              utf8ToSjis("年,干支,陰陽,局\r\n2019,己亥,陰,8\r\n2020,庚子,陰,7\r\n"));
}

struct BadFile {
    TableKind kind;
    int line;           // line that carries the fault (1 = header)
    std::string text;   // replaces that line of a good file ("" = remove the line)
    const char* reason; // part of the message
    bool range;         // OutOfRangeError, else ConversionError
};

const BadFile badFiles[] = {
    {TableKind::Day, 1, "日,干支,陰陽,局,節気,3元,節入日,時刻",
     "見出しの行は「日,干支,陰陽,局,節気,3元,節入り日,時刻」", false},
    {TableKind::Day, 3, "2019/11/2,壬戌,陰,3,立冬,中元,11/08,02:24", "日", false},
    {TableKind::Day, 3, "2019/11/31,壬戌,陰,3,立冬,中元,11/08,02:24", "日", true},
    {TableKind::Day, 3, "2019/11/20,壬戌,陰,3,立冬,中元,11/08,02:24", "より後ではありません", true},
    {TableKind::Day, 4, "2019/11/22,子亥,陰,2,小雪,中元,11/08,02:24", "干支", true},
    {TableKind::Day, 4, "2019/11/22,癸子,陰,2,小雪,中元,11/08,02:24", "六十干支にない組み合わせ", true},
    {TableKind::Day, 4, "2019/11/22,癸亥,阳,2,小雪,中元,11/08,02:24", "陰陽", true},
    {TableKind::Day, 4, "2019/11/22,癸亥,陰,１,小雪,中元,11/08,02:24", "局", false},
    {TableKind::Day, 4, "2019/11/22,癸亥,陰,0,小雪,中元,11/08,02:24", "局", false},
    {TableKind::Day, 4, "2019/11/22,癸亥,陰,2,処暑,中元,11/08,02:24", "節気", true},
    {TableKind::Day, 4, "2019/11/22,癸亥,陰,2,小雪,上,11/08,02:24", "3元", true},
    {TableKind::Day, 4, "2019/11/22,癸亥,陰,2,小雪,中元,11/8,02:24", "節入り日", false},
    {TableKind::Day, 4, "2019/11/22,癸亥,陰,2,小雪,中元,11/08,24:00", "時刻", true},
    {TableKind::Day, 4, "2019/11/22,癸亥,陰,2,小雪,中元,11/08", "項目が 7 個", false},
    {TableKind::Day, 4, "\"2019/11/22,癸亥,陰,2,小雪,中元,11/08,02:24", "閉じていません", false},
    {TableKind::Day, 4, "", "空の行", false},
    {TableKind::Month, 2, "2019/13,乙亥,陰,5", "月", true},
    {TableKind::Month, 3, "2019/12,丙子,陰陰,4", "陰陽", true},
    {TableKind::Year, 2, "19,己亥,陰,1", "年", false},
    // What a post refuses too, in its words.
    {TableKind::Day, 4, "2019/11/22,癸亥,陰,10,小雪,中元,11/08,02:24", "局「10」は 1～9", false},
    {TableKind::Year, 2, "0001,辛酉,陰,1", "1312 年以降", true},
};

// A good CSV of the sample with line `b.line` replaced.
std::string withBadLine(const BadFile& b) {
    std::istringstream in(tableToCsv(b.kind, rows(b.kind), Encoding::Utf8));
    std::string out, line;
    // getline drops each '\n' but keeps the '\r' of CRLF, so good lines keep their CRLF and the
    // replacement gets a '\r' added; an empty text thus becomes an empty line.
    for (int n = 1; std::getline(in, line); ++n) out += (n == b.line ? b.text + "\r" : line) + "\n";
    return out;
}

TEST(CsvFile, ImportRefusesABadLineAndChangesNothing) {
    TempDir dir;
    writeKoyomi(dir.path(), sample());
    // Every bad file goes against the same folder; the table it targets is read first and must be
    // byte for byte the same after the refusal.
    for (const BadFile& b : badFiles) {
        std::filesystem::path table = dir.path() / std::string(schema::info(b.kind).fileName);
        std::string before = slurp(table);
        std::filesystem::path csv = dir.path() / "bad.csv";
        spit(csv, withBadLine(b));
        try {
            importTable(dir.path(), b.kind, csv, Encoding::Utf8, computeBoards);
            ADD_FAILURE() << "accepted: " << b.text;
        } catch (const Error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("bad.csv の " + std::to_string(b.line) + " 行目："), std::string::npos)
                << what;
            EXPECT_NE(what.find(b.reason), std::string::npos) << what;
            // dynamic_cast tells OutOfRangeError from the other Error types.
            EXPECT_EQ(dynamic_cast<const OutOfRangeError*>(&e) != nullptr, b.range) << what;
        }
        EXPECT_TRUE(slurp(table) == before) << "table changed by: " << b.text;
    }
    // Four entries: the three tables and bad.csv, so no refused import left a temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4)
        << "left a temporary file";
}

// What a post refuses, an import refuses in the same words: 局 texts the
// board would read as another number, and years before the stem rules.
TEST(CsvFile, ImportRefusesWhatAPostRefusesInItsWords) {
    // The 局 rows carry a NUL, a control byte, a CR or a half-width kana after the digit; both year
    // rows fall before 1312. Each row is checked by recordFault, as a post would be, and by a
    // one-line import, and the two must agree.
    const struct {
        TableKind kind;
        std::string line;
    } rows[] = {
        {TableKind::Day, "2019/11/22,癸亥,陰,10,小雪,中元,11/08,02:24"},
        {TableKind::Day, std::string("2019/11/22,癸亥,陰,1") + '\0' + ",小雪,中元,11/08,02:24"},
        {TableKind::Day, "2019/11/22,癸亥,陰,1\x01,小雪,中元,11/08,02:24"},
        {TableKind::Day, "2019/11/22,癸亥,陰,1\r,小雪,中元,11/08,02:24"},
        {TableKind::Day, "2019/11/22,癸亥,陰,1ｱ,小雪,中元,11/08,02:24"},
        {TableKind::Day, "2019/11/22,癸亥,陰,1,小雪,中元,11/08,02:24"}, // good: the control row
        {TableKind::Year, "0000,庚申,陰,1"},
        {TableKind::Year, "0001,辛酉,陰,1"},
    };
    for (const auto& r : rows) {
        // With no rows, tableToCsv gives just the header line.
        const std::string header = tableToCsv(r.kind, {}, Encoding::Utf8);
        CalendarRecord record;
        std::istringstream fields(r.line);
        std::string f;
        // Splitting on commas only, so a NUL, a control byte or a CR stays inside the 局 field.
        for (std::size_t i = 0; std::getline(fields, f, ','); ++i) record.f[i] = f;
        // An empty result means a post would accept the record.
        const auto post = recordFault(r.kind, record, computeBoards);
        try {
            tableFromCsv(r.kind, header + r.line + "\r\n", Encoding::Utf8, "t.csv", computeBoards);
            EXPECT_FALSE(post) << "a post refuses what the import accepted: " << r.line;
        } catch (const Error& e) {
            ASSERT_TRUE(post) << "only the import refused: " << e.what();
            EXPECT_EQ(std::string(e.what()), "t.csv の 2 行目：" + post->text);
        }
    }
}

// A key a post refuses, an import refuses in the same words: every bad form
// and every date outside the calendar, posted through the store and
// imported from a file.
TEST(CsvFile, KeysRefusedByAPostAndAnImportAlike) {
    TempDir dir;
    writeKoyomi(dir.path(), sample());
    // A day table opened on the sample folder, with the same board check the imports use.
    CalendarTable table(TableKind::Day);
    table.open(QString::fromStdString(dir.path().string()));
    table.setBoardCheck(computeBoards);
    const std::string rest = ",癸亥,陰,1,小雪,中元,11/08,02:24";
    // Bad forms first: unpadded, dashes, trailing text, full-width digits, a trailing space; then
    // dates outside the calendar: 30 February, months 13 and 00, 29 February in a common year and
    // a year before 1312.
    for (const std::string key : {"2026/2/03", "2026-02-03", "2026/02/3x", "２０２６/02/03", "2026/02/03 ",
                                  "2026/02/30", "2026/13/01", "2026/00/10", "2025/02/29", "1311/12/31"}) {
        table.first();
        table.insert();
        std::istringstream fields(key + rest);
        std::string f;
        for (int i = 0; std::getline(fields, f, ','); ++i) table.setField(i, f);
        std::string posted;
        try {
            table.post();
        } catch (const Error& e) {
            posted = e.what();
        }
        // Cancel drops the refused row so the next key starts from a fresh insert.
        table.cancel();
        ASSERT_FALSE(posted.empty()) << "a post stored " << key;
        const std::string header = tableToCsv(TableKind::Day, {}, Encoding::Utf8);
        try {
            tableFromCsv(TableKind::Day, header + key + rest + "\r\n", Encoding::Utf8, "t.csv",
                         computeBoards);
            ADD_FAILURE() << "an import accepted " << key;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), "t.csv の 2 行目：" + posted);
        }
    }
}

TEST(CsvFile, ShiftJisLinesAreCheckedLineByLine) {
    std::string good = tableToCsv(TableKind::Year, rows(TableKind::Year), Encoding::ShiftJis);
    // A well-formed Shift-JIS file reads back as the generated rows.
    EXPECT_EQ(tableFromCsv(TableKind::Year, good, Encoding::ShiftJis, "y.csv", computeBoards),
              rows(TableKind::Year));
    std::string bad = good + "2021,\x81\x7f\xff,\x89\x41,8\r\n"; // bytes that are not code page 932
    try {
        tableFromCsv(TableKind::Year, bad, Encoding::ShiftJis, "y.csv", computeBoards);
        FAIL() << "accepted bytes that are not Shift-JIS";
    } catch (const ConversionError& e) {
        EXPECT_NE(std::string(e.what()).find("y.csv の 4 行目：Shift-JIS の文字として読めません"),
                  std::string::npos)
            << e.what();
    }
    // A file with only the header is refused as a conversion error.
    EXPECT_THROW(tableFromCsv(TableKind::Year, "年,干支,陰陽,局\r\n", Encoding::Utf8, "y.csv", computeBoards),
                 ConversionError);
    // A leading UTF-8 byte-order mark and bare LF line ends are read, and the 局 text "1局" is kept
    // as it is in the year table.
    EXPECT_EQ(tableFromCsv(TableKind::Year, "\xEF\xBB\xBF年,干支,陰陽,局\n2019,己亥,陰,1局\n", Encoding::Utf8,
                           "y.csv", computeBoards)
                  .at(0)[schema::Kyoku],
              "1局");
}

TEST(TableFile, MissingOrForeignFiles) {
    TempDir dir;
    // An empty folder has no day table, a text file named 暦日.DB is not a database, and writing
    // into a folder that does not exist fails; each throws.
    EXPECT_THROW(readTable(dir.path(), TableKind::Day), Error);
    spit(dir.path() / "暦日.DB", "not a database");
    EXPECT_THROW(readTable(dir.path(), TableKind::Day), Error);
    EXPECT_THROW(writeTable(dir.path() / "missing", TableKind::Day, rows(TableKind::Day)), Error);
}

std::size_t entries(const std::filesystem::path& dir) {
    // Counts all entries in a folder; a link counts as one.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

// Links planted at every temporary name an export of this process could
// once be predicted to use: the export writes its own new file, the victim
// and the links stay as they were.
TEST(Export, PlantedLinksAtTemporaryNamesAreNeverFollowed) {
    TempDir db, out, other;
    writeKoyomi(db.path(), sample());
    const std::filesystem::path victim = other.path() / "victim";
    spit(victim, "precious");
    const std::filesystem::path target = out.path() / "day.csv";
    // Links at .day.csv.tmp plus this pid, the next pid and no suffix all point at the victim.
    for (const std::string& suffix : {std::to_string(getpid()), std::to_string(getpid() + 1), std::string()})
        std::filesystem::create_symlink(victim, out.path() / (".day.csv.tmp" + suffix));
    exportTable(db.path(), TableKind::Day, target, Encoding::Utf8);
    EXPECT_EQ(slurp(victim), "precious");
    EXPECT_EQ(slurp(target), tableToCsv(TableKind::Day, rows(TableKind::Day), Encoding::Utf8));
    // Four entries: the exported file and the three links, none removed or replaced.
    EXPECT_EQ(entries(out.path()), 4u) << "a temporary file stayed, or a link went";
    for (const auto& e : std::filesystem::directory_iterator(out.path()))
        EXPECT_TRUE(e.path() == target || e.is_symlink()) << e.path();
}

// A target that is not a regular file is refused before anything is
// written, and stays what it was: a FIFO is not waited on, a link is not
// replaced by a file, a device node stays a device node.
TEST(Export, TargetsThatAreNotRegularFilesAreRefused) {
    TempDir db, out;
    writeKoyomi(db.path(), sample());
    const std::filesystem::path victim = out.path() / "victim";
    spit(victim, "precious");
    struct Case {
        const char* what;
        std::function<bool(const std::filesystem::path&)> make; // false: cannot be made here
        const char* reason;
    };
    // Each case makes a different non-regular target; make returns false where the system refuses,
    // and the case is skipped.
    const Case cases[] = {
        {"FIFO", [](const auto& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, "名前付きパイプ（FIFO）です"},
        {"link to a file",
         [&](const auto& p) {
             std::filesystem::create_symlink(victim, p);
             return true;
         },
         "シンボリックリンクです"},
        {"link to /dev/null",
         [](const auto& p) {
             std::filesystem::create_symlink("/dev/null", p);
             return true;
         },
         "シンボリックリンクです"},
        {"folder", [](const auto& p) { return std::filesystem::create_directory(p); }, "フォルダです"},
        {"device node", [](const auto& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         "デバイスです"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path target = out.path() / "target";
        if (!c.make(target)) {
            std::cout << "skipped (cannot be made here): " << c.what << "\n";
            continue;
        }
        struct stat before, after;
        // lstat looks at the target itself, not where a link points, so inode and mode show
        // whether the target was replaced.
        ASSERT_EQ(::lstat(target.c_str(), &before), 0);
        try {
            exportTable(db.path(), TableKind::Day, target, Encoding::Utf8);
            ADD_FAILURE() << "exported over a " << c.what;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), "「" + target.string() +
                                                 "」は通常のファイルではないので書き込みません（" + c.reason +
                                                 "）。")
                << c.what;
        }
        ASSERT_EQ(::lstat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
        EXPECT_EQ(slurp(victim), "precious") << c.what;
        // Two entries: the victim and the untouched target.
        EXPECT_EQ(entries(out.path()), 2u) << c.what << ": a temporary file stayed";
        // The target is removed so the next case can make its own at the same path.
        std::filesystem::remove(target);
    }
}

// An existing file is written with its mode kept: a private export stays private.
TEST(Export, AnExistingFileKeepsItsMode) {
    TempDir db, out;
    writeKoyomi(db.path(), sample());
    // Each mode is set on an existing file before the export; the rewritten file must carry the
    // same permission bits.
    for (mode_t mode : {0600, 0640, 0644}) {
        const std::filesystem::path target = out.path() / "year.csv";
        spit(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        exportTable(db.path(), TableKind::Year, target, Encoding::Utf8);
        struct stat st;
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        // 07777 keeps the permission and special bits, dropping the file-type bits of st_mode.
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(slurp(target), tableToCsv(TableKind::Year, rows(TableKind::Year), Encoding::Utf8));
        // One entry: the file itself, with no temporary file beside it.
        EXPECT_EQ(entries(out.path()), 1u);
    }
}

} // namespace
} // namespace hoshi::koyomi
