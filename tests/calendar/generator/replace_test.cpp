// Replacing tables when things go wrong: two imports at once, a damaged
// table, a journal left by a killed writer, a replacement killed between its
// renames, two records with one key.

#include <gtest/gtest.h>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "boardrun.h"
#include "errors.h"
#include "generator/csvfile.h"
#include "generator/koyomi.h"
#include "generator/tablefile.h"
#include "tempdir.h"

namespace hoshi::koyomi {
namespace {

namespace fs = std::filesystem;
using schema::TableKind;
using testing::TempDir;

constexpr TableKind allKinds[] = {TableKind::Day, TableKind::Month, TableKind::Year};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path tableFile(const fs::path& dir, TableKind kind) {
    return dir / std::string(schema::info(kind).fileName);
}

Koyomi range(CivilDate from, CivilDate to) {
    return generateKoyomi({from, to, 9 * 60, {}});
}

const std::vector<CalendarRecord>& rowsOf(const Koyomi& k, TableKind kind) {
    return kind == TableKind::Day ? k.days : kind == TableKind::Month ? k.months : k.years;
}

std::vector<std::string> folderNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<std::string> threeTables = {"暦年.DB", "暦日.DB", "暦月.DB"};

QProcess* startKoyomi(const std::string& args) {
    auto* p = new QProcess;
    p->start(QStringLiteral(KOYOMI_EXE), QProcess::splitCommand(QString::fromStdString(args)));
    return p;
}

struct Finished {
    int status;
    std::string err;
};

Finished finish(QProcess* p) {
    p->waitForFinished(120000);
    Finished f{p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1,
               p->readAllStandardError().toStdString()};
    delete p;
    return f;
}

CalendarRecord recordAt(const fs::path& db, TableKind kind, const std::string& key) {
    for (const CalendarRecord& r : readTable(db, kind))
        if (r.key() == key) return r;
    return {};
}

// Two imports of different corrections started together: every import that
// says it is done has its record in the table; one that meets the other is
// refused in Japanese and says so with status 1. Never both done and one lost.
TEST(TwoRuns, TwoImportsAtOnceLoseNothing) {
    TempDir dir;
    const fs::path db = dir.path() / "db";
    const Koyomi k = range({2001, 1, 1}, {2002, 12, 31});
    struct Fix {
        std::string key, kyoku, line;
        fs::path csv;
    } fixes[] = {
        {"2001/05/03", "9", "2001/05/03,丙寅,陽,9,立夏,中元,05/05,20:39", dir.path() / "a.csv"},
        {"2002/08/08", "1", "2002/08/08,丙午,陰,1,立秋,上元,08/08,04:39", dir.path() / "b.csv"},
    };
    for (const Fix& f : fixes)
        std::ofstream(f.csv) << "日,干支,陰陽,局,節気,3元,節入り日,時刻\n" << f.line << "\n";
    for (int round = 0; round < 8; ++round) {
        writeKoyomi(db, k);
        QProcess* a = startKoyomi("import --db " + db.string() + " day " + fixes[0].csv.string());
        QProcess* b = startKoyomi("import --db " + db.string() + " day " + fixes[1].csv.string());
        const Finished outcomes[] = {finish(a), finish(b)};
        for (int i = 0; i < 2; ++i) {
            const CalendarRecord r = recordAt(db, TableKind::Day, fixes[i].key);
            if (outcomes[i].status == 0) {
                EXPECT_EQ(r[schema::Kyoku], fixes[i].kyoku) << "round " << round << ": import lost";
            } else {
                EXPECT_EQ(outcomes[i].status, 1) << outcomes[i].err;
                EXPECT_NE(outcomes[i].err.find("プログラムが開いています"), std::string::npos)
                    << outcomes[i].err;
            }
        }
        EXPECT_EQ(folderNames(db), threeTables);
    }
}

// A generate and an import at once: the generate that says it is done
// leaves its own day table, never the old one beside its new month and
// year tables.
TEST(TwoRuns, GenerateAndImportAtOnceNeverMixTheSet) {
    TempDir dir;
    const fs::path db = dir.path() / "db";
    const Koyomi old = range({2001, 1, 1}, {2001, 12, 31});
    const fs::path csv = dir.path() / "fix.csv";
    std::ofstream(csv)
        << "日,干支,陰陽,局,節気,3元,節入り日,時刻\n2001/05/03,丙寅,陽,9,立夏,中元,05/05,20:39\n";
    for (int round = 0; round < 6; ++round) {
        writeKoyomi(db, old);
        QProcess* g = startKoyomi("generate --out " + db.string() + " --from 2001-01-01 --to 2002-12-31");
        QProcess* i = startKoyomi("import --db " + db.string() + " day " + csv.string());
        const Finished generated = finish(g), imported = finish(i);
        if (generated.status == 0) {
            EXPECT_EQ(readTable(db, TableKind::Day).size(), 730u) << "round " << round;
            EXPECT_EQ(readTable(db, TableKind::Year).size(), 2u) << "round " << round;
        } else {
            EXPECT_NE(generated.err.find("プログラムが開いています"), std::string::npos) << generated.err;
        }
        if (imported.status != 0) {
            EXPECT_NE(imported.err.find("プログラムが開いています"), std::string::npos) << imported.err;
        }
        EXPECT_EQ(folderNames(db), threeTables);
    }
}

// A table with one page overwritten by garbage: export and import refuse,
// naming the table, and write nothing; the table's bytes stay as they were.
TEST(DamagedTable, ExportAndImportRefuseAndWriteNothing) {
    TempDir dir;
    const fs::path db = dir.path() / "db";
    const fs::path day = tableFile(db, TableKind::Day);
    const fs::path fix = dir.path() / "fix.csv";
    std::ofstream(fix)
        << "日,干支,陰陽,局,節気,3元,節入り日,時刻\n2001/05/03,丙寅,陽,9,立夏,中元,05/05,20:39\n";
    for (int part : {3, 2}) { // the page a third and half way into the file
        writeKoyomi(db, range({2001, 1, 1}, {2002, 12, 31}));
        const auto pages = static_cast<std::streamoff>(fs::file_size(day) / 4096);
        {
            std::fstream f(day, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(pages / part * 4096);
            const std::string garbage(4096, '\xA5');
            f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
        }
        const std::string damaged = slurp(day);
        const fs::path out = dir.path() / "out.csv";
        for (const auto& attempt :
             {std::function<void()>([&] { exportTable(db, TableKind::Day, out, Encoding::Utf8); }),
              std::function<void()>(
                  [&] { importTable(db, TableKind::Day, fix, Encoding::Utf8, computeBoards); })}) {
            try {
                attempt();
                ADD_FAILURE() << "a damaged table was read (page " << pages / part << ")";
            } catch (const Error& e) {
                const std::string what = e.what();
                EXPECT_NE(what.find("暦の表「" + day.string() + "」を読めません（表が壊れています"),
                          std::string::npos)
                    << what;
            }
        }
        EXPECT_FALSE(fs::exists(out));
        EXPECT_TRUE(slurp(day) == damaged) << "the damaged table was rewritten";
        EXPECT_EQ(folderNames(db), threeTables);
    }
}

// The second program, killed in the middle of a post that changed every
// day record: its journal stays beside the day table, hot.
void killWriterMidPost(const fs::path& db) {
    QProcess p;
    p.start(QStringLiteral(HOLDER_EXE), {QString::fromStdString(db.string())});
    ASSERT_TRUE(p.waitForStarted(10000));
    p.write("die 局 1\n");
    p.waitForFinished(60000);
    ASSERT_EQ(p.exitStatus(), QProcess::CrashExit);
    ASSERT_TRUE(p.readAllStandardOutput().contains("dying"));
    ASSERT_TRUE(fs::exists(db / "暦日.DB-journal"));
}

std::string integrity(const fs::path& file) {
    std::string result;
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
        c.setDatabaseName(QString::fromStdString(file.string()));
        if (c.open()) {
            QSqlQuery q(c);
            if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
                result = q.value(0).toString().toStdString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("integrity"));
    return result;
}

// After a writer killed mid-post, a generate puts its new tables in place
// whole (the old journal is never rolled into them), and an import reads
// the table as SQLite's rollback left it: none of the killed post's changes.
TEST(StaleJournal, NeverRolledIntoTheNewTable) {
    const Koyomi old = range({2001, 1, 1}, {2002, 12, 31});
    const Koyomi fresh = range({2003, 1, 1}, {2004, 12, 31});
    {
        TempDir dir;
        const fs::path db = dir.path();
        writeKoyomi(db, old);
        killWriterMidPost(db);
        writeKoyomi(db, fresh);
        EXPECT_EQ(folderNames(db), threeTables);
        EXPECT_EQ(integrity(tableFile(db, TableKind::Day)), "ok");
        for (TableKind kind : allKinds) EXPECT_EQ(readTable(db, kind), rowsOf(fresh, kind));
    }
    {
        TempDir dir;
        const fs::path db = dir.path() / "db";
        fs::create_directory(db);
        writeKoyomi(db, old);
        killWriterMidPost(db);
        const fs::path fix = dir.path() / "fix.csv";
        std::ofstream(fix)
            << "日,干支,陰陽,局,節気,3元,節入り日,時刻\n2001/05/03,丙寅,陽,9,立夏,中元,05/05,20:39\n";
        importTable(db, TableKind::Day, fix, Encoding::Utf8, computeBoards);
        EXPECT_EQ(folderNames(db), threeTables);
        EXPECT_EQ(integrity(tableFile(db, TableKind::Day)), "ok");
        std::vector<CalendarRecord> want = old.days;
        for (CalendarRecord& r : want)
            if (r.key() == "2001/05/03")
                r.f = {"2001/05/03", "丙寅", "陽", "9", "立夏", "中元", "05/05", "20:39"};
        const std::vector<CalendarRecord> got = readTable(db, TableKind::Day);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].f, want[i].f) << got[i].key();
    }
}

// A replacement of the three tables killed at each point of the way, set up
// as the folder stands then; the next import finishes it or leaves the old
// set, and no table is ever missing.
TEST(KilledReplacement, TheNextRunFinishesOrKeepsTheOldSet) {
    const Koyomi old = range({2001, 1, 1}, {2001, 12, 31});
    const Koyomi fresh = range({2002, 1, 1}, {2002, 12, 31});
    TempDir made;
    writeKoyomi(made.path(), fresh);
    struct Case {
        const char* when;
        bool marker;                  // the marker was in place
        std::vector<TableKind> moved; // tables renamed before the kill
        bool partial;                 // the temporaries were still being written
        bool finished;                // the new set is expected
    };
    const Case cases[] = {
        {"while writing the temporaries", false, {}, true, false},
        {"after writing, before the marker", false, {}, false, false},
        {"after the marker, before any rename", true, {}, false, true},
        {"between the renames", true, {TableKind::Day}, false, true},
        {"between the last renames", true, {TableKind::Day, TableKind::Month}, false, true},
        {"after every rename, before the marker went",
         true,
         {TableKind::Day, TableKind::Month, TableKind::Year},
         false,
         true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path db = dir.path() / "db";
        writeKoyomi(db, old);
        std::string marker;
        for (TableKind kind : allKinds) {
            const std::string name(schema::info(kind).fileName), temp = "." + name + ".tmp99999";
            marker += temp + "\t" + name + "\n";
            if (std::find(c.moved.begin(), c.moved.end(), kind) != c.moved.end()) {
                fs::copy_file(tableFile(made.path(), kind), db / name, fs::copy_options::overwrite_existing);
                continue;
            }
            std::string bytes = slurp(tableFile(made.path(), kind));
            if (c.partial) bytes.resize(bytes.size() / 2);
            std::ofstream(db / temp, std::ios::binary) << bytes;
        }
        if (c.marker) std::ofstream(db / replaceMarkerName, std::ios::binary) << marker;

        const fs::path fix = dir.path() / "fix.csv";
        const std::string year = c.finished ? "2002" : "2001";
        std::ofstream(fix) << "年,干支,陰陽,局\n"
                           << year << "," << (c.finished ? "壬午" : "辛巳") << ",陰,1\n";
        const ImportCount n = importTable(db, TableKind::Year, fix, Encoding::Utf8, computeBoards);
        EXPECT_EQ(n.replaced, 1u) << c.when;
        EXPECT_EQ(folderNames(db), threeTables) << c.when;
        const Koyomi& want = c.finished ? fresh : old;
        EXPECT_EQ(readTable(db, TableKind::Day), want.days) << c.when;
        EXPECT_EQ(readTable(db, TableKind::Month), want.months) << c.when;
        EXPECT_EQ(readTable(db, TableKind::Year).at(0)[schema::Kyoku], "1") << c.when;
    }
}

// Two records with one key: refused before anything is written, naming the
// table in place and the key, never a temporary file.
TEST(TableFiles, TwoRecordsWithOneKeyAreRefusedNamingTheTable) {
    TempDir dir;
    writeKoyomi(dir.path(), range({2001, 1, 1}, {2001, 1, 31}));
    const std::string before = slurp(tableFile(dir.path(), TableKind::Day));
    std::vector<CalendarRecord> days = range({2001, 1, 1}, {2001, 1, 31}).days;
    days.push_back(days[4]);
    try {
        writeTable(dir.path(), TableKind::Day, days);
        FAIL() << "two records with one key were written";
    } catch (const Error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("暦の表「" + tableFile(dir.path(), TableKind::Day).string() +
                            "」に書くレコードに、日「2001/01/05」が二つあります。"),
                  std::string::npos)
            << what;
        EXPECT_EQ(what.find(".tmp"), std::string::npos) << what;
    }
    EXPECT_TRUE(slurp(tableFile(dir.path(), TableKind::Day)) == before);
    EXPECT_EQ(folderNames(dir.path()), threeTables);
}

// The full-size copy a killed import leaves goes at the next export too,
// not only at the next import; one a marker names waits for the run that
// finishes it.
TEST(KilledReplacement, AnExportRemovesLeftoversThatNoMarkerNames) {
    const Koyomi k = range({2001, 1, 1}, {2001, 12, 31});
    for (bool marker : {false, true}) {
        TempDir dir;
        const fs::path db = dir.path() / "db";
        writeKoyomi(db, k);
        fs::copy_file(tableFile(db, TableKind::Day), db / ".暦日.DB.tmp4242");
        std::ofstream(db / ".暦日.DB.tmp4242-journal") << "journal";
        if (marker) std::ofstream(db / replaceMarkerName) << ".暦日.DB.tmp4242\t暦日.DB\n";
        exportTable(db, TableKind::Year, dir.path() / "year.csv", Encoding::Utf8);
        EXPECT_EQ(fs::exists(db / ".暦日.DB.tmp4242"), marker);
        EXPECT_EQ(folderNames(db).size(), marker ? 6u : 3u);
    }
}

} // namespace
} // namespace hoshi::koyomi
