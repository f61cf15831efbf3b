/*
 * Serves one calendar table of an SQLite file as a cursor over its records in key order. open
 * checks the file, its fields and its key index, and takes a shared lock on the folder. Reads go
 * through Reader's prepared statements on the raw sqlite3 handle and are kept in at most eight
 * blocks, evicted least recently used. The cursor (row_, rec_, curId_) points into a block, or at
 * cur_ when editing, inserting or after a block is dropped. Writes go through QSqlQuery; after
 * each one the blocks are forgotten and rows are found again through keysBefore. Notifications can
 * be held and released together.
 */
#include "calendartable.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <atomic>
#include <memory>
#include <sqlite3.h>

#include "decoders.h"
#include "errors.h"
#include "filereplace.h"
#include "text.h"

namespace hoshi {

namespace {

// Quotes an identifier with the schema's rule, for SQL text built here.
QString q(std::string_view identifier) {
    return QString::fromStdString(schema::quoted(identifier));
}

// SQLite's refusal in the user's words, SQLite's own text in brackets.
QString sqlError(const QSqlError& e) {
    // The driver's database text is preferred; the general text is the fallback when it is empty.
    const QString text = (e.databaseText().isEmpty() ? e.text() : e.databaseText()).trimmed();
    return QString::fromStdString(sqliteErrorText(e.nativeErrorCode().toInt(), text.toStdString()));
}

// Gives each open its own connection name, so two tables or two opens never share a QSqlDatabase
// entry.
std::atomic<int> connectionCounter{0};

} // namespace

CalendarTable::CalendarTable(schema::TableKind kind, QObject* parent) : QObject(parent), kind_(kind) {}

CalendarTable::~CalendarTable() {
    close();
}

void CalendarTable::close() {
    // forget copies the current record into cur_ first, so rec_ stays valid after the blocks go.
    forget();
    reader_.reset(); // its statements end before the connection closes
    if (!connection_.isEmpty()) {
        db_.close();
        // The handle is dropped before removeDatabase, so no QSqlDatabase still refers to the
        // connection when it is removed.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
        connection_.clear();
    }
    // The folder lock is released only after the connection is closed.
    lock_.reset();
    stored_ = 0;
    row_ = -1;
    cur_ = {};
    rec_ = &cur_;
    curId_ = 0;
    pending_ = false;
    eof_ = bof_ = false;
    modified_ = false;
    setState(State::Inactive);
}

void CalendarTable::open(const QString& folder) {
    // Closing first lets open be called on a table that is already open.
    close();
    const QString fileName =
        QString::fromUtf8(info().fileName.data(), static_cast<int>(info().fileName.size()));
    const QString path = folder + "/" + fileName;
    // The file is checked first, because SQLite would otherwise create an empty database at that
    // path.
    if (!QFileInfo(path).isFile())
        throw Error(QStringLiteral("%1 が見つかりません: %2").arg(fileName, path).toStdString());
    // shared waits out a tool's exclusive lock; if the folder cannot be locked, lock_ is empty and
    // the open goes on.
    lock_ = CalendarLock::shared(std::filesystem::path(folder.toStdString()));
    connection_ = QStringLiteral("hoshikura-%1-%2").arg(fileName).arg(++connectionCounter);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db_.setDatabaseName(path);
    // Any failure from here closes the table again (the connection removed, the lock released) and
    // rethrows.
    try {
        if (!db_.open())
            throw Error(
                QStringLiteral("%1 を開けません: %2").arg(fileName, sqlError(db_.lastError())).toStdString());
        const QString table = q(info().tableName);
        const QString tableName =
            QString::fromUtf8(info().tableName.data(), static_cast<int>(info().tableName.size()));
        QSqlQuery columns(db_);
        if (!columns.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
            // SQLITE_BUSY (5) and SQLITE_LOCKED (6): another program holds the file.
            const QString code = columns.lastError().nativeErrorCode();
            // Qt gives the native code as text, so the codes are compared as strings.
            if (code == QStringLiteral("5") || code == QStringLiteral("6"))
                throw Error(
                    QStringLiteral(
                        "%1 は他のプログラムが使用中のため開けません。しばらくしてからやり直してください。")
                        .arg(fileName)
                        .toStdString());
            throw Error(QStringLiteral("%1 は暦のテーブルではありません: %2")
                            .arg(fileName, sqlError(columns.lastError()))
                            .toStdString());
        }
        std::vector<std::string> names;
        while (columns.next()) names.push_back(columns.value(1).toString().toStdString());
        // table_info returns no rows for a missing table, so an empty list means the table itself
        // is absent.
        if (names.empty())
            throw Error(
                QStringLiteral("%1 にテーブル「%2」がありません。").arg(fileName, tableName).toStdString());
        // Each schema field must be a column; extra columns are allowed.
        for (std::string_view f : info().fields)
            if (std::find(names.begin(), names.end(), f) == names.end())
                throw Error(QStringLiteral("%1 にフィールド「%2」がありません")
                                .arg(fileName, QString::fromUtf8(f.data(), static_cast<int>(f.size())))
                                .toStdString());
        // The primary index on the key field. Tables written by the calendar
        // tool have it, so a read-only folder opens; an older table gets it.
        QSqlQuery indexes(db_);
        // Column 1 of index_list is the index name, compared with the schema's index name.
        bool indexed = false;
        if (indexes.exec(QStringLiteral("PRAGMA index_list(%1)").arg(table)))
            while (indexes.next())
                indexed = indexed || indexes.value(1).toString().toStdString() == info().indexName;
        QSqlQuery index(db_);
        // The index is created only when it is missing, so an indexed table in a read-only folder
        // opens without writing.
        if (!indexed && !index.exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                                        .arg(q(info().indexName), table, q(info().fields[0]))))
            throw Error(QStringLiteral("%1 にキーを作れません: %2")
                            .arg(fileName, sqlError(index.lastError()))
                            .toStdString());
        countRecords();
        // The cursor starts on the first record, or at -1 when the table is empty.
        readRow(stored_ > 0 ? 0 : -1);
    } catch (...) {
        close();
        throw;
    }
    // Browse is set only after everything succeeded; the views are then told about the records and
    // the cursor.
    setState(State::Browse);
    notifyRecords();
    notifyCurrent();
}

