/*
 * Reads and replaces the calendar's SQLite table files through Qt Sql. TableReplacement first
 * takes the folder's exclusive lock, then finishes any replacement a killed run left, removes
 * unmarked temporaries and settles stale journals. replace checks all its input first, then writes
 * and integrity-checks each table under a temporary name. Next it settles journals beside the
 * targets and puts the marker in place; finally it renames the temporaries over the tables. A
 * failure before the marker exists removes the temporaries and leaves the old tables, while after
 * it the marker lets the next run finish; readTable reads under the shared lock.
 */
#include "tablefile.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <atomic>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <unordered_set>

#include "errors.h"
#include "filereplace.h"
#include "koyomi.h"
#include "text.h"

namespace hoshi::koyomi {

namespace {

namespace fs = std::filesystem;

QString qtPath(const fs::path& p) {
    return QString::fromUtf8(p.string());
}

std::string shown(const fs::path& p) {
    return quoteValue(p.string());
}

std::string fileName(schema::TableKind kind) {
    return std::string(schema::info(kind).fileName);
}

// SQLite's refusal in the user's words, SQLite's own text in brackets.
std::string sqlReason(const QSqlError& e) {
    // Prefers the driver's own message and falls back to Qt's text when that is empty; the native
    // code is parsed as SQLite's error number.
    const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    return sqliteErrorText(e.nativeErrorCode().toInt(), text.trimmed().toStdString());
}

// One Qt Sql connection, closed and removed when it goes. `named` is the
// file that messages name (a temporary file is named by its table).
class Connection {
public:
    // Each connection gets its own name from a process-wide counter, so several can be open at
    // once without displacing each other in Qt's registry.
    Connection(const fs::path& file, const fs::path& named) {
        static std::atomic<int> counter{0};
        name_ = QStringLiteral("hoshi-koyomi-%1").arg(++counter);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(qtPath(file));
        if (!db.open()) {
            const std::string why = sqlReason(db.lastError());
            // The handle is dropped before removeDatabase, because Qt expects no QSqlDatabase
            // copies of the connection to be alive when it is removed.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            throw Error(shown(named) + "を開けません（" + why + "）。");
        }
    }
    explicit Connection(const fs::path& file) : Connection(file, file) {}
    ~Connection() {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Looks the connection up by name without opening it again.
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

QString sqlText(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

fs::path temporaryName(const fs::path& final) {
    // Stays in the table's folder, so the final rename stays within one filesystem: "暦日.DB"
    // becomes ".暦日.DB.tmp" followed by the process id.
    return final.parent_path() / ("." + final.filename().string() + ".tmp" + std::to_string(getpid()));
}

// SQLite's rollback journal sits beside the database, named as the database plus "-journal".
fs::path journalOf(const fs::path& table) {
    fs::path journal = table;
    journal += "-journal";
    return journal;
}

// Writes the table into `file` (which must not exist); messages name `final`.
void writeFile(const fs::path& file, const fs::path& final, schema::TableKind kind,
               std::span<const CalendarRecord> records) {
    const auto fail = [&final](const QSqlError& e) {
        throw Error(shown(final) + "に書き込めません（" + sqlReason(e) + "）。");
    };
    const schema::TableInfo& t = schema::info(kind);
    QString columns, marks;
    // Builds the quoted column list and one placeholder per field, both in schema order.
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
        columns += (i ? ", " : "") + sqlText(schema::quoted(t.fields[i]));
        marks += i ? ", ?" : "?";
    }
    QString table = sqlText(schema::quoted(t.tableName));
    Connection c(file, final);
    QSqlDatabase db = c.db();
    QSqlQuery q(db);
    QString create = "CREATE TABLE " + table + " (";
    for (std::size_t i = 0; i < t.fields.size(); ++i)
        create += (i ? ", " : "") + sqlText(schema::quoted(t.fields[i])) + " TEXT";
    if (!q.exec(create + ")")) fail(q.lastError());
    // All rows go in within one transaction.
    if (!db.transaction()) fail(db.lastError());
    if (!q.prepare("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")")) fail(q.lastError());
    for (const CalendarRecord& r : records) {
        for (std::size_t i = 0; i < t.fields.size(); ++i)
            q.bindValue(static_cast<int>(i), QString::fromStdString(r.f[i]));
        if (!q.exec()) fail(q.lastError());
    }
    // The key index the program uses, so that it opens the table also from
    // a read-only folder.
    if (!q.exec(QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
                    .arg(sqlText(schema::quoted(t.indexName)), table, sqlText(schema::quoted(t.fields[0])))))
        fail(q.lastError());
    // Nothing counts as written until the commit succeeds; any earlier failure throws through
    // fail, and the Connection destructor closes the file.
    if (!db.commit()) fail(db.lastError());
}

// SQLite's own check of what was written.
void checkIntegrity(const fs::path& file, const fs::path& final) {
    Connection c(file, final);
    QSqlQuery q(c.db());
    if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
        throw Error(shown(final) + "を確かめられません（" + sqlReason(q.lastError()) + "）。");
    // When no row comes back the result stays empty, and that is refused like any answer other
    // than "ok".
    const QString result = q.next() ? q.value(0).toString() : QString();
    if (result != QStringLiteral("ok"))
        throw Error(shown(final) + "に書いた表が壊れています（SQLite: " + visibleText(result.toStdString()) +
                    "）。");
}

// A journal beside a table (a writer killed mid-post) is rolled back into
// the table by opening it, as any reader would; one that SQLite leaves (not
// hot, or beside a table that cannot be opened) is stale and goes. Called
// under the exclusive lock: no program holds the table.
void resolveJournal(const fs::path& table) {
    const fs::path journal = journalOf(table);
    std::error_code ec;
    // symlink_status also sees a dangling link at the journal's name, so such a link is removed as
    // well.
    if (!fs::exists(fs::symlink_status(journal, ec))) return;
    if (fs::is_regular_file(table, ec)) {
        try {
            Connection c(table);
            // Any read makes SQLite roll a hot journal back. Failures are ignored, because the
            // journal is removed next either way.
            QSqlQuery(c.db()).exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        } catch (const Error&) {
        }
    }
    // Removing a journal that is already gone is not an error; only a real failure stops the run.
    if (fs::remove(journal, ec); ec)
        throw Error("暦の表の古いジャーナル" + shown(journal) + "を消せません（" +
                    systemErrorText(ec.value()) + "）。");
}

void syncFolder(const fs::path& dir) {
    // Calling fsync on the directory makes renames and removals in it durable; a folder that
    // cannot be opened is skipped silently.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool isTableName(std::string_view name) {
    for (const schema::TableInfo& t : schema::tables)
        if (name == t.fileName) return true;
    return false;
}

// Step 5, also for a replacement that a killed run left: every temporary the
// marker names that is still there goes over its table, then the marker goes.
void finishReplacement(const fs::path& dir) {
    const fs::path marker = dir / replaceMarkerName;
    std::optional<std::string> lines;
    try {
        // At most 4096 bytes are read; when there is no marker, there is nothing to finish.
        lines = readRegularFile(marker, 4096);
    } catch (const FileError& e) {
        throw Error(std::string("途中で止まった暦の置き換えを仕上げられません。") + e.what());
    }
    if (!lines) return;
    // Each line reads "TEMPORARY<TAB>TABLE", for example ".暦日.DB.tmp1234", a tab, then "暦日.DB"; a
    // line without a tab is skipped.
    for (std::string_view rest = *lines; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        const std::string temp(line.substr(0, tab)), table(line.substr(tab + 1));
        // Only our own names, inside this folder.
        if (!isTableName(table) || !temp.starts_with("." + table + ".tmp") ||
            temp.find('/') != std::string::npos)
            continue;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(dir / temp, ec))) continue; // renamed before the kill
        // The old table's journal is settled first, so it can never be rolled back into the new
        // table after the rename.
        resolveJournal(dir / table);
        fs::rename(dir / temp, dir / table, ec);
        // The marker stays in place on failure, so the next import or generate resumes from here.
        if (ec)
            throw Error("暦の置き換えを仕上げられません（" + shown((dir / table).string()) + "：" +
                        systemErrorText(ec.value()) +
                        "）。次に import か generate を実行すると続きから仕上げます。");
    }
    // The renames are synced before the marker goes and the removal after it, so a crash cannot
    // lose the marker while renames are still unsynced.
    syncFolder(dir);
    std::error_code ec;
    fs::remove(marker, ec);
    syncFolder(dir);
}

// Removes what a killed run left before its marker: temporary tables
// ".暦日.DB.tmpPID" and their journals; the tables in place are whole.
void removeLeftovers(const fs::path& dir) {
    std::error_code ec;
    // Removes every entry named "." plus a table's file name plus ".tmp", which also covers the
    // temporaries' journals. Errors are ignored, and a folder that cannot be read yields no
    // entries.
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        for (const schema::TableInfo& t : schema::tables)
            if (name.starts_with("." + std::string(t.fileName) + ".tmp")) {
                std::error_code ignored;
                fs::remove(e.path(), ignored);
            }
    }
}

std::vector<CalendarRecord> readTableFile(const fs::path& dbDir, schema::TableKind kind) {
    const fs::path file = dbDir / fileName(kind);
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // A missing file and a failed status are told apart: only no_such_file_or_directory counts as
    // missing.
    if (!fs::exists(status)) {
        if (ec && ec != std::errc::no_such_file_or_directory)
            throw Error("暦の表" + shown(file) + "を読めません（" + systemErrorText(ec.value()) + "）。");
        throw Error("暦の表" + shown(file) + "がありません。");
    }
    if (!fs::is_regular_file(status))
        throw Error("暦の表" + shown(file) + "は通常のファイルではありません。");
    const schema::TableInfo& t = schema::info(kind);
    QString columns;
    for (std::size_t i = 0; i < t.fields.size(); ++i)
        columns += (i ? ", " : "") + sqlText(schema::quoted(t.fields[i]));
    Connection c(file);
    QSqlQuery q(c.db());
    // Rows are read once, front to back.
    q.setForwardOnly(true);
    const auto refuse = [&file](const QSqlError& e) {
        throw Error("暦の表" + shown(file) + "を読めません（" + sqlReason(e) + "）。");
    };
    // Rows come in key order, the key being the first field.
    if (!q.exec("SELECT " + columns + " FROM " + sqlText(schema::quoted(t.tableName)) + " ORDER BY " +
                sqlText(schema::quoted(t.fields[0]))))
        refuse(q.lastError());
    std::vector<CalendarRecord> out;
    while (q.next()) {
        CalendarRecord r;
        for (std::size_t i = 0; i < t.fields.size(); ++i)
            r.f[i] = q.value(static_cast<int>(i)).toString().toStdString();
        out.push_back(std::move(r));
    }
    // A damaged page ends the loop as the end of the table would: only the
    // error tells them apart.
    if (q.lastError().isValid()) refuse(q.lastError());
    return out;
}

} // namespace

// The lock is taken first, so nothing is read or removed while another program holds the calendar.
// The interrupted replacement is finished before leftovers are removed; otherwise removeLeftovers
// would delete the very temporaries the marker names.
TableReplacement::TableReplacement(const fs::path& dbDir)
    : dir_(dbDir), lock_(CalendarLock::exclusive(dbDir)) {
    finishReplacement(dir_);
    removeLeftovers(dir_);
    for (const schema::TableInfo& t : schema::tables) resolveJournal(dir_ / std::string(t.fileName));
}

std::vector<CalendarRecord> TableReplacement::read(schema::TableKind kind) const {
    return readTableFile(dir_, kind);
}

// records must hold one span per kind, in the same order as kinds.
void TableReplacement::replace(std::span<const schema::TableKind> kinds,
                               std::span<const std::span<const CalendarRecord>> records) {
    std::vector<fs::path> finals, temps;
    // Every table's input is checked before anything is written: a link or other non-regular file
    // at the table's place is refused, and so is a key that appears twice.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        finals.push_back(dir_ / fileName(kinds[i]));
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(finals.back(), ec);
        if (fs::exists(status) && !fs::is_regular_file(status))
            throw Error("暦の表" + shown(finals.back()) +
                        " は通常のファイルではないので置き換えません。前の暦はそのままです。");
        // The set holds views into the records, which outlive it.
        std::unordered_set<std::string_view> keys;
        for (const CalendarRecord& r : records[i])
            if (!keys.insert(r.key()).second)
                throw Error("暦の表" + shown(finals.back()) + "に書くレコードに、" +
                            std::string(schema::info(kinds[i]).fields[0]) + quoteValue(r.key()) +
                            "が二つあります。前の暦はそのままです。");
    }
    try {
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            temps.push_back(temporaryName(finals[i]));
            std::error_code ignored;
            // A temporary of the same name left from an earlier run is cleared first, since
            // writeFile needs a file that does not exist yet.
            fs::remove(temps.back(), ignored);
            fs::remove(journalOf(temps.back()), ignored);
            writeFile(temps.back(), finals[i], kinds[i], records[i]);
            checkIntegrity(temps.back(), finals[i]);
        }
        std::string marker;
        for (std::size_t i = 0; i < kinds.size(); ++i)
            marker += temps[i].filename().string() + '\t' + finals[i].filename().string() + '\n';
        // Step 3: journals beside the tables are settled before the marker commits the
        // replacement.
        for (const fs::path& f : finals) resolveJournal(f);
        replaceFile(dir_ / replaceMarkerName, marker);
    } catch (const std::exception& e) {
        std::error_code ignored;
        for (const fs::path& p : temps) {
            fs::remove(p, ignored);
            fs::remove(journalOf(p), ignored);
        }
        throw Error(std::string(e.what()) + "前の暦はそのままです。");
    }
    // This call is outside the try: once the marker exists, a failure here keeps the temporaries
    // so the next run can finish.
    finishReplacement(dir_); // from here on the replacement goes forward
}

