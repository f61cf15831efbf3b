/*
 * Turns a calendar page's span into its cells and fills them by driving a purpose's finest search
 * over the records of the calendar table. parseCalendarSpan, spanHolding and shiftedSpan produce
 * and move spans, keeping years within 1 to 9999, and cellsOf lays out one cell per day, month or
 * year. goodCalendarOf first marks which cells have a record, using one key lookup and a forward
 * walk. It then scans through SpanBoard, which makes the span's edges read as the table's ends,
 * and records each stop in its cell. The table's cursor is put back on its saved row on every
 * exit.
 */
#include "calendarpage.h"

#include <charconv>

#include "calendartext.h"
#include "text.h"

namespace hoshi {

namespace {

constexpr int firstYear = 1, lastYear = 9999;
constexpr int maxYears = 1000; // a page of more years is refused

// True only when s has exactly `digits` characters and from_chars consumes them all: "2024" with 4
// gives 2024, while "202" or "20x4" fail.
bool readNumber(std::string_view s, std::size_t digits, int& v) {
    if (s.size() != digits) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// Moves the cursor only within the span: a move past its last (or before
// its first) key steps back and reads as the end (or beginning) of the
// table, so a scan stops at the span's edge.
class SpanBoard : public SearchBoard {
public:
    SpanBoard(TableSearchBoard& b, std::string first, std::string last)
        : b_(b), first_(std::move(first)), last_(std::move(last)) {}

    bool findKey(const std::string& key) override { return b_.findKey(key); }
    // A step onto a key after last_ is undone at once, so the underlying cursor rests on the
    // span's last record while eof() reads true until the cursor moves again.
    void next() override {
        b_.next();
        before_ = false;
        past_ = !b_.eof() && key() > last_;
        if (past_) b_.prior();
    }
    // The mirror of next(): a step onto a key before first_ is undone, and bof() reads true.
    void prior() override {
        b_.prior();
        past_ = false;
        before_ = !b_.bof() && key() < first_;
        if (before_) b_.next();
    }
    bool eof() const override { return past_ || b_.eof(); }
    bool bof() const override { return before_ || b_.bof(); }
    void computeShown() override { b_.computeShown(); }
    void calculate(int slot) override { b_.calculate(slot); }
    const BoardFields& board() const override { return b_.board(); }
    Period period() const override { return b_.period(); }
    const RuleReads* known(int slot) override { return b_.known(slot); }
    void keep(const RuleReads& reads) override { b_.keep(reads); }
    void begin() override { b_.begin(); }
    void end(bool failed) override { b_.end(failed); }

    std::string key() const { return b_.table().current().key(); }

private:
    TableSearchBoard& b_;
    std::string first_, last_;
    bool past_ = false, before_ = false;
};

// Builds the cells in date order: each day of a month span, twelve months per year for a month
// search, otherwise one cell per year. A missing month or day is keyed as 1. The walks in
// goodCalendarOf compare these keys with < and assume they ascend in this order.
std::vector<CalendarCell> cellsOf(BoardKind kind, const CalendarSpan& s) {
    const schema::TableKind table = boardKind(kind).table;
    std::vector<CalendarCell> out;
    auto add = [&](int y, int m, int d) {
        out.push_back(
            {y, m, d, schema::makeKey(table, y, m == 0 ? 1 : m, d == 0 ? 1 : d), false, std::nullopt});
    };
    if (s.month != 0) {
        for (int d = 1; d <= daysInMonth(s.firstYear, s.month); ++d) add(s.firstYear, s.month, d);
    } else if (kind == BoardKind::month) {
        for (int y = s.firstYear; y <= s.lastYear; ++y)
            for (int m = 1; m <= 12; ++m) add(y, m, 0);
    } else {
        for (int y = s.firstYear; y <= s.lastYear; ++y) add(y, 0, 0);
    }
    return out;
}

} // namespace

const PurposeSearchDef& calendarSearch(const Purpose& p) {
    // Precondition: the purpose has at least one search. The largest BoardKind value wins, and on
    // equal kinds the first listed stays.
    const PurposeSearchDef* finest = &p.searches.front();
    for (const PurposeSearchDef& s : p.searches)
        if (static_cast<int>(s.kind) > static_cast<int>(finest->kind)) finest = &s;
    return *finest;
}

CalendarSpan parseCalendarSpan(BoardKind kind, const std::string& text) {
    auto fail = [&](const std::string& form) -> CalendarSpan {
        throw ConversionError("期間" + quoteValue(text) + "は " + form + " の形で書いてください。");
    };
    const std::string_view t = text;
    CalendarSpan s;
    if (kind == BoardKind::day || kind == BoardKind::hour) {
        if (t.size() != 7 || t[4] != '/' || !readNumber(t.substr(0, 4), 4, s.firstYear) ||
            !readNumber(t.substr(5, 2), 2, s.month))
            return fail("YYYY/MM（月は2桁）");
        if (s.month < 1 || s.month > 12)
            throw OutOfRangeError("期間" + quoteValue(text) + "の月は 01～12 で書いてください。");
        s.lastYear = s.firstYear;
    } else {
        const std::string form = "YYYY または YYYY-YYYY";
        if (t.size() == 4) {
            if (!readNumber(t, 4, s.firstYear)) return fail(form);
            // A year search's single year opens a page of cellsPerPage years; a month search's
            // covers that one year.
            s.lastYear = kind == BoardKind::year ? s.firstYear + cellsPerPage - 1 : s.firstYear;
        } else if (t.size() == 9 && t[4] == '-') {
            if (!readNumber(t.substr(0, 4), 4, s.firstYear) || !readNumber(t.substr(5), 4, s.lastYear))
                return fail(form);
            if (s.lastYear < s.firstYear)
                throw OutOfRangeError("期間" + quoteValue(text) +
                                      "は初めの年から終わりの年へ書いてください。");
            // The gap may be at most maxYears - 1: "1000-1999" passes, "1000-2000" is refused.
            if (s.lastYear - s.firstYear >= maxYears)
                throw OutOfRangeError("期間" + quoteValue(text) + "は " + std::to_string(maxYears) +
                                      " 年までにしてください。");
        } else {
            return fail(form);
        }
    }
    if (s.firstYear < firstYear || s.lastYear > lastYear)
        throw OutOfRangeError("期間" + quoteValue(text) + "の年は 0001～9999 で書いてください。");
    return s;
}

CalendarSpan spanHolding(BoardKind kind, int year, int month) {
    if (kind == BoardKind::day || kind == BoardKind::hour) return {year, month, year};
    if (kind == BoardKind::month) return {year, 0, year};
    return {year, 0, std::min(lastYear, year + cellsPerPage - 1)};
}

CalendarSpan shiftedSpan(BoardKind kind, const CalendarSpan& s, int steps) {
    CalendarSpan out = s;
    if (s.month != 0) {
        // Months are counted from year 0 so steps cross year ends: 2024/01 with -1 gives 2024*12 +
        // 0 - 1 = 24287, which is year 24287 / 12 = 2023, month 24287 % 12 + 1 = 12.
        const int m = s.firstYear * 12 + (s.month - 1) + steps;
        out = {m / 12, m % 12 + 1, m / 12};
    } else {
        const int width = kind == BoardKind::year ? s.lastYear - s.firstYear + 1 : 1;
        out.firstYear += steps * width;
        out.lastYear += steps * width;
    }
    // A move off the 1–9999 range returns the span unchanged, so ◀ on the first page keeps that
    // page.
    if (out.firstYear < firstYear || out.lastYear > lastYear) return s;
    return out;
}

GoodCalendar goodCalendarOf(const Purpose& purpose, bool female, const CalendarSpan& span,
                            TableSearchBoard& b, const TKanMo1& kanmo) {
    const PurposeSearchDef& def = calendarSearch(purpose);
    GoodCalendar g;
    g.purpose = std::string(purpose.name);
    g.caption = std::string(purpose.caption);
    if (!def.femaleSet.empty()) g.set = female ? "女" : "男";
    g.kind = def.kind;
    g.cells = cellsOf(def.kind, span);

    CalendarTable& t = b.table();
    NotificationHold hold(t);
    const int savedRow = t.recNo();
    // The saved row is restored on every exit, including the throws below. A failed move back is
    // swallowed, because a destructor must not throw, and a negative saved row is left alone.
    struct Restore {
        CalendarTable& t;
        int row;
        ~Restore() {
            try {
                if (row >= 0 && t.recNo() != row) t.moveTo(row);
            } catch (...) { // the cursor stays where the scan left it
            }
        }
    } restore{t, savedRow};

    // The span's records: the first found by its key (a miss costs little,
    // a hit counts the keys before it), the others by walking on from it.
    const CalendarCell* first = nullptr;
    const CalendarCell* last = nullptr;
    for (CalendarCell& c : g.cells) {
        if (!t.findKey(c.key)) continue;
        first = &c;
        break;
    }
    if (first) {
        const int firstRow = t.recNo();
        std::size_t i = static_cast<std::size_t>(first - g.cells.data());
        // Walks the table forward in step with the cells. Cells with smaller keys are skipped, and
        // an equal key marks its cell as in the calendar and as the last so far. The walk stops at
        // the table's end or once every cell is behind it. Because the first found cell is marked
        // here, last is set whenever first is.
        while (!t.eof() && i < g.cells.size()) {
            const std::string key = t.current().key();
            while (i < g.cells.size() && g.cells[i].key < key) ++i;
            if (i == g.cells.size()) break;
            if (g.cells[i].key == key) {
                g.cells[i].inCalendar = true;
                last = &g.cells[i];
            }
            t.next();
        }
        while (t.recNo() > firstRow) t.prior();
    }
    if (!first) throw Error("暦には" + g.spanText() + "がありません。");

    const PurposeSearch search(def.kind, ruleOf(def, [female] { return female; }), kanmo);
    SpanBoard s(b, first->key, last->key);
    std::size_t at = 0; // cells before this one are behind the scan
    // `at` only moves forward, as the forward scans do. A stop whose key matches no cell from `at`
    // on is not recorded. A matched cell gets the board's slot, the period label and what
    // search.qualifying gives for the board.
    auto record = [&](const SearchLabels& labels) {
        const std::string key = s.key();
        while (at < g.cells.size() && g.cells[at].key != key) ++at;
        if (at == g.cells.size()) return;
        g.cells[at].good = GoodPeriod{b.period().slot, labels.period, search.qualifying(b.board())};
    };
    auto scan = [&](bool forward) {
        SearchLabels labels;
        ScanEnd end;
        try {
            end = forward ? search.next(s, labels) : search.previous(s, labels);
        } catch (const Error& e) {
            throw b.atCurrentKey(e);
        }
        if (end == ScanEnd::found) record(labels);
        return end == ScanEnd::found;
    };

    // This leaves the cursor on the record before the span, so the first forward scan can stop on
    // the span's first record.
    t.findKey(first->key);
    t.prior();
    if (t.bof()) {
        // The span opens the calendar: its first record is judged by the
        // scan back from the second, as 前 judges it.
        t.next();
        if (!t.eof()) scan(false);
    }
    while (scan(true)) {
    }
    return g;
}

} // namespace hoshi