// The reads go to SQLite itself through the connection's handle: a block of
// records costs a step and a copy of each text, nothing more.
struct CalendarTable::Reader {
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    // Borrowed from Qt's connection and not owned; close resets the reader before the connection
    // goes.
    sqlite3* db = nullptr;
    // Ends with a space, so that WHERE or ORDER BY can be appended.
    std::string select; // SELECT rowid, fields FROM table
    std::string table, key;
    // Each query has its own slot, prepared on first use and finalized by the deleter, so bindings
    // of different queries never clash.
    Statement after{nullptr, sqlite3_finalize}, before{nullptr, sqlite3_finalize},
        from{nullptr, sqlite3_finalize}, below{nullptr, sqlite3_finalize}, count{nullptr, sqlite3_finalize},
        byKey{nullptr, sqlite3_finalize}, at{nullptr, sqlite3_finalize};

    [[noreturn]] void fail() const {
        throw Error("暦のテーブルを読めません: " + sqliteErrorText(sqlite3_errcode(db), sqlite3_errmsg(db)));
    }
    // Prepares only when the slot is empty; later calls return the same statement whatever sql
    // they pass.
    sqlite3_stmt* prepared(Statement& s, const std::string& sql) const {
        if (!s) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr) !=
                SQLITE_OK) {
                // A failed prepare may still leave a statement, so it is finalized before fail
                // throws.
                sqlite3_finalize(st);
                fail();
            }
            s.reset(st);
        }
        return s.get();
    }
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away after the
    // bind.
    void bind(sqlite3_stmt* st, const std::string& text) const {
        if (sqlite3_bind_text(st, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            fail();
    }
    // Steps through the rows, then resets the statement so that no read
    // holds the file between calls.
    template <typename Row> void each(sqlite3_stmt* st, Row&& row) const {
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
        sqlite3_reset(st);
        // Checked after the reset: any end but SQLITE_DONE throws with the handle's error.
        if (rc != SQLITE_DONE) fail();
    }
    // Returns the first column of the last row, or -1 when there is no row; idOfKey relies on the
    // -1.
    qint64 number(sqlite3_stmt* st) const {
        qint64 n = -1;
        each(st, [&](sqlite3_stmt* r) { n = sqlite3_column_int64(r, 0); });
        return n;
    }
};

// Built lazily on the first read. The driver's handle must be a sqlite3*, or reading throws.
CalendarTable::Reader& CalendarTable::reader() const {
    if (!reader_) {
        const QVariant handle = db_.driver()->handle();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
            throw Error("暦のテーブルを読めません: SQLite のデータベースではありません");
        auto r = std::make_unique<Reader>();
        r->db = *static_cast<sqlite3* const*>(handle.constData());
        r->table = schema::quoted(info().tableName);
        r->key = schema::quoted(info().fields[0]);
        r->select = "SELECT rowid";
        // The statement becomes SELECT rowid, then each quoted field, then FROM the quoted table
        // and a space; column 0 is therefore the rowid.
        for (std::string_view f : info().fields) r->select += ", " + schema::quoted(f);
        r->select += " FROM " + r->table + " ";
        reader_ = std::move(r);
    }
    return *reader_;
}

void CalendarTable::countRecords() {
    Reader& r = reader();
    // stored_ is the file's count; a pending insert is not included.
    stored_ = static_cast<int>(r.number(r.prepared(r.count, "SELECT count(*) FROM " + r.table)));
}

int CalendarTable::keysBefore(const std::string& key) const {
    // The index counts the keys from `key` to its end without comparing
    // each one (an upper bound would be compared at every key).
    Reader& r = reader();
    // The row of a key is the number of keys below it. Example: keys A B C D, key C: two keys are
    // at or above it, so 4 − 2 = 2, C's row.
    sqlite3_stmt* st = r.prepared(r.below, "SELECT count(*) FROM " + r.table + " WHERE " + r.key + " >= ?");
    r.bind(st, key);
    return stored_ - static_cast<int>(r.number(st));
}

std::optional<qint64> CalendarTable::idOfKey(const std::string& key) const {
    Reader& r = reader();
    // number yields -1 when no row matches, which becomes nullopt.
    sqlite3_stmt* st = r.prepared(r.byKey, "SELECT rowid FROM " + r.table + " WHERE " + r.key + " = ?");
    r.bind(st, key);
    const qint64 id = r.number(st);
    return id < 0 ? std::nullopt : std::optional<qint64>(id);
}

void CalendarTable::readInto(sqlite3_stmt* st, Block& b) const {
    const int n = fieldCount();
    reader().each(st, [&](sqlite3_stmt* row) {
        // Column 0 is the rowid, so field i is read from column i + 1.
        b.ids.push_back(sqlite3_column_int64(row, 0));
        CalendarRecord& r = b.records.emplace_back();
        for (int i = 0; i < n; ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, i + 1));
            // A NULL column leaves the field empty; column_bytes after column_text gives the full
            // byte length of the text.
            if (text)
                r.f[static_cast<std::size_t>(i)].assign(
                    text, static_cast<std::size_t>(sqlite3_column_bytes(row, i + 1)));
        }
    });
}

