// The calendar finder: the reader's copy before the calendar beside the
// program, the copy made once from the installed calendar, and a copy that
// fails leaving nothing behind.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/time.h>

#include "programfile.h"

namespace hoshi {
namespace {

// The three tables a complete calendar folder holds; makeCalendar writes all of them unless given
// a shorter list, and the copy tests compare each one.
const QStringList tableFiles = {QStringLiteral("暦日.DB"), QStringLiteral("暦月.DB"),
                                QStringLiteral("暦年.DB")};

// Every place lives under one temporary root, so findCalendar and copyCalendar only ever see
// folders the test itself made.
class CalendarFinderTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    CalendarPlaces places;

    // SetUp only sets paths; no folder exists until a test calls makeCalendar, so each test picks
    // which of the three places hold a calendar.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        places.reader = path(QStringLiteral("home/.local/share/Hoshikura/db"));
        places.installed = path(QStringLiteral("usr/share/hoshikura/db"));
        places.beside = path(QStringLiteral("build/bin/db"));
    }

    QString path(const QString& relative) const { return QDir(root.path()).filePath(relative); }

    // A calendar folder whose tables hold `tag` and their own names.
    static void makeCalendar(const QString& folder, const QByteArray& tag,
                             const QStringList& files = tableFiles) {
        // mkpath also creates missing parents, so a folder several levels below root is made in
        // one call.
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& f : files) {
            QFile out(QDir(folder).filePath(f));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            // Each table starts with the tag and its own name, so a test can tell from the first
            // bytes which place it came from; the padding makes each file just over 100000 bytes.
            out.write(tag + ' ' + f.toUtf8() + QByteArray(100000, 'x'));
        }
    }

    static QByteArray contents(const QString& file) {
        QFile in(file);
        // An absent or unopenable file reads as the text "(missing)", which no table made here
        // starts with.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
    }

    // What is in the reader's data folder besides the copy itself.
    QStringList besideReader() const {
        // Hidden entries are listed too, so a leftover temporary folder such as ".db-Ab12Cd" shows
        // up; after a clean run the only entry is "db", the reader folder itself.
        return QDir(QFileInfo(places.reader).absolutePath())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// With all three places filled, the reader's copy is returned and left as it was: its day table
// still starts with "reader".
TEST_F(CalendarFinderTest, ReadersCopyComesFirst) {
    makeCalendar(places.reader, "reader");
    makeCalendar(places.installed, "installed");
    makeCalendar(places.beside, "beside");
    QString problem;
    EXPECT_EQ(findCalendar(places, &problem), places.reader);
    EXPECT_TRUE(problem.isEmpty());
    EXPECT_TRUE(contents(places.reader + QStringLiteral("/暦日.DB")).startsWith("reader"));
}

// Without an installed calendar, the folder beside the program is used as it is and no reader copy
// is made from it.
TEST_F(CalendarFinderTest, BesideTheProgramWhenNothingIsInstalled) {
    makeCalendar(places.beside, "beside");
    QString problem;
    EXPECT_EQ(findCalendar(places, &problem), places.beside);
    EXPECT_TRUE(problem.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(places.reader)) << "no copy is made of the build tree's calendar";
}

TEST_F(CalendarFinderTest, FirstUseCopiesTheInstalledCalendarOnce) {
    makeCalendar(places.installed, "installed");
    makeCalendar(places.beside, "beside");
    QString problem;
    // No reader copy exists yet, so the installed calendar is copied and the reader's path
    // returned, although a folder beside the program also exists.
    ASSERT_EQ(findCalendar(places, &problem), places.reader);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    for (const QString& f : tableFiles) {
        EXPECT_EQ(contents(places.reader + '/' + f), contents(places.installed + '/' + f)) << f.toStdString();
        EXPECT_TRUE(QFileInfo(places.reader + '/' + f).isWritable()) << f.toStdString();
    }
    // Only the finished folder remains where the copy was made.
    EXPECT_EQ(besideReader(), QStringList{QStringLiteral("db")}) << "no temporary folder is left";

    // An edit to the copy stays: the next start finds the copy and copies nothing.
    {
        // The day table is overwritten with a short marker; a second copy would bring back text
        // starting with "installed".
        QFile edit(places.reader + QStringLiteral("/暦日.DB"));
        ASSERT_TRUE(edit.open(QIODevice::WriteOnly));
        edit.write("edited");
    }
    EXPECT_EQ(findCalendar(places, &problem), places.reader);
    EXPECT_EQ(contents(places.reader + QStringLiteral("/暦日.DB")), QByteArray("edited"));
}

TEST_F(CalendarFinderTest, AFailedCopyLeavesNothingAndFallsBackToTheInstalledCalendar) {
    // The last table is missing: two tables are copied before the copy fails.
    makeCalendar(places.installed, "installed", {QStringLiteral("暦日.DB"), QStringLiteral("暦月.DB")});
    QString problem;
    // The copy fails on the missing 暦年.DB, so the installed folder is returned and the problem
    // text names that table.
    EXPECT_EQ(findCalendar(places, &problem), places.installed);
    EXPECT_TRUE(problem.contains(QStringLiteral("暦年.DB"))) << problem.toStdString();
    EXPECT_FALSE(QFileInfo::exists(places.reader));
    // Neither the reader folder nor a partly filled temporary folder is left after the failure.
    EXPECT_TRUE(besideReader().isEmpty()) << besideReader().join(' ').toStdString();
}

TEST_F(CalendarFinderTest, AnUnreadableTableFailsTheCopy) {
    makeCalendar(places.installed, "installed", {QStringLiteral("暦日.DB"), QStringLiteral("暦年.DB")});
    // A link to nothing cannot be opened, whoever runs the test.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nowhere")), places.installed + QStringLiteral("/暦月.DB")));
    // Called directly, copyCalendar returns the problem text, and an empty text on success as the
    // later tests show.
    const QString problem = copyCalendar(places.installed, places.reader);
    EXPECT_TRUE(problem.contains(QStringLiteral("暦月.DB"))) << problem.toStdString();
    EXPECT_FALSE(QFileInfo::exists(places.reader));
    EXPECT_TRUE(besideReader().isEmpty()) << besideReader().join(' ').toStdString();
}

TEST_F(CalendarFinderTest, AFolderThatCannotBeMadeIsTold) {
    makeCalendar(places.installed, "installed");
    // The data folder is a file.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("home/.local/share"))));
    // A plain file takes the name of the data folder, so the reader folder under it cannot be
    // created.
    QFile blocker(path(QStringLiteral("home/.local/share/Hoshikura")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString problem;
    EXPECT_EQ(findCalendar(places, &problem), places.installed);
    EXPECT_TRUE(problem.contains(QStringLiteral("Hoshikura"))) << problem.toStdString();
    // The blocking file is left as it was, not removed to make room.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("home/.local/share/Hoshikura"))).isFile());
}

TEST_F(CalendarFinderTest, ACopyMadeMeanwhileByAnotherProgramIsKept) {
    makeCalendar(places.installed, "installed");
    makeCalendar(places.reader, "other");
    // The reader folder already exists when the copy runs, as if another program had finished
    // first: success is reported and that folder's "other" tables are kept, not replaced.
    EXPECT_TRUE(copyCalendar(places.installed, places.reader).isEmpty());
    EXPECT_TRUE(contents(places.reader + QStringLiteral("/暦日.DB")).startsWith("other"));
    EXPECT_EQ(besideReader(), QStringList{QStringLiteral("db")});
}

TEST_F(CalendarFinderTest, CopiesLeftByAKilledRunAreRemoved) {
    makeCalendar(places.installed, "installed");
    const QString parent = QFileInfo(places.reader).absolutePath();
    makeCalendar(parent + QStringLiteral("/.db-Ab12Cd"), "killed");
    makeCalendar(parent + QStringLiteral("/.db-Ef34Gh"), "in progress");
    // utimes takes access and modification times; 1000000000 seconds after the epoch puts this
    // folder far in the past, while the other keeps the time it was just made.
    const timeval old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(parent + QStringLiteral("/.db-Ab12Cd")).constData(), old), 0);
    EXPECT_TRUE(copyCalendar(places.installed, places.reader).isEmpty());
    QStringList left = besideReader();
    left.sort();
    // Only the old temporary folder is removed; the fresh one, like a copy still in progress,
    // stays.
    EXPECT_EQ(left, (QStringList{QStringLiteral(".db-Ef34Gh"), QStringLiteral("db")}));
}

TEST_F(CalendarFinderTest, TheReadersCopyIsInXdgDataHome) {
    // XDG_DATA_HOME is set only around calendarPlaces and unset at once, so no other test sees it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
    const CalendarPlaces p = calendarPlaces();
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(p.reader, path(QStringLiteral("data/Hoshikura/db")));
    // The other two places follow the program's own folder: "db" beside it, and share/hoshikura/db
    // one level up once cleanPath removes the "..".
    EXPECT_EQ(p.beside, QCoreApplication::applicationDirPath() + QStringLiteral("/db"));
    EXPECT_EQ(p.installed, QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                           QStringLiteral("/../share/hoshikura/db")));
}

TEST_F(CalendarFinderTest, AToolGivenDbCopiesNothing) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
    // With "--db" among the arguments the folder beside the program comes back, and nothing is
    // created under XDG_DATA_HOME, so no copy was attempted.
    const QString folder = findCalendarFolder({"--db", "/elsewhere", "day", "2026/12/10"});
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(folder, QCoreApplication::applicationDirPath() + QStringLiteral("/db"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data"))));
}

} // namespace
} // namespace hoshi

int main(int argc, char** argv) {
    // The application object must exist before the tests run, because applicationDirPath, used by
    // calendarPlaces and by the tests, needs it.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
