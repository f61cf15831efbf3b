/*
 * Turns calendar records into boards: BoardRun routes decode, calculate and reads to the one
 * calculator of its kind within a shared Calculators set. snapshot assembles the board, its dun,
 * its record and the period inputs through makeSnapshot. computeBoards uses the same path to check
 * every board of a record.
 */
#include "boardrun.h"

#include "calendartext.h"
#include "decoders.h"

namespace hoshi {

std::string BoardSnapshot::recordLabel() const {
    // Empty without a record; only the hour kind appends the slot's name.
    if (!record) return {};
    if (!hasSlot(kind)) return record->key;
    return record->key + " " + hourName(period.slot);
}

std::string BoardSnapshot::patternLine(PalaceNo p) const {
    const std::string_view name = palaces[static_cast<std::size_t>(p)].patternName;
    if (name.empty()) return {};
    return std::string(boardKind(kind).patternPrefix) + std::string(name);
}

std::vector<std::string> BoardSnapshot::memoLines(PalaceNo p) const {
    const PalaceReading& r = palaces[static_cast<std::size_t>(p)];
    // A stem of 0, an unknown name, fails these checks, so the lines never hold an empty mark.
    checkRange(r.earth, 1, 10, Field::earthStem);
    checkRange(r.heaven, 1, 10, Field::heavenStem);
    std::vector<std::string> lines = {
        std::string(houiLabel[static_cast<std::size_t>(p)]) + std::string(r.mark), std::string(r.reading)};
    if (std::string pattern = patternLine(p); !pattern.empty()) lines.push_back(std::move(pattern));
    return lines;
}

BoardSnapshot makeSnapshot(BoardKind kind, const BoardFields& b, int inyou, const TKanMo1& kanmo,
                           Tkyokaku& kyokaku, const std::optional<RecordInfo>& record) {
    BoardSnapshot s;
    s.kind = kind;
    s.fields = b;
    // Any nonzero dun becomes 1, so it can index inyouName.
    s.inyou = inyou ? 1 : 0;
    s.kansi = std::string(at(kanName, b.kan, Field::stem)) + std::string(at(siName, b.si, Field::branch));
    s.header = s.kansi + std::string(boardKind(kind).headerTag) + std::string(inyouName[s.inyou]) + " " +
               std::to_string(b.kyoku) + " 極";
    s.rokugi = "六儀:" + std::string(b.junganName);
    for (PalaceNo p : outerPalaces) {
        PalaceReading& r = s.palaces[static_cast<std::size_t>(p)];
        r.earth = kanmo.lookupStem(b.ti[p]);
        r.heaven = kanmo.lookupStem(b.ten[p]);
        // When either stem is unknown, mark and reading stay empty but the pattern is still read.
        if (r.heaven != 0 && r.earth != 0) {
            r.mark = TKanMo1::mark(r.heaven, r.earth);
            r.reading = TKanMo1::reading(r.heaven, r.earth);
        }
        r.patternName = TKanMo1::patternName(b.kitikaku[p]);
        kyokaku.makeList(p);
        // makeList fills kakuList from index 1, so kakuCount 2 copies elements 1 and 2.
        r.lines.assign(kyokaku.kakuList.begin() + 1, kyokaku.kakuList.begin() + 1 + kyokaku.kakuCount);
    }
    s.record = record;
    if (!record) return s;

    ResponseSnapshot& rs = s.response;
    // Copies the heaven plate of all palaces 1 to 9, not only the outer ones.
    for (PalaceNo p = 1; p <= 9; ++p)
        rs.ten[static_cast<std::size_t>(p)] = b.ten[static_cast<std::size_t>(p)];
    rs.inyou = record->inyou;
    rs.junganName = b.junganName;
    HouitoriSnapshot& hs = s.houitori;
    hs.kan = b.kan;
    hs.jungan = b.jungan;
    hs.inyou = s.inyou;
    hs.ymd = record->key;
    return s;
}

void computeBoards(schema::TableKind table, const CalendarRecord& r) {
    struct Silent : MessageSink {
        void information(const std::string&) override {}
    };
    // The static sink discards the reading content's information messages, and the content is
    // built once for every call.
    static Silent silent;
    static const TKanMo1 kanmo(silent);
    Calculators calc;
    for (const BoardKindInfo& k : boardKinds) {
        // Both the day and hour kinds read the day table. A day record therefore computes the day
        // board at slot 0 and the hour board at slots 1 to 12, 13 boards in all, while a year or
        // month record computes one board.
        if (k.table != table) continue;
        BoardRun run(k.kind, calc, kanmo);
        for (int slot = k.hasSlot() ? 1 : 0; slot <= k.slotCount(); ++slot) {
            run.decode(r, slot);
            // auspiciousOnly leaves the shared detector as it was.
            run.calculate(Judge::auspiciousOnly);
        }
    }
}

BoardRun::BoardRun(BoardKind kind, Calculators& calc, const TKanMo1& kanmo)
    : kind_(kind), calc_(calc), kanmo_(kanmo) {}

void BoardRun::decode(const CalendarRecord& r, int slot) {
    record_ = RecordInfo{r[schema::Key], r[schema::Kansi], r[schema::Inyou], r[schema::Kyoku]};
    switch (kind_) {
    case BoardKind::year:
        decodeYearRecord(r, calc_.nenban);
        break;
    case BoardKind::month:
        // The month decoder also fills the year calculator.
        decodeMonthRecord(r, calc_.tukiban, calc_.nenban);
        break;
    case BoardKind::day:
        decodeDayRecord(r, calc_.dayban);
        break;
    case BoardKind::hour:
        decodeHourRecord(r, slot, calc_.jiban);
        break;
    }
}

void BoardRun::calculate(Judge judge) {
    onCalculator([judge](auto& c) { c.keisan(judge); });
}

void BoardRun::setSlot(int slot) {
    // The remaining decoded inputs are kept, so this is cheaper than decoding the day record
    // again.
    if (!hasSlot(kind_)) throw std::logic_error("only the hour board has a slot");
    checkRange(slot, 1, 12, Field::hourSlot);
    calc_.jiban.jisi = slot;
}

BoardSnapshot BoardRun::run(const CalendarRecord& r, int slot) {
    decode(r, slot);
    calculate();
    return snapshot();
}

const BoardFields& BoardRun::fields() const {
    // Each calculator is returned as its BoardFields reference.
    return onCalculator([](const auto& c) -> const BoardFields& { return c; });
}

int BoardRun::inyou() const {
    // Year and month boards do not follow the dun and report 0; day and hour read their own
    // calculator's flag.
    if (!info().followsDun) return 0;
    if (kind_ == BoardKind::day) return calc_.dayban.inyou ? 1 : 0;
    return calc_.jiban.inyou ? 1 : 0;
    return 0; // the year and month boards are always yin dun
}

// Fills only as many parts as the kind names; the hour kind falls through to the hour calculator.
BoardPeriod BoardRun::period() const {
    switch (kind_) {
    case BoardKind::year:
        return {calc_.nenban.nen};
    case BoardKind::month:
        return {calc_.tukiban.nen, calc_.tukiban.tuki};
    case BoardKind::day:
        return {calc_.dayban.nen, calc_.dayban.tuki, calc_.dayban.niti};
    case BoardKind::hour:
        break;
    }
    return {calc_.jiban.nen, calc_.jiban.tuki, calc_.jiban.niti, calc_.jiban.jisi};
}

BoardSnapshot BoardRun::snapshot() const {
    BoardSnapshot s = makeSnapshot(kind_, fields(), inyou(), kanmo_, calc_.kyokaku, record_);
    if (!record_) return s;
    s.period = period();
    ResponseSnapshot& rs = s.response;
    switch (kind_) {
    case BoardKind::year:
        rs.nen = calc_.nenban.nen;
        break;
    case BoardKind::month:
        rs.nen = calc_.tukiban.nen;
        rs.tuki = calc_.tukiban.tuki;
        break;
    case BoardKind::day:
        rs.nen = calc_.dayban.nen;
        rs.tuki = calc_.dayban.tuki;
        rs.niti = calc_.dayban.niti;
        rs.nitikan = calc_.dayban.kan;
        break;
    // The hour board's day stem comes from the hour calculator, and its slot goes to both the
    // response and direction-taking inputs.
    case BoardKind::hour:
        rs.nitikan = calc_.jiban.nitikan;
        rs.jisi = calc_.jiban.jisi;
        s.houitori.jisi = calc_.jiban.jisi;
        break;
    }
    return s;
}

} // namespace hoshi