void CalendarTable::keepCurrent() const {
    // Copies the record rec_ points into, so it survives the dropping of its block.
    if (rec_ != &cur_) {
        cur_ = *rec_;
        rec_ = &cur_;
    }
}

void CalendarTable::forget() const {
    // The current record is copied out before the blocks are cleared.
    keepCurrent();
    blocks_.clear();
    lastBlock_ = 0;
}

namespace {

constexpr int blockSize = 256;        // records a read brings
constexpr std::size_t blocksKept = 8; // the scan's, and a grid's two ends

} // namespace

// The search starts at the last block hit and wraps around, so reads in turn usually find their
// block at once. A hit refreshes the block's use count for eviction.
const CalendarTable::Block* CalendarTable::heldBlock(int s) const {
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const std::size_t j = (lastBlock_ + i) % blocks_.size();
        Block& b = blocks_[j];
        if (s >= b.first && s < b.end()) {
            lastBlock_ = j;
            b.used = ++uses_;
            return &b;
        }
    }
    return nullptr;
}

// Used by findKey: reads up to 32 records from the key on through the index and files them as
// starting at row s.
void CalendarTable::readFrom(int s, const std::string& key) const {
    if (heldBlock(s)) return;
    // A few records: a record found by its key is often the only one read.
    Reader& r = reader();
    sqlite3_stmt* st =
        r.prepared(r.at, r.select + "WHERE " + r.key + " >= ? ORDER BY " + r.key + " LIMIT 32");
    r.bind(st, key);
    Block b;
    b.first = s;
    readInto(st, b);
    keepBlock(std::move(b));
}

