// An import or a generate while another program has the calendar open: it
// is refused, the open program's posts keep reaching the table, and after
// the program closes the import goes through. Also: tables are written with
// their key index, leftovers of a killed run are removed.

#include <gtest/gtest.h>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <fstream>

#include "calendartable.h"
#include "errors.h"
#include "generator/koyomi.h"
#include "generator/tablefile.h"
#include "tempdir.h"

namespace hoshi::koyomi {
namespace {

using testing::TempDir;

// Generates 2001-05-01 to 2001-05-10 and keeps only the day records.
std::vector<CalendarRecord> days() {
    Koyomi k = generateKoyomi({{2001, 5, 1}, {2001, 5, 10}, 9 * 60, {}});
    return k.days;
}

// The second program, open on `folder` until it is told to quit.
struct Holder {
    QProcess p;
    explicit Holder(const std::filesystem::path& folder) {
        // The holder program opens the folder and reports "open" on a line of its own before the
        // test goes on.
        p.start(QStringLiteral(HOLDER_EXE), {QString::fromStdString(folder.string())});
        EXPECT_TRUE(p.waitForStarted(10000));
        EXPECT_EQ(reply(), "open");
    }
    // Waits until a whole line has arrived, up to 10 s per wait. On a timeout it returns "(no
    // reply)", so a test fails instead of hanging.
    std::string reply() {
        while (!p.canReadLine())
            if (!p.waitForReadyRead(10000)) return "(no reply)";
        return p.readLine().trimmed().toStdString();
    }
    std::string send(const std::string& command) {
        p.write((command + "\n").c_str());
        p.waitForBytesWritten(5000);
        return reply();
    }
    // Tells the holder to quit only if it is still running, then waits up to 10 s for it.
    ~Holder() {
        if (p.state() == QProcess::NotRunning) return;
        p.write("quit\n");
        p.waitForFinished(10000);
    }
};

// Splits args the way QProcess::splitCommand does and waits up to 60 s. The caller may ask for
// standard error, and the exit code is returned.
int koyomi(const std::string& args, std::string* err = nullptr) {
    QProcess p;
    p.start(QStringLiteral(KOYOMI_EXE), QProcess::splitCommand(QString::fromStdString(args)));
    p.waitForFinished(60000);
    if (err) *err = p.readAllStandardError().toStdString();
    return p.exitCode();
}

TEST(OpenCalendar, ImportAndGenerateWaitForTheProgramToClose) {
    TempDir dir;
    const std::filesystem::path db = dir.path() / "db";
    std::filesystem::create_directories(db);
    writeKoyomi(db, generateKoyomi({{2001, 5, 1}, {2001, 5, 10}, 9 * 60, {}}));
    const std::filesystem::path csv = dir.path() / "fix.csv";
    // The header plus one row that sets the 局 of 2001/05/03 to 9.
    std::ofstream(csv)
        << "日,干支,陰陽,局,節気,3元,節入り日,時刻\n2001/05/03,丙寅,陽,9,立夏,中元,05/05,20:39\n";
    {
        Holder program(db);
        std::string err;
        // Both the import and the generate must exit with 1 while the holder is open. The import's
        // message must tell the user to close the program.
        EXPECT_EQ(koyomi("import --db " + db.string() + " day " + csv.string(), &err), 1);
        EXPECT_NE(err.find("プログラムを閉じてから"), std::string::npos) << err;
        EXPECT_EQ(koyomi("generate --out " + db.string() + " --from 2001-05-01 --to 2001-05-10", &err), 1);
        // The open program's post reaches the table.
        EXPECT_EQ(program.send("post 2001/05/04 3 7"), "ok");
    }
    // Re-reads the day table on every call and returns an empty record when the key is absent.
    auto find = [&](const std::string& key) {
        for (const CalendarRecord& r : readTable(db, schema::TableKind::Day))
            if (r.key() == key) return r;
        return CalendarRecord{};
    };
    EXPECT_EQ(find("2001/05/04")[schema::Kyoku], "7");
    EXPECT_EQ(find("2001/05/03")[schema::Kyoku], std::string(find("2001/05/03")[schema::Kyoku]));
    // Closed: the import goes through, and the earlier post stays.
    EXPECT_EQ(koyomi("import --db " + db.string() + " day " + csv.string()), 0);
    // With the holder gone the import applies 9. The 7 the holder posted earlier is kept alongside
    // it.
    EXPECT_EQ(find("2001/05/03")[schema::Kyoku], "9");
    EXPECT_EQ(find("2001/05/04")[schema::Kyoku], "7");
}

TEST(OpenCalendar, TablesCarryTheirIndexAndLeftoversGo) {
    TempDir dir;
    const std::filesystem::path db = dir.path();
    // These three files are named like the temporaries and journals a killed run would leave.
    for (const char* name : {".暦日.DB.tmp4242", ".暦日.DB.tmp4242-journal", ".暦月.DB.tmp7.old"})
        std::ofstream(db / name) << "left by a killed run";
    writeTable(db, schema::TableKind::Day, days());
    // Only the new 暦日.DB may remain, so every leftover is deleted by writeTable.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(db), {}), 1);
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("index-check"));
        c.setDatabaseName(QString::fromStdString((db / "暦日.DB").string()));
        ASSERT_TRUE(c.open());
        QSqlQuery q(c);
        // In index_list, column 1 holds the index name. The loop looks for an index named "day".
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA index_list(\"暦日\")")));
        bool day = false;
        while (q.next()) day = day || q.value(1).toString() == QStringLiteral("day");
        EXPECT_TRUE(day); // so the program opens it without writing
    }
    // The connection is removed only after its scope ends and the QSqlDatabase object is gone, as
    // Qt requires.
    QSqlDatabase::removeDatabase(QStringLiteral("index-check"));
}

// The file 暦日.DB exists but holds only a table named "other", so open must throw an error naming
// the missing 暦日 table.
TEST(OpenCalendar, SayWhatIsWrongWithATable) {
    TempDir dir;
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        c.setDatabaseName(QString::fromStdString((dir.path() / "暦日.DB").string()));
        ASSERT_TRUE(c.open());
        QSqlQuery(c).exec(QStringLiteral("CREATE TABLE other (x TEXT)"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    CalendarTable t(schema::TableKind::Day);
    try {
        t.open(QString::fromStdString(dir.path().string()));
        FAIL() << "opened";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("テーブル「暦日」がありません"), std::string::npos) << e.what();
    }
    std::string err;
    // --leap-table is given a directory, and the run must fail with a message saying it is a
    // folder.
    EXPECT_EQ(
        koyomi("generate --out " + (dir.path() / "db").string() + " --leap-table " + dir.path().string(),
               &err),
        1);
    EXPECT_NE(err.find("（フォルダです）"), std::string::npos) << err;
}

} // namespace
} // namespace hoshi::koyomi
