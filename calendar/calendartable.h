#pragma once
// One calendar table: its SQLite file, read on demand in key order, and the
// one cursor that every screen, grid and search bound to the table shares.
// A key is found through the table's key index; moves and the grid's rows
// read blocks of neighbouring records, which a scan reads forward from the
// last key read. Only the blocks in use stay in memory.
//
// Cursor semantics: first/prior/next/last; the end and beginning flags are
// set by a move that finds no record and cleared by any move that succeeds;
// exact-key positioning stays put silently on a miss. Edits (edit, insert,
// field changes) stay in memory until post, which writes them through in one
// transaction; a post that fails leaves the typed values in place for
// correction. Moving away from a modified record posts it first, as a
// data-bound grid does; an untouched inserted record is dropped instead.

#include <optional>

#include "calendarlock.h"
#include "decoders.h"
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "record.h"
#include "recordcursor.h"
#include "schema.h"

struct sqlite3_stmt;

namespace hoshi {

class CalendarTable : public QObject, public RecordCursor {
    Q_OBJECT
public:
    explicit CalendarTable(schema::TableKind kind, QObject* parent = nullptr);
    ~CalendarTable() override;

    // Opens folder/<file name>: adds the primary index on the key field when
    // it is missing, counts the records and reads the first ones.
    // Throws Error with a readable text when the file is missing or not a
    // calendar table; the table then stays closed.
    void open(const QString& folder);
    void close();
    bool isOpen() const { return db_.isValid() && db_.isOpen(); }

    const schema::TableInfo& info() const { return schema::info(kind_); }
    int fieldCount() const { return static_cast<int>(info().fields.size()); }
    // Position of a field by name, -1 when the table has no such field.
    int fieldIndex(std::string_view name) const;

    // The records, with an inserted one not yet posted.
    int recordCount() const { return stored_ + (pending_ ? 1 : 0); }
    // The current row, -1 when the table is empty or closed.
    int recNo() const { return row_; }
    // The current record (with any edit in progress); an empty record when there is none.
    const CalendarRecord& current() const;
    // The record of a row; valid until the next call that reads the table.
    const CalendarRecord& record(int row) const;
    // Display text of a field of the current record ("" when there is none).
    QString fieldText(std::string_view name) const;

    // Exact-key positioning: true and the cursor on that record, or false
    // and the cursor where it was.
    bool findKey(const std::string& key);
    // The stored record of a key, the cursor left where it is; nullopt
    // when there is none.
    std::optional<CalendarRecord> lookup(const std::string& key) const;
    // Moves to a row (a grid click); posts a pending edit first.
    void moveTo(int row);

    // Changes one field of the current record, entering edit state first.
    void setField(int field, const std::string& text);
    bool modified() const { return modified_; }

    // RecordCursor.
    void first() override;
    void prior() override;
    void next() override;
    void last() override;
    void insert() override;
    void remove() override;
    void edit() override;
    void post() override;
    // The check that a record's boards can be computed, which a post runs
    // before it writes (the store's creator hands it in; without it nothing
    // is posted).
    void setBoardCheck(BoardCheck check) { check_ = std::move(check); }
    void cancel() override;
    void refresh() override;
    bool eof() const override { return eof_; }
    bool bof() const override { return bof_; }
    State state() const override { return state_; }

    // A long operation (a search, a maintenance run) holds the change
    // notifications back and releases one of each kind at its end.
    void holdNotifications();
    void releaseNotifications();

signals:
    void currentChanged(int row); // the cursor moved
    void rowChanged(int row);     // a field of one record changed (an edit in progress)
    void recordsChanged();        // records were added, removed, changed or re-read
    void stateChanged(RecordCursor::State state);

private:
    BoardCheck check_;
    // Neighbouring records in key order, from stored row `first` on.
    struct Block {
        int first = 0;
        std::vector<qint64> ids;
        std::vector<CalendarRecord> records;
        quint64 used = 0;
        int end() const { return first + static_cast<int>(records.size()); }
    };

    void countRecords();
    void forget() const;      // drops the blocks read
    void keepCurrent() const; // the current record into cur_
    // The stored record at stored row `s` (no unposted insert counted) and
    // its rowid; an empty record when the file holds fewer records than counted.
    const CalendarRecord& stored(int s, qint64* id = nullptr) const;
    const Block& readBlock(int s) const;
    const Block* heldBlock(int s) const;
    void readFrom(int s, const std::string& key) const; // a block from stored row s, whose key is `key`
    const Block& keepBlock(Block&& b) const;
    struct Reader;
    Reader& reader() const;
    void readInto(sqlite3_stmt* st, Block& b) const;
    // Stored rows whose key sorts before `key` (of the stored_ counted).
    int keysBefore(const std::string& key) const;
    std::optional<qint64> idOfKey(const std::string& key) const;
    int storedRow(int row) const { return pending_ && row > row_ ? row - 1 : row; }

    void checkBrowseMode(); // posts or drops a pending edit before a move
    void moveToEnd(bool toLast);
    void setRow(int row);  // to a stored record, in browse state; notifies a move
    void readRow(int row); // the same without notifying
    void notifyCurrent();
    void notifyRecords();
    void setState(State s);
    std::string validateKey(const CalendarRecord& r) const;
    void requireOpen() const;

    schema::TableKind kind_;
    QString connection_;
    QSqlDatabase db_;
    std::optional<CalendarLock> lock_; // held while open: no tool replaces the table meanwhile
    int stored_ = 0;                   // records in the file
    int row_ = -1;
    // The current record: in a block while it is browsed, in cur_ while it
    // is edited or inserted (or when its block is dropped).
    mutable const CalendarRecord* rec_ = &cur_;
    mutable CalendarRecord cur_;
    qint64 curId_ = 0;     // its rowid; 0 for an unposted insert
    bool pending_ = false; // an inserted record not yet in the file stands at row_
    bool eof_ = false;
    bool bof_ = false;
    State state_ = State::Inactive;
    bool modified_ = false;
    CalendarRecord backup_; // the record before the edit, for cancel
    int held_ = 0;
    bool pendingCurrent_ = false;
    bool pendingRecords_ = false;

    mutable std::vector<Block> blocks_;
    mutable std::size_t lastBlock_ = 0;
    mutable quint64 uses_ = 0;
    mutable std::unique_ptr<Reader> reader_; // the prepared reads
};

// Holds a table's change notifications for the life of a scope.
class NotificationHold {
public:
    explicit NotificationHold(CalendarTable& t) : t_(t) { t_.holdNotifications(); }
    ~NotificationHold() { t_.releaseNotifications(); }
    NotificationHold(const NotificationHold&) = delete;
    NotificationHold& operator=(const NotificationHold&) = delete;

private:
    CalendarTable& t_;
};

} // namespace hoshi