const CalendarTable::Block& CalendarTable::keepBlock(Block&& b) const {
    // At eight blocks, the least recently used one is evicted; if the cursor points into it, the
    // record is copied to cur_ first.
    b.used = ++uses_;
    if (blocks_.size() >= blocksKept) {
        auto oldest = std::min_element(blocks_.begin(), blocks_.end(),
                                       [](const Block& x, const Block& y) { return x.used < y.used; });
        if (!oldest->records.empty() && rec_ >= &oldest->records.front() && rec_ <= &oldest->records.back())
            keepCurrent();
        blocks_.erase(oldest);
    }
    blocks_.push_back(std::move(b));
    lastBlock_ = blocks_.size() - 1;
    return blocks_.back();
}

const CalendarTable::Block& CalendarTable::readBlock(int s) const {
    constexpr int size = blockSize;
    // A block already holding s is reused.
    if (const Block* held = heldBlock(s)) return *held;
    Reader& r = reader();
    const std::string limit = " LIMIT " + std::to_string(size);
    Block b;
    // A neighbour's key leads the read there through the index; elsewhere
    // the read counts its way from the first record.
    auto ending = std::find_if(blocks_.begin(), blocks_.end(), [s](const Block& x) { return x.end() == s; });
    auto starting =
        std::find_if(blocks_.begin(), blocks_.end(), [s](const Block& x) { return x.first == s + 1; });
    // A block that ends just before s lets the read continue after its last key through the index.
    if (ending != blocks_.end() && !ending->records.empty()) {
        sqlite3_stmt* st =
            r.prepared(r.after, r.select + "WHERE " + r.key + " > ? ORDER BY " + r.key + limit);
        r.bind(st, ending->records.back().key());
        b.first = s;
        readInto(st, b);
    } else if (starting != blocks_.end() && !starting->records.empty()) {
        sqlite3_stmt* st =
            r.prepared(r.before, r.select + "WHERE " + r.key + " < ? ORDER BY " + r.key + " DESC" + limit);
        r.bind(st, starting->records.front().key());
        readInto(st, b);
        std::reverse(b.ids.begin(), b.ids.end());
        std::reverse(b.records.begin(), b.records.end());
        b.first = s + 1 - static_cast<int>(b.records.size());
    } else {
        // With no neighbour, the block is centred on s. Example: s = 1000 gives OFFSET 872 and
        // rows 872 to 1127; s = 100 gives 0.
        b.first = std::max(0, s - size / 2);
        sqlite3_stmt* st = r.prepared(r.from, r.select + "ORDER BY " + r.key + limit + " OFFSET ?");
        if (sqlite3_bind_int(st, 1, b.first) != SQLITE_OK) r.fail();
        readInto(st, b);
    }
    return keepBlock(std::move(b));
}

const CalendarRecord& CalendarTable::stored(int s, qint64* id) const {
    static const CalendarRecord empty;
    const Block& b = readBlock(s);
    // Returns a shared empty record with id 0 when the block falls short of s.
    if (s < b.first || s >= b.end()) { // the file holds fewer records than it did
        if (id) *id = 0;
        return empty;
    }
    const auto i = static_cast<std::size_t>(s - b.first);
    if (id) *id = b.ids[i];
    return b.records[i];
}

