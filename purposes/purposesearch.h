#pragma once
// The purpose search: from a calendar record, the next (or previous) year,
// month, day or two-hour period whose board has a good direction for a
// purpose, and which directions those are.
//
// The engine owns no board arithmetic and no state between operations. It
// drives a SearchBoard: the cursor of the kind's calendar table, the board
// run that decodes and calculates the current record, and what is shown
// when an operation ends. Its result is the two label texts.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "boardkind.h"
#include "boardrun.h"
#include "catalogue.h"
#include "kanmo1.h"

namespace hoshi {

// What a rule reads of a board: which outer palaces have the stem-pair mark
// "○", and the pattern code of each palace.
struct RuleReads {
    std::uint16_t good = 0; // bit p: palace p
    std::array<std::int16_t, 10> kitikaku{};
};

// What a search moves and reads. The cursor has the calendar table's
// semantics: a move that finds no record sets the end (or beginning) flag
// and stays; a move that finds one clears both.
class SearchBoard {
public:
    using Period = BoardPeriod;

    virtual ~SearchBoard() = default;

    virtual bool findKey(const std::string& key) = 0; // exact key; stays put on a miss
    virtual void next() = 0;
    virtual void prior() = 0;
    virtual bool eof() const = 0;
    virtual bool bof() const = 0;

    // The start's compute of the starting record, shown as a compute shows
    // it (the hour board at its current slot). Throws as the compute does.
    virtual void computeShown() = 0;
    // Decodes and calculates the current record, without showing it (the
    // hour board at `slot` 1..12). Throws at the failing step.
    virtual void calculate(int slot) = 0;
    virtual const BoardFields& board() const = 0;
    virtual Period period() const = 0;

    // A board whose inputs equal those of a board calculated before gives
    // the same reads, so it need not be calculated to be judged. known:
    // the reads of the current record's board at `slot` when a board with
    // the same inputs was kept, else nullptr; it decodes the record as
    // calculate does (throwing at the same step), and a board it answers
    // for counts as calculated: end(false) calculates it in full when the
    // scan stops on it. keep: the reads of the board calculate calculated
    // last.
    virtual const RuleReads* known(int slot) {
        (void)slot;
        return nullptr;
    }
    virtual void keep(const RuleReads& reads) { (void)reads; }

    // An operation's scan runs between begin and end. `failed`: it ends on
    // an error (which the engine then throws on). The board to show is the
    // one a compute per record would have left on screen.
    virtual void begin() {}
    virtual void end(bool failed) { (void)failed; }
};

// The acceptance rule of a search: a palace qualifies when its stem-pair
// mark is "○" and, where a set is given, its pattern code is in the set.
struct SearchRule {
    std::span<const Kitikaku> set;       // empty: the mark alone
    std::span<const Kitikaku> femaleSet; // the 縁づくり rule's "女" set
    std::function<bool()> female;        // read at the moment each palace is tested

    bool accepts(int patternCode) const;
};

// The label texts of one search.
struct SearchLabels {
    std::string period;
    std::string directions;
};

// How a scan ended.
enum class ScanEnd {
    found,   // a qualifying record; both labels set
    flagSet, // the flag was already set: the period of the board last computed, no directions
    ran_off, // no record before the end (or beginning): labels unchanged
};

// What a search that runs off the calendar says: 「暦の終わりまでに、これ以上の
// 時期はありません。」 (searching back: 「暦の初めまでに、…」).
std::string runOffText(bool forward);

class PurposeSearch {
public:
    PurposeSearch(BoardKind kind, SearchRule rule, const TKanMo1& kanmo);

    BoardKind kind() const { return kind_; }

    // Start: position on `todayText` ("yyyy/mm/dd", cut to the kind's key
    // length), compute the starting record (not evaluated), scan forward.
    ScanEnd start(SearchBoard& b, const std::string& todayText, SearchLabels& labels) const;
    // 次 and 前: scan on from wherever the cursor stands. With `toward`
    // (an outer palace), only the periods this search finds whose
    // qualifying directions include that one: the unrestricted results
    // filtered to the direction (labels name every qualifying direction).
    ScanEnd next(SearchBoard& b, SearchLabels& labels, PalaceNo toward = 0) const;
    ScanEnd previous(SearchBoard& b, SearchLabels& labels, PalaceNo toward = 0) const;

    // The outer palaces of a board that qualify, in palace order.
    std::vector<PalaceNo> qualifying(const BoardFields& board) const;
    std::vector<PalaceNo> qualifying(const RuleReads& reads) const;
    // What the rule reads of a board; nullopt when a stem name is not
    // known (the lookup reports such a name, so that board is judged by
    // qualifying(board)).
    std::optional<RuleReads> reads(const BoardFields& board) const;

    // "<南> <西> " for palaces 2 and 6.
    static std::string directionsText(const std::vector<PalaceNo>& palaces);
    // "2025年", "2025年4月", "2025年4月7日", "2025年4月7日9時" by kind.
    static std::string periodText(BoardKind kind, const SearchBoard::Period& p);

    // The time-bar positions an hour search tries on each day, in order.
    static constexpr int firstHourPosition = 4, lastHourPosition = 10;

private:
    ScanEnd scan(SearchBoard& b, bool forward, SearchLabels& labels, PalaceNo toward) const;
    // rule_.accepts(code) for the kept reads, the sets as bit masks.
    bool accepts(int code) const;

    BoardKind kind_;
    SearchRule rule_;
    const TKanMo1& kanmo_;
    std::uint64_t set_ = 0, femaleSet_ = 0; // bit c: code c in rule_.set, rule_.femaleSet
};

// The rule of a catalogue search; `female` is read for the 縁づくり rule.
SearchRule ruleOf(const PurposeSearchDef& entry, std::function<bool()> female = {});

} // namespace hoshi
