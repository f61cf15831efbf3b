/*
 * Finds the files the program reads: a named file beside the executable or in the installed data
 * folder, and the calendar folder. findCalendarFolder takes the places from calendarPlaces and
 * gives them to findCalendar. When the reader's folder is missing but an installed calendar
 * exists, findCalendar has copyCalendar copy it into a hidden work folder beside the target.
 * copyCalendar first clears stale work folders, then copies each table in schema::tables with
 * copyTable, flushes the files and folders to disk, and renames the work folder into place.
 * Failures come back as Japanese texts naming the file, never as exceptions.
 */
#include "programfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "filereplace.h"
#include "schema.h"

namespace hoshi {

namespace {

// The name a copy in progress has beside its target.
const QString copyPrefix = QStringLiteral(".db-");

QString quoted(const QString& path) {
    return QStringLiteral("「%1」").arg(QDir::toNativeSeparators(path));
}

QString reason(int errnum) {
    return QString::fromStdString(systemErrorText(errnum));
}

// An empty path counts as no folder, so a reader place left empty by calendarPlaces is never taken
// as found.
bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// Owns one descriptor, -1 for none, and closes it on scope exit, so every early return in
// copyTable closes both files.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and says whether the close succeeded (a late write error shows here).
    bool close() {
        // The field is cleared before closing, so the destructor never closes the number a second
        // time, even when this close fails.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Loops over short writes and retries writes cut off by a signal; a write of zero bytes counts as
// failure, so the loop cannot spin forever.
bool writeAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<std::size_t>(size));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

// One table copied to a new file, flushed to disk. Empty, or what went wrong.
QString copyTable(const QString& from, const QString& to) {
    Descriptor in(::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return QStringLiteral("暦の表%1を読めません（%2）。").arg(quoted(from), reason(errno));
    struct stat st {};
    if (::fstat(in.get(), &st) != 0)
        return QStringLiteral("暦の表%1を読めません（%2）。").arg(quoted(from), reason(errno));
    // Anything but a regular file is refused before the copy is created.
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("暦の表%1は通常のファイルではありません。").arg(quoted(from));
    // O_EXCL makes the open fail when anything already has the name, so the copy never writes
    // through an existing file or link.
    Descriptor out(::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (out.get() < 0) return QStringLiteral("暦の写し%1を作れません（%2）。").arg(quoted(to), reason(errno));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return QStringLiteral("暦の表%1を読めません（%2）。").arg(quoted(from), reason(errno));
        if (n == 0) break;
        if (!writeAll(out.get(), buffer, n))
            return QStringLiteral("暦の写し%1に書き込めません（%2）。").arg(quoted(to), reason(errno));
    }
    // The data is flushed before the folder is renamed into view, and close is checked because a
    // late write error shows only there.
    if (::fsync(out.get()) != 0 || !out.close())
        return QStringLiteral("暦の写し%1に書き込めません（%2）。").arg(quoted(to), reason(errno));
    return {};
}

// Flushes a folder's entries, so created or renamed names survive a crash; failures are ignored,
// since the data is already flushed.
void syncFolder(const QString& folder) {
    Descriptor fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

// Copies left by a run that was killed on the way (older than an hour, so
// never one that another program is making now).
void removeStaleCopies(const QDir& parent) {
    // A work folder last changed at 09:00 is removed by a run after 10:00, but not by one at
    // 09:30.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-3600);
    // The pattern is the prefix plus six characters, the shape QTemporaryDir makes from XXXXXX;
    // NoSymLinks keeps removal from following a link.
    const auto entries = parent.entryInfoList({copyPrefix + QStringLiteral("??????")},
                                              QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& e : entries)
        if (e.lastModified().toUTC() < before) QDir(e.filePath()).removeRecursively();
}

} // namespace

QString installedDataFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/hoshikura"));
}

// Falls back to the path beside the executable even when it is missing there, so the caller's
// error names that path.
QString programFile(const QString& name) {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(beside)) return beside;
    const QString installed = QDir(installedDataFolder()).filePath(name);
    if (QFileInfo::exists(installed)) return installed;
    return beside;
}

CalendarPlaces calendarPlaces() {
    CalendarPlaces p;
    // The location can be empty; reader then stays empty, and findCalendar reports that no copy
    // can be made.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty()) p.reader = QDir(data).filePath(QStringLiteral("Hoshikura/db"));
    p.installed = QDir(installedDataFolder()).filePath(QStringLiteral("db"));
    p.beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("db"));
    return p;
}