int CalendarTable::fieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < info().fields.size(); ++i)
        if (info().fields[i] == name) return static_cast<int>(i);
    // Returns -1 for a name that is not a field.
    return -1;
}

const CalendarRecord& CalendarTable::current() const {
    static const CalendarRecord empty;
    // With no current record (row -1), a shared empty record is returned.
    return row_ >= 0 ? *rec_ : empty;
}

const CalendarRecord& CalendarTable::record(int row) const {
    checkRange(row, 0, recordCount() - 1, Field::record);
    // The current row gives rec_, which may be an edit or insert copy; other rows go through
    // storedRow to the blocks.
    return row == row_ ? *rec_ : stored(storedRow(row));
}

QString CalendarTable::fieldText(std::string_view name) const {
    int i = fieldIndex(name);
    // Empty for an unknown field or when there is no current record.
    if (i < 0 || row_ < 0) return {};
    return QString::fromStdString(rec_->f[static_cast<std::size_t>(i)]);
}

void CalendarTable::requireOpen() const {
    if (!isOpen()) throw Error("暦のテーブルが開いていません");
}

void CalendarTable::readRow(int row) {
    // readRow sends no notice; setRow below tells the views only when the row actually changes.
    row_ = row;
    if (row >= 0) {
        // rec_ points into a block; keepBlock and forget copy it to cur_ before that block goes.
        rec_ = &stored(row, &curId_);
    } else {
        cur_ = {};
        rec_ = &cur_;
        curId_ = 0;
    }
}

void CalendarTable::setRow(int row) {
    const bool moved = row != row_;
    readRow(row);
    if (moved) notifyCurrent();
}

void CalendarTable::checkBrowseMode() {
    // Leaving a record in progress: a modified one is posted (which can throw); an untouched edit
    // returns to Browse, and an untouched insert is dropped.
    if (state_ == State::Edit) {
        if (modified_)
            post();
        else
            setState(State::Browse);
    } else if (state_ == State::Insert) {
        if (modified_)
            post();
        else
            cancel();
    }
}

void CalendarTable::first() {
    moveToEnd(false);
}

void CalendarTable::last() {
    moveToEnd(true);
}

void CalendarTable::moveToEnd(bool toLast) {
    requireOpen();
    checkBrowseMode();
    // An empty table sets both bof and eof and leaves the row as it is.
    if (stored_ == 0) {
        bof_ = eof_ = true;
        return;
    }
    bof_ = eof_ = false;
    setRow(toLast ? recordCount() - 1 : 0);
}

void CalendarTable::next() {
    requireOpen();
    checkBrowseMode();
    // At the last record, eof is set and the cursor stays.
    if (row_ + 1 >= recordCount()) {
        eof_ = true;
        return;
    }
    bof_ = eof_ = false;
    setRow(row_ + 1);
}

void CalendarTable::prior() {
    requireOpen();
    checkBrowseMode();
    // At the first record, or with none, bof is set and the cursor stays.
    if (row_ <= 0) {
        bof_ = true;
        return;
    }
    bof_ = eof_ = false;
    setRow(row_ - 1);
}

bool CalendarTable::findKey(const std::string& key) {
    // A closed table reports not found instead of throwing.
    if (!isOpen()) return false;
    checkBrowseMode();
    // Already on the key: no read is needed.
    if (row_ >= 0 && rec_->key() == key) {
        bof_ = eof_ = false;
        return true;
    }
    // The key index finds the record; the keys before it give its row.
    const std::optional<qint64> id = idOfKey(key);
    if (!id) return false;
    // The row is counted through the index, and readFrom then fills a small block at that row.
    const int row = keysBefore(key);
    readFrom(row, key); // the records from the key on, through the index
    bof_ = eof_ = false;
    setRow(row);
    if (curId_ != *id || rec_->key() != key) { // the blocks were read before another program's change
        forget();
        countRecords();
        // The count and the row are read again from the file.
        setRow(keysBefore(key));
    }
    return true;
}