void writeTable(const fs::path& dbDir, schema::TableKind kind, std::span<const CalendarRecord> records) {
    std::error_code ec;
    // writeTable needs an existing folder, whereas writeKoyomi below creates one.
    if (!fs::is_directory(dbDir, ec)) throw Error("フォルダ" + shown(dbDir) + "がありません。");
    schema::TableKind kinds[] = {kind};
    std::span<const CalendarRecord> rows[] = {records};
    // The TableReplacement is a temporary, so its lock is released when the statement ends.
    TableReplacement(dbDir).replace(kinds, rows);
}

void writeKoyomi(const fs::path& dbDir, const Koyomi& k) {
    std::error_code ec;
    // Creation errors are ignored; only whether a folder exists afterwards decides.
    fs::create_directories(dbDir, ec);
    if (!fs::is_directory(dbDir, ec)) throw Error("フォルダ" + shown(dbDir) + "を作れません。");
    schema::TableKind kinds[] = {schema::TableKind::Day, schema::TableKind::Month, schema::TableKind::Year};
    std::span<const CalendarRecord> rows[] = {k.days, k.months, k.years};
    TableReplacement(dbDir).replace(kinds, rows);
}

std::vector<CalendarRecord> readTable(const fs::path& dbDir, schema::TableKind kind) {
    // Not while a tool replaces the tables. Under the shared lock no
    // replacement runs, so temporary tables without a marker are what a
    // killed run left.
    const std::optional<CalendarLock> lock = CalendarLock::shared(dbDir);
    std::error_code ec;
    // Leftover temporaries are removed only when the shared lock was taken and no marker is
    // present; otherwise the table is read as it stands.
    if (lock && !fs::exists(fs::symlink_status(dbDir / replaceMarkerName, ec))) removeLeftovers(dbDir);
    return readTableFile(dbDir, kind);
}

} // namespace hoshi::koyomi
