/*
 * Fills a travel plan with up to count periods after fromDate that a purpose's search finds toward
 * the plan's direction. A private calculator set, calendar table and board run back a
 * TableSearchBoard, and startAt computes the starting record. Each engine.next call, restricted to
 * toward, then adds one period read from the board it stopped on.
 */
#include "towardsearch.h"

#include "calendartable.h"
#include "patterntexts.h"
#include "purposesearch.h"
#include "tablesearchboard.h"
#include "text.h"

namespace hoshi {

void findPeriodsToward(TravelPlan& plan, const Purpose& purpose, const PurposeSearchDef& search, bool female,
                       const QString& calendarFolder, const std::string& fromDate, int count,
                       const TKanMo1& kanmo) {
    plan.purpose = std::string(purpose.caption);
    plan.kind = search.kind;
    plan.fromDate = fromDate;
    plan.periods.clear();
    plan.ranOff = false;
    plan.ranOffText.clear();

    Calculators calc;
    assignPatternTexts(calc.kyokaku);
    const BoardKindInfo& kind = boardKind(search.kind);
    CalendarTable table(kind.table);
    BoardRun run(search.kind, calc, kanmo);
    TableSearchBoard board(table, run);
    // female is captured by value, so the rule reads one fixed answer for the whole run.
    const PurposeSearch engine(search.kind, ruleOf(search, [female] { return female; }), kanmo);
    const PalaceNo toward = plan.toward();

    table.open(calendarFolder);
    board.startAt(fromDate);
    while (static_cast<int>(plan.periods.size()) < count) {
        SearchLabels labels;
        ScanEnd end;
        try {
            end = engine.next(board, labels, toward);
        } catch (const Error& e) {
            throw board.atCurrentKey(e);
        }
        // A flagSet end also counts as running off the calendar.
        if (end != ScanEnd::found) {
            plan.ranOff = true;
            plan.ranOffText = runOffText(true);
            break;
        }
        // The engine's end has already calculated this board in full, so the snapshot's mark,
        // reading and pattern describe it.
        const BoardSnapshot s = run.snapshot();
        const PalaceReading& r = s.palaces[static_cast<std::size_t>(toward)];
        plan.periods.push_back({table.current().key(), hasSlot(search.kind) ? board.period().slot : 0,
                                labels.period, std::string(r.mark), std::string(r.reading),
                                std::string(r.patternName), labels.directions});
    }
}

} // namespace hoshi