std::optional<CalendarRecord> CalendarTable::lookup(const std::string& key) const {
    // Does not move the cursor; returns nullopt when closed or when the key is absent.
    if (!isOpen() || !idOfKey(key)) return std::nullopt;
    const CalendarRecord& r = record(keysBefore(key));
    if (r.key() != key) return std::nullopt; // an insert not yet posted stands before it
    return r;
}

void CalendarTable::moveTo(int row) {
    requireOpen();
    checkRange(row, 0, recordCount() - 1, Field::record);
    if (row == row_) return;
    // Posting or dropping the record in progress can shift rows: follow the
    // target record, not its index.
    const State was = state_;
    // The target's key is taken before checkBrowseMode, because posting or dropping can shift the
    // rows.
    const bool wrote = modified_;
    const std::string target = record(row).key();
    checkBrowseMode();
    // Example: an untouched insert shown at row 3 with target 5: dropping it moves the target to
    // 4. A posted record is located again by its key instead.
    if (was == State::Insert && !wrote)
        row = row > row_ ? row - 1 : row; // the dropped insert stood at row_
    else if (was != State::Browse && wrote)
        row = keysBefore(target);
    bof_ = eof_ = false;
    // Clamped, since a drop can leave fewer rows.
    setRow(std::min(row, recordCount() - 1));
}

void CalendarTable::insert() {
    requireOpen();
    checkBrowseMode();
    // An empty table shows the new record at row 0.
    row_ = std::max(row_, 0);
    cur_ = {};
    rec_ = &cur_;
    curId_ = 0;
    // The new record lives only in cur_ until post; stored_ is unchanged until then.
    pending_ = true;
    modified_ = false;
    setState(State::Insert);
    notifyRecords();
    notifyCurrent();
}

void CalendarTable::edit() {
    requireOpen();
    if (state_ != State::Browse) return;
    // With no record to edit, editing becomes an insert.
    if (row_ < 0) {
        insert();
        return;
    }
    // cur_ becomes an editable copy, and backup_ keeps the original for cancel.
    keepCurrent();
    backup_ = cur_;
    modified_ = false;
    setState(State::Edit);
}

void CalendarTable::setField(int field, const std::string& text) {
    checkRange(field, 0, fieldCount() - 1, Field::recordField);
    // Setting a field starts an edit by itself; on a closed table, edit's requireOpen throws.
    if (state_ == State::Browse || state_ == State::Inactive) edit();
    cur_.f[static_cast<std::size_t>(field)] = text;
    modified_ = true;
    // While notices are held, a row change is folded into the pending records notice.
    if (held_)
        pendingRecords_ = true;
    else
        emit rowChanged(row_);
}

std::string CalendarTable::validateKey(const CalendarRecord& r) const {
    const std::string& key = r.key();
    const std::string field(info().fields[0]);
    // Only form faults stop a key here; other fault kinds are left to recordFault in post.
    if (auto fault = keyFault(kind_, key); fault && fault->kind == RecordFault::Kind::Form)
        return visibleText(fault->text);
    // A rowid other than the current one means a duplicate; an insert's curId_ is 0, so any
    // existing key is a duplicate.
    if (auto id = idOfKey(key); id && *id != curId_)
        return field + quoteValue(key) + "のレコードはすでにあります";
    return {};
}