QString copyCalendar(const QString& from, const QString& to) {
    const QFileInfo target(to);
    const QString parentPath = target.absolutePath();
    if (!QDir().mkpath(parentPath))
        return QStringLiteral("暦の写しのフォルダ%1を作れません。").arg(quoted(parentPath));
    const QDir parent(parentPath);
    removeStaleCopies(parent);
    // The work folder sits beside the target, so the rename stays on one file system. If the
    // function returns early, QTemporaryDir removes the partial copy; after the rename, nothing is
    // left at the old path.
    QTemporaryDir work(parent.filePath(copyPrefix + QStringLiteral("XXXXXX")));
    if (!work.isValid())
        return QStringLiteral("暦の写しをフォルダ%1に作れません（%2）。")
            .arg(quoted(parentPath), work.errorString());
    for (const schema::TableInfo& t : schema::tables) {
        const QString file = QString::fromUtf8(t.fileName.data(), static_cast<qsizetype>(t.fileName.size()));
        if (QString problem = copyTable(QDir(from).filePath(file), QDir(work.path()).filePath(file));
            !problem.isEmpty())
            return problem;
    }
    ::chmod(QFile::encodeName(work.path()).constData(), 0755);
    syncFolder(work.path());
    // A folder cannot be renamed onto an existing one. errno is saved before isFolder, which may
    // change it.
    if (::rename(QFile::encodeName(work.path()).constData(), QFile::encodeName(to).constData()) != 0) {
        const int errnum = errno;
        // Another program made the copy first: that one is used, this one removed.
        if (isFolder(to)) return {};
        return QStringLiteral("暦の写し%1を作れません（%2）。").arg(quoted(to), reason(errnum));
    }
    // Flushes the parent so the rename itself is durable.
    syncFolder(parentPath);
    return {};
}

// On the first run after an install, the reader's copy is missing, so the installed calendar is
// copied and reader is returned. Later runs stop at the first check.
QString findCalendar(const CalendarPlaces& places, QString* problem) {
    if (isFolder(places.reader)) return places.reader;
    if (isFolder(places.installed)) {
        if (places.reader.isEmpty()) {
            if (problem)
                *problem = QStringLiteral("暦の写しを置くフォルダ（ホームフォルダ）がわかりません。");
            return places.installed;
        }
        const QString failed = copyCalendar(places.installed, places.reader);
        if (failed.isEmpty()) return places.reader;
        if (problem) *problem = failed;
        return places.installed;
    }
    // Returned even when it does not exist; the caller reports the missing folder when it opens
    // it.
    return places.beside;
}

QString findCalendarFolder() {
    QString problem;
    const QString folder = findCalendar(calendarPlaces(), &problem);
    // Only a warning: the installed folder is still returned and used.
    if (!problem.isEmpty()) {
        const QString line =
            QCoreApplication::applicationName() + QStringLiteral(": 注意：") + problem +
            QStringLiteral("（インストールされた暦%1を読み込み専用で使います）\n").arg(quoted(folder));
        std::fputs(line.toLocal8Bit().constData(), stderr);
    }
    return folder;
}

QString findCalendarFolder(const std::vector<std::string>& args) {
    // Any argument exactly equal to "--db" selects the folder beside the program, and no copy is
    // attempted.
    if (std::find(args.begin(), args.end(), "--db") != args.end()) return calendarPlaces().beside;
    return findCalendarFolder();
}

} // namespace hoshi
