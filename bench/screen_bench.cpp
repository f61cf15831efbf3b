// The day screen over the generated calendar (bin/db beside this program),
// offscreen: the calendar opened as at start-up, the screen opened on
// today's record as its menu item does, and the grid scrolled to the first
// record (1900) and back to today, each step painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QScrollBar>

#include "boardrun.h"
#include "calendargrid.h"
#include "datetext.h"
#include "hoshimidb1.h"
#include "nitibanfrm.h"
#include "patterntexts.h"
#include "programfile.h"

using namespace hoshi;

namespace {

QString calendarFolder() {
    return programFile(QStringLiteral("db"));
}

struct QuietSink : MessageSink {
    void information(const std::string&) override {}
};

std::string todayKey() {
    return dateText(QDate::currentDate()).toStdString();
}

// Events handled and the screen painted, as after a user's step.
void settle(QWidget& w) {
    QApplication::processEvents();
    w.repaint();
}

// The three tables opened as the store opens them at start-up.
void BM_OpenCalendar(benchmark::State& state) {
    for (auto _ : state) {
        Thoshimidb1 store;
        if (auto error = store.hoshimidb1Create(calendarFolder(), computeBoards))
            state.SkipWithError(qPrintable(*error));
        benchmark::DoNotOptimize(store.dayTable.recordCount());
    }
}

// A day screen bound to the store, as the program makes it at start-up.
struct DayScreen {
    QuietSink sink;
    TKanMo1 kanmo{sink};
    Calculators calc;
    Thoshimidb1 store;
    Tnitibanfrm screen{calc, kanmo};
    DayScreen() {
        assignPatternTexts(calc.kyokaku);
        if (auto error = store.hoshimidb1Create(calendarFolder(), computeBoards))
            throw std::runtime_error(qPrintable(*error));
        screen.attach(store);
    }
};

// The day screen's menu item: shown, positioned on today's key, computed
// and painted; the cursor starts on the first record each time.
void BM_DayScreenOnToday(benchmark::State& state) {
    DayScreen d;
    const std::string today = todayKey();
    for (auto _ : state) {
        state.PauseTiming();
        d.screen.hide();
        d.store.dayTable.first();
        settle(d.screen);
        state.ResumeTiming();
        d.screen.show();
        if (!d.store.dayTable.findKey(today)) state.SkipWithError("today is not in the calendar");
        d.screen.compute();
        settle(d.screen);
    }
}

// The grid scrolled to its first row (1900) and back to today's row, each
// step painted; one step per item.
void BM_GridScrollTo1900AndBack(benchmark::State& state) {
    DayScreen d;
    d.screen.show();
    if (!d.store.dayTable.findKey(todayKey())) state.SkipWithError("today is not in the calendar");
    d.screen.compute();
    settle(d.screen);
    CalendarGrid& grid = *d.screen.grid;
    const int todayRow = d.store.dayTable.recNo();
    for (auto _ : state) {
        grid.verticalScrollBar()->setValue(0);
        settle(d.screen);
        grid.scrollTo(grid.model()->index(todayRow, 0), QAbstractItemView::PositionAtCenter);
        settle(d.screen);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

// The navigator's first and back to today's record: the cursor moves, the
// grid and bound fields follow and the board is computed, each step painted.
void BM_CursorTo1900AndBack(benchmark::State& state) {
    DayScreen d;
    d.screen.show();
    const std::string today = todayKey();
    for (auto _ : state) {
        d.store.dayTable.first();
        d.screen.compute();
        settle(d.screen);
        d.store.dayTable.findKey(today);
        d.screen.compute();
        settle(d.screen);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

} // namespace

BENCHMARK(BM_OpenCalendar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayScreenOnToday)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridScrollTo1900AndBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CursorTo1900AndBack)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication app(argc, argv);
    if (!QFile::exists(calendarFolder())) {
        fprintf(stderr, "screen_bench: no calendar in %s\n", qPrintable(calendarFolder()));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