void CalendarTable::post() {
    requireOpen();
    if (state_ == State::Browse) return;
    // Nothing typed: an insert is dropped and an edit just ends.
    if (!modified_) {
        if (state_ == State::Insert)
            cancel();
        else
            setState(State::Browse);
        return;
    }
    const CalendarRecord& r = cur_;
    if (std::string problem = validateKey(r); !problem.empty()) throw Error(problem);
    // Nothing is stored that its board cannot be computed from; the typed
    // values stay for correction.
    if (!check_) throw Error("暦の記録を確かめる手段がないため登録できません。");
    // On any refusal the state and the typed values stay, so the user can correct them.
    if (auto fault = recordFault(kind_, r, check_)) throw Error(fault->text);

    QStringList cols, marks;
    for (std::string_view f : info().fields) {
        cols << q(f);
        marks << QStringLiteral("?");
    }
    QSqlQuery query(db_);
    if (state_ == State::Insert) {
        query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(q(info().tableName), cols.join(','), marks.join(',')));
    } else {
        QStringList sets;
        for (const QString& c : cols) sets << c + QStringLiteral(" = ?");
        query.prepare(
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(q(info().tableName), sets.join(',')));
    }
    for (int i = 0; i < fieldCount(); ++i)
        query.addBindValue(QString::fromStdString(r.f[static_cast<std::size_t>(i)]));
    // The rowid is bound last, after the fields, for the WHERE clause.
    if (state_ == State::Edit) query.addBindValue(curId_);

    if (!db_.transaction())
        throw Error("書き込みを始められません: " + sqlError(db_.lastError()).toStdString());
    // A failed write is rolled back, and the record stays in Edit or Insert.
    if (!query.exec() || !db_.commit()) {
        const QString why = sqlError(query.lastError().isValid() ? query.lastError() : db_.lastError());
        db_.rollback();
        throw Error("レコードを書き込めません: " + why.toStdString());
    }
    if (state_ == State::Insert) {
        // The insert takes its new rowid and is counted.
        curId_ = query.lastInsertId().toLongLong();
        ++stored_;
        pending_ = false;
    }
    // Rows may have shifted, so the blocks are dropped; the posted record stays in cur_.
    forget();

    // The records stay in key order; the cursor follows the posted record.
    const int to = keysBefore(r.key());
    // The cursor follows the posted record to its place in key order.
    if (to != row_) {
        row_ = to;
        notifyCurrent();
    }
    modified_ = false;
    setState(State::Browse);
    notifyRecords();
}

void CalendarTable::cancel() {
    if (state_ == State::Edit) {
        // An edit returns to the record as it was before edit().
        cur_ = backup_;
        modified_ = false;
        setState(State::Browse);
        notifyRecords();
    } else if (state_ == State::Insert) {
        pending_ = false;
        // The cursor falls back to the nearest stored row, or -1 when the table is empty.
        readRow(std::min(row_, stored_ - 1));
        modified_ = false;
        setState(State::Browse);
        notifyRecords();
        notifyCurrent();
    }
}

void CalendarTable::remove() {
    requireOpen();
    // An insert that is not yet stored is just dropped; an edit in progress is cancelled before
    // the deletion.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit) cancel();
    if (row_ < 0) return;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(q(info().tableName)));
    query.addBindValue(curId_);
    if (!query.exec()) throw Error("レコードを削除できません: " + sqlError(query.lastError()).toStdString());
    --stored_;
    forget();
    // Example: ten records with row 9 deleted leaves nine, and the cursor moves to row 8.
    readRow(std::min(row_, stored_ - 1));
    notifyRecords();
    notifyCurrent();
}

void CalendarTable::refresh() {
    requireOpen();
    // Re-reads the count and tries to keep the cursor on the same key; when that key is gone, the
    // clamped row stays and the views are told.
    checkBrowseMode();
    const std::string key = current().key();
    forget();
    countRecords();
    readRow(stored_ == 0 ? -1 : std::min(std::max(row_, 0), stored_ - 1));
    notifyRecords();
    if (!findKey(key)) notifyCurrent();
}

void CalendarTable::setState(State s) {
    // stateChanged is emitted only on a real change.
    if (s == state_) return;
    state_ = s;
    emit stateChanged(s);
}

void CalendarTable::notifyCurrent() {
    if (held_)
        pendingCurrent_ = true;
    else
        emit currentChanged(row_);
}

void CalendarTable::notifyRecords() {
    if (held_)
        pendingRecords_ = true;
    else
        emit recordsChanged();
}

void CalendarTable::holdNotifications() {
    // Holds nest: each hold needs its own release.
    ++held_;
}

void CalendarTable::releaseNotifications() {
    // Extra releases are ignored. Only the last release emits, each held notice at most once,
    // records before current.
    if (held_ == 0 || --held_ > 0) return;
    if (std::exchange(pendingRecords_, false)) emit recordsChanged();
    if (std::exchange(pendingCurrent_, false)) emit currentChanged(row_);
}

} // namespace hoshi
