/*
 * Decides which outer palaces count as good directions for a purpose and steps a board period by
 * period until one has any. A palace qualifies when its heaven and earth stems give the "○" mark
 * and its pattern code passes the purpose's set. The set is kept both as vectors in SearchRule and
 * as 64-bit masks built once in the constructor, and the "女" flag is read at each check. For kinds
 * with hour slots, a period's slots are tried in order, and the board keeps each slot's reads so
 * later scans can reuse them. scan always closes the board with end, passing true when an
 * exception passes through.
 */
#include "purposesearch.h"

#include "calendartext.h"

#include <algorithm>

namespace hoshi {

bool SearchRule::accepts(int patternCode) const {
    // An empty set accepts every code. The "女" set is used only when it is non-empty and the flag
    // callback exists and returns true.
    if (set.empty()) return true;
    const auto chosen = !femaleSet.empty() && female && female() ? femaleSet : set;
    return std::find(chosen.begin(), chosen.end(), static_cast<Kitikaku>(patternCode)) != chosen.end();
}

SearchRule ruleOf(const PurposeSearchDef& entry, std::function<bool()> female) {
    return {entry.set, entry.femaleSet, std::move(female)};
}

PurposeSearch::PurposeSearch(BoardKind kind, SearchRule rule, const TKanMo1& kanmo)
    : kind_(kind), rule_(std::move(rule)), kanmo_(kanmo) {
    // Every Kitikaku value must fit one bit of the 64-bit masks.
    static_assert(static_cast<int>(Kitikaku::count_) < 64);
    for (Kitikaku k : rule_.set) set_ |= std::uint64_t{1} << static_cast<int>(k);
    for (Kitikaku k : rule_.femaleSet) femaleSet_ |= std::uint64_t{1} << static_cast<int>(k);
}

bool PurposeSearch::accepts(int code) const {
    if (rule_.set.empty()) return true;
    // Codes outside 0–63 have no bit and are refused, unless the set is empty.
    if (code < 0 || code >= 64) return false;
    // The "女" set is chosen as SearchRule::accepts chooses it, reading the flag at each palace.
    const bool female = !rule_.femaleSet.empty() && rule_.female && rule_.female();
    return ((female ? femaleSet_ : set_) >> code) & 1;
}

// Results keep the order of outerPalaces. The stems are resolved through kanmo_.lookupStem, unlike
// reads, which uses stemOf.
std::vector<PalaceNo> PurposeSearch::qualifying(const BoardFields& b) const {
    std::vector<PalaceNo> out;
    for (PalaceNo p : outerPalaces) {
        const StemNo h = kanmo_.lookupStem(b.ten[p]);
        const StemNo e = kanmo_.lookupStem(b.ti[p]);
        if (TKanMo1::mark(h, e) != "○") continue;
        if (rule_.accepts(b.kitikaku[p])) out.push_back(p);
    }
    return out;
}

// Bit p of `good` stands for the "○" mark already judged in reads, so only the pattern rule is
// checked here, against the masks.
std::vector<PalaceNo> PurposeSearch::qualifying(const RuleReads& r) const {
    std::vector<PalaceNo> out;
    for (PalaceNo p : outerPalaces)
        if ((r.good >> p & 1) && accepts(r.kitikaku[static_cast<std::size_t>(p)])) out.push_back(p);
    return out;
}

std::optional<RuleReads> PurposeSearch::reads(const BoardFields& b) const {
    RuleReads r;
    for (PalaceNo p : outerPalaces) {
        const auto i = static_cast<std::size_t>(p);
        // The names as the lookup reads them, without its report.
        const StemNo h = stemOf(b.ten[i]);
        const StemNo e = stemOf(b.ti[i]);
        // An empty name gives stem 0 and is accepted. A non-empty name that resolves to 0 makes
        // the whole read fail, so scan judges that slot through the lookup instead and keeps
        // nothing.
        if ((h == 0 && !b.ten[i].empty()) || (e == 0 && !b.ti[i].empty())) return std::nullopt;
        if (TKanMo1::mark(h, e) == "○") r.good = static_cast<std::uint16_t>(r.good | 1u << p);
        r.kitikaku[i] = static_cast<std::int16_t>(b.kitikaku[i]);
    }
    return r;
}

std::string PurposeSearch::directionsText(const std::vector<PalaceNo>& palaces) {
    std::string text;
    // The palace labels are joined in the given order with no separator added.
    for (PalaceNo p : palaces) text += houiLabel[static_cast<std::size_t>(p)];
    return text;
}

std::string runOffText(bool forward) {
    return std::string("暦の") + (forward ? "終わり" : "初め") + "までに、これ以上の時期はありません。";
}

std::string PurposeSearch::periodText(BoardKind kind, const SearchBoard::Period& p) {
    const PeriodParts n = periodParts(kind, p.year, p.month, p.day, p.slot);
    return periodLabel(n.year, n.month, n.day, n.slot);
}

ScanEnd PurposeSearch::start(SearchBoard& b, const std::string& todayText, SearchLabels& labels) const {
    // Only the first keyLength() characters of today's text are used as the key. Because scan
    // steps before it judges, the first period judged is the one after the key's.
    b.findKey(todayText.substr(0, static_cast<std::size_t>(boardKind(kind_).keyLength())));
    b.computeShown();
    return scan(b, true, labels, 0);
}

ScanEnd PurposeSearch::next(SearchBoard& b, SearchLabels& labels, PalaceNo toward) const {
    // A `toward` of 0 means any direction counts.
    return scan(b, true, labels, toward);
}

ScanEnd PurposeSearch::previous(SearchBoard& b, SearchLabels& labels, PalaceNo toward) const {
    return scan(b, false, labels, toward);
}

ScanEnd PurposeSearch::scan(SearchBoard& b, bool forward, SearchLabels& labels, PalaceNo toward) const {
    // A non-zero `toward` must name an outer palace.
    if (toward != 0) requireOuterPalace(toward, Field::palace);
    auto flag = [&] { return forward ? b.eof() : b.bof(); };
    // A period counts when it has a qualifying direction (and, restricted,
    // `toward` among them); the hour search judges a day by its first
    // period with any qualifying direction, as the unrestricted search does.
    auto counts = [toward](const std::vector<PalaceNo>& found) {
        return toward == 0 ? !found.empty() : std::find(found.begin(), found.end(), toward) != found.end();
    };
    std::vector<PalaceNo> found;
    b.begin();
    try {
        while (!counts(found)) {
            found.clear();
            // The position is already at the flag before stepping, so the loop stops with `found`
            // empty. The labels are still written for the current period, and the result is
            // flagSet.
            if (flag()) break;
            forward ? b.next() : b.prior();
            // Stepping onto the flag returns ran_off without touching the labels.
            if (flag()) {
                b.end(false);
                return ScanEnd::ran_off;
            }
            if (!hasSlot(kind_)) {
                b.calculate(0);
                found = qualifying(b.board());
                continue;
            }
            // Slot numbers are positions plus one. The loop stops at the first slot with any
            // qualifying direction.
            for (int pos = firstHourPosition; pos <= lastHourPosition && found.empty(); ++pos) {
                const int slot = pos + 1;
                // A slot the board already kept reads for is judged from them without
                // recalculating.
                if (const RuleReads* known = b.known(slot)) {
                    found = qualifying(*known);
                    continue;
                }
                b.calculate(slot);
                const std::optional<RuleReads> r = reads(b.board());
                if (!r) {
                    found = qualifying(b.board());
                    continue;
                }
                // Only reads whose names all resolved are kept for reuse.
                b.keep(*r);
                found = qualifying(*r);
            }
        }
    } catch (...) {
        // The board is closed with true before the exception is passed on.
        b.end(true);
        throw;
    }
    b.end(false);
    labels.period = periodText(kind_, b.period());
    labels.directions = directionsText(found);
    // `found` can be empty here only after the break at the flag.
    return found.empty() ? ScanEnd::flagSet : ScanEnd::found;
}

} // namespace hoshi
