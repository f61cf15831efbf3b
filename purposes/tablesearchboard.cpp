/*
 * Implements the search board over a calendar table and a board run, and for the hour kind adds a
 * cache of rule reads keyed by the day record's 干支, 節気 and 3元 texts plus the slot. begin resets
 * the per-scan state and holds the table's notifications. Per board, calculate or known is then
 * called, and keep stores the reads of a board just calculated. end brings the calculator to the
 * board the scan stopped on, or after a failure to the state a calculation of every board would
 * leave, then calls finish and releases the hold.
 */
#include "tablesearchboard.h"

#include "text.h"

namespace hoshi {

TableSearchBoard::TableSearchBoard(CalendarTable& table, BoardRun& run, int startSlot)
    : table_(table), run_(run), startSlot_(startSlot) {}

// Decodes at the start slot and calculates with the default Judge::all, so the shared pattern
// detector describes the starting board.
void TableSearchBoard::computeShown() {
    run_.decode(table_.current(), startSlot_);
    run_.calculate();
}

void TableSearchBoard::startAt(const std::string& date) {
    const schema::TableInfo& info = table_.info();
    // The date is cut to the length of the table's key form: a four-character form would keep
    // "2025" of "2025/04/07".
    const std::string key = date.substr(0, info.keyForm.size());
    if (!table_.findKey(key))
        throw Error(std::string(info.fileName) + " に" + quoteValue(key) + "のレコードがありません。");
    try {
        computeShown();
    } catch (const Error& e) {
        throw atCurrentKey(e);
    }
}

Error TableSearchBoard::atCurrentKey(const Error& e) const {
    return Error(quoteValue(table_.current().key()) + "：" + e.what());
}

// calculated_ tells end that the scan touched a board and so must recalculate the one it stops on.
void TableSearchBoard::calculate(int slot) {
    calculated_ = true;
    lastSlot_ = slot;
    // The seven periods of a day share the decoded record: only the slot changes.
    if (hasSlot(run_.kind()) && decodedRow_ == table_.recNo()) {
        run_.setSlot(slot);
    } else if (hasSlot(run_.kind())) {
        decodeDay(slot);
    } else {
        run_.decode(table_.current(), slot);
    }
    run_.calculate(Judge::auspiciousOnly);
    stale_ = false;
    // Set only after calculate returns, so a throwing board never becomes the last good place.
    lastGood_ = Place{table_.recNo(), slot};
}

// Checks shape and ranges only: "2025/02/31" passes because a day is only checked against 31,
// while "2025/13/01" fails. A non-digit makes digits return -1, which the month and day range
// checks also reject.
bool TableSearchBoard::decodesAsIs(std::string_view key) {
    auto digits = [&](std::size_t from, std::size_t n) {
        int v = 0;
        for (std::size_t i = from; i < from + n; ++i) {
            if (key[i] < '0' || key[i] > '9') return -1;
            v = v * 10 + (key[i] - '0');
        }
        return v;
    };
    if (key.size() != 10 || key[4] != '/' || key[7] != '/' || digits(0, 4) < 0) return false;
    const int month = digits(5, 2), day = digits(8, 2);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool TableSearchBoard::lookUpInputs() {
    const CalendarRecord& r = table_.current();
    inputText_.clear();
    // Each of the three texts is followed by a newline, so one joined string identifies the
    // inputs.
    for (schema::Field f : {schema::Kansi, schema::Sekki, schema::Sangen}) (inputText_ += r[f]) += '\n';
    auto it = inputIds_.find(inputText_);
    if (it == inputIds_.end()) return false;
    inputs_ = it->second;
    return true;
}

void TableSearchBoard::decodeDay(int slot) {
    // Cleared before decoding, so a decode that throws does not leave this row marked as decoded.
    decodedRow_ = -1;
    run_.decode(table_.current(), slot);
    decodedRow_ = checkedRow_ = table_.recNo();
    if (lookUpInputs()) return;
    // New inputs are numbered by arrival, and each gets 12 slots in reads_ and kept_. The new
    // kept_ entries start at 0.
    inputs_ = static_cast<int>(inputIds_.size());
    inputIds_.emplace(inputText_, inputs_);
    reads_.resize(inputIds_.size() * 12);
    kept_.resize(inputIds_.size() * 12);
}

const RuleReads* TableSearchBoard::known(int slot) {
    // The other kinds never answer from the cache, so every board of theirs is calculated.
    if (!hasSlot(run_.kind())) return nullptr;
    calculated_ = true;
    lastSlot_ = slot;
    if (checkedRow_ != table_.recNo()) {
        // Texts that decoded before, under a key the decoder reads as it
        // stands, decode again: the decode waits for a board to calculate.
        checkRange(slot, 1, 12, Field::hourSlot);
        if (decodesAsIs(table_.current().key()) && lookUpInputs())
            checkedRow_ = table_.recNo();
        else
            decodeDay(slot);
    }
    // For example, inputs 2 and slot 5 give index 2 × 12 + 4 = 28.
    const auto i = static_cast<std::size_t>(inputs_ * 12 + slot - 1);
    if (!kept_[i]) return nullptr;
    // The calculator still holds an earlier board, so end must decode and calculate this one if
    // the scan stops here.
    stale_ = true;
    lastGood_ = Place{table_.recNo(), slot};
    return &reads_[i];
}

void TableSearchBoard::keep(const RuleReads& reads) {
    // Stores only reads that a real calculation of the current row produced; reads taken from the
    // cache are not stored again.
    if (!hasSlot(run_.kind()) || decodedRow_ != table_.recNo() || stale_) return;
    const auto i = static_cast<std::size_t>(inputs_ * 12 + lastSlot_ - 1);
    reads_[i] = reads;
    kept_[i] = 1;
}

void TableSearchBoard::begin() {
    lastGood_.reset();
    calculated_ = false;
    decodedRow_ = checkedRow_ = -1;
    stale_ = false;
    hold_.emplace(table_);
}

void TableSearchBoard::end(bool failed) {
    // The scan calculated with auspiciousOnly, so the stopping board is calculated again with
    // Judge::all for the detector. If it was judged from the cache, it is decoded first, or only
    // re-slotted when its row is still decoded.
    if (calculated_ && !failed) {
        // The last board was judged by its kept reads: decoded now if it was not.
        if (stale_ && decodedRow_ == table_.recNo()) {
            run_.setSlot(lastSlot_);
        } else if (stale_) {
            run_.decode(table_.current(), lastSlot_);
            decodedRow_ = table_.recNo();
        }
        run_.calculate(Judge::all);
    } else if (calculated_ && stale_) {
        // The calculator as calculating every board leaves it: the last
        // board calculated without error, then the failing one again.
        if (lastGood_) {
            // Replays the last good board, then the failing one. The second error is swallowed
            // because the engine throws its own.
            run_.decode(table_.record(lastGood_->row), lastGood_->slot);
            run_.calculate(Judge::auspiciousOnly);
        }
        try {
            run_.decode(table_.current(), lastSlot_);
            run_.calculate(Judge::auspiciousOnly);
        } catch (const std::exception&) {
        }
    }
    stale_ = false;
    // finish runs before the hold is released, so the views follow the cursor after the screen has
    // drawn.
    finish(failed);
    hold_.reset();
}

} // namespace hoshi
