#pragma once
// A SearchBoard over a calendar table and the board run of the search's
// kind, with no screen: the command-line search uses it as it is, the
// purpose screens add what the board screen shows when an operation ends.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "boardrun.h"
#include "calendartable.h"
#include "errors.h"
#include "purposesearch.h"

namespace hoshi {

class TableSearchBoard : public SearchBoard {
public:
    // `startSlot`: the hour board's slot for the start's compute.
    TableSearchBoard(CalendarTable& table, BoardRun& run, int startSlot = 6);

    bool findKey(const std::string& key) override { return table_.findKey(key); }
    void next() override { table_.next(); }
    void prior() override { table_.prior(); }
    bool eof() const override { return table_.eof(); }
    bool bof() const override { return table_.bof(); }
    void computeShown() override;
    void calculate(int slot) override;
    // The hour board's inputs are the slot and the day record's 干支, 節気
    // and 3元 (its date only names the period): boards with equal inputs
    // share their reads, kept for the life of this board.
    const RuleReads* known(int slot) override;
    void keep(const RuleReads& reads) override;
    // True for a key the hour decoder's date steps read without error
    // ("YYYY/MM/DD", month 01..12, day 01..31): a record with such a key and
    // texts that decoded before needs no decode to be judged.
    static bool decodesAsIs(std::string_view key);
    const BoardFields& board() const override { return run_.fields(); }
    Period period() const override { return run_.period(); }
    // Views of the table follow the cursor once, when the scan ends. The
    // boards of a scan are calculated without the inauspicious patterns;
    // the one it stops on is calculated again in full, so the shared
    // detector describes it.
    void begin() override;
    void end(bool failed) override;

    CalendarTable& table() { return table_; }
    BoardRun& run() { return run_; }

    // A search's start from a date ("YYYY/MM/DD", cut to the table's key):
    // the cursor on its record and that board computed. Throws Error naming
    // the table and key when the record is missing, or atCurrentKey's error.
    void startAt(const std::string& date);
    // An error of the scan, prefixed with the key of the record it met.
    Error atCurrentKey(const Error& e) const;

protected:
    // What a screen shows when the scan ends, before its views follow the
    // cursor; nothing here.
    virtual void finish(bool failed) { (void)failed; }

    // Where the scan calculated without error last (row and slot), and the
    // slot it tried last; set between begin and end.
    struct Place {
        int row = -1, slot = 0;
    };
    std::optional<Place> lastGood_;
    int lastSlot_ = 0;
    bool calculated_ = false;

private:
    CalendarTable& table_;
    BoardRun& run_;
    int startSlot_;
    int decodedRow_ = -1; // the hour record decoded last in this scan
    std::optional<NotificationHold> hold_;

    void decodeDay(int slot); // the current hour record, once per row
    bool lookUpInputs();      // inputs_ of the current record's texts, when they decoded before
    int checkedRow_ = -1;     // the row whose inputs_ are known
    bool stale_ = false;      // the calculator is behind: boards since were judged by kept reads
    int inputs_ = -1;         // the decoded record's inputs, numbered by inputIds_
    std::unordered_map<std::string, int> inputIds_;
    std::string inputText_;
    std::vector<RuleReads> reads_;   // by inputs × 12 + slot - 1
    std::vector<std::uint8_t> kept_; // reads_ holds that board's reads
};

} // namespace hoshi
