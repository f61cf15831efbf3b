// The purpose search's worst case: a rule that never accepts, scanned from
// the first record of the generated calendar (bin/db beside this program)
// to its end. The hour search calculates 7 boards per day.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include "catalogue.h"
#include "patterntexts.h"
#include "programfile.h"
#include "purposesearch.h"
#include "tablesearchboard.h"

using namespace hoshi;

namespace {

struct QuietSink : MessageSink {
    void information(const std::string&) override {}
};

constexpr std::array<Kitikaku, 1> never = {Kitikaku::count_}; // no palace carries it

void BM_SearchToTheEnd(benchmark::State& state) {
    const auto kind = static_cast<BoardKind>(state.range(0));
    QuietSink sink;
    TKanMo1 kanmo(sink);
    Calculators calc;
    assignPatternTexts(calc.kyokaku);
    CalendarTable table(boardKind(kind).table);
    table.open(programFile(QStringLiteral("db")));
    BoardRun run(kind, calc, kanmo);
    TableSearchBoard board(table, run);
    const PurposeSearch search(kind, SearchRule{never, {}, {}}, kanmo);
    for (auto _ : state) {
        table.first();
        SearchLabels labels;
        if (search.next(board, labels) != ScanEnd::ran_off) state.SkipWithError("the scan did not run off");
    }
    const int boards = table.recordCount() * (kind == BoardKind::hour ? 7 : 1);
    state.counters["boards"] = boards;
    state.SetItemsProcessed(state.iterations() * boards);
}

// Every period a catalogue search finds over the whole calendar, forward:
// unrestricted (direction 0) and restricted to 北 (8). The restricted scan
// judges the same boards and skips the periods without 北, so it should cost
// about the same.
void BM_EveryPeriod(benchmark::State& state) {
    const char* purpose = state.range(0) == 0 ? "ryoko" : "syodan";
    const PurposeSearchDef& def = searchOfKind(*findPurpose(purpose), state.range(0) == 0 ? "day" : "hour");
    const auto toward = static_cast<PalaceNo>(state.range(1));
    QuietSink sink;
    TKanMo1 kanmo(sink);
    Calculators calc;
    assignPatternTexts(calc.kyokaku);
    CalendarTable table(boardKind(def.kind).table);
    table.open(programFile(QStringLiteral("db")));
    BoardRun run(def.kind, calc, kanmo);
    TableSearchBoard board(table, run);
    const PurposeSearch search(def.kind, ruleOf(def), kanmo);
    int found = 0;
    for (auto _ : state) {
        table.first();
        found = 0;
        SearchLabels labels;
        while (search.next(board, labels, toward) == ScanEnd::found) ++found;
    }
    state.counters["found"] = found;
}

} // namespace

BENCHMARK(BM_EveryPeriod)
    ->ArgNames({"hour", "toward"})
    ->Args({0, 0})
    ->Args({0, 8})
    ->Args({1, 0})
    ->Args({1, 8})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_SearchToTheEnd)
    ->ArgName("kind")
    ->Arg(static_cast<int>(BoardKind::year))
    ->Arg(static_cast<int>(BoardKind::month))
    ->Arg(static_cast<int>(BoardKind::day))
    ->Arg(static_cast<int>(BoardKind::hour))
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QCoreApplication app(argc, argv);
    if (!QFile::exists(programFile(QStringLiteral("db")))) {
        fprintf(stderr, "search_bench: no calendar in %s\n", qPrintable(programFile(QStringLiteral("db"))));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
