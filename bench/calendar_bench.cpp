// The good-direction calendar on the generated calendar (bin/db beside this
// program): a month page of an hour and of a day purpose, a year of months,
// a century of years, filled as the window fills them (a fresh board run
// over the table each time), and a month page painted at screen size.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "calendarpage.h"
#include "patterntexts.h"
#include "prntunt.h"
#include "programfile.h"

using namespace hoshi;

namespace {

// Drops every information message, so the board run prints nothing while it is timed.
struct QuietSink : MessageSink {
    void information(const std::string&) override {}
};

// The member order matters: sink is built before kanmo, which takes it, and calc and kanmo before
// run, which uses both.
struct Fixture {
    QuietSink sink;
    TKanMo1 kanmo{sink};
    Calculators calc;
    CalendarTable table;
    BoardRun run;
    explicit Fixture(BoardKind kind) : table(boardKind(kind).table), run(kind, calc, kanmo) {
        // The pattern texts are assigned before any board is run, and the table is opened from the
        // db folder beside the program.
        assignPatternTexts(calc.kyokaku);
        table.open(programFile(QStringLiteral("db")));
    }
};

// purpose, span text
const std::array<std::pair<const char*, const char*>, 5> pages = {{{"siken", "2026/12"},
                                                                   {"wagou", "2026/12"},
                                                                   {"kekkon", "2026"},
                                                                   {"hikkosi", "2000-2099"},
                                                                   {"kekkon", "2000-2099"}}};

// Each run takes one entry of pages by state.range(0). The board kind comes from the purpose's
// calendar search, and the span text is parsed for that kind. A fresh TableSearchBoard each
// iteration means no read position carries over from the last fill. The cells counter reports the
// last fill's size.
void BM_FillPage(benchmark::State& state) {
    const auto& [name, text] = pages.at(static_cast<std::size_t>(state.range(0)));
    const Purpose& p = *findPurpose(name);
    const BoardKind kind = calendarSearch(p).kind;
    const CalendarSpan span = parseCalendarSpan(kind, text);
    Fixture f(kind);
    std::size_t cells = 0;
    for (auto _ : state) {
        // A new board each pass, as the window makes one for every fill.
        TableSearchBoard board(f.table, f.run);
        const GoodCalendar c = goodCalendarOf(p, false, span, board, f.kanmo);
        cells = c.cells.size();
        benchmark::DoNotOptimize(c.cells.data());
    }
    state.SetLabel(std::string(name) + " " + text);
    state.counters["cells"] = static_cast<double>(cells);
}

// The calendar is filled once before the loop, so only the painting and the layout preparation are
// timed.
void BM_PaintMonthPage(benchmark::State& state) {
    const Purpose& p = *findPurpose("siken");
    Fixture f(BoardKind::hour);
    TableSearchBoard board(f.table, f.run);
    const GoodCalendar c = goodCalendarOf(p, false, {2026, 12, 2026}, board, f.kanmo);
    QImage image(760, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The page is cleared on every pass, so each pass paints from white.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(0.9, 0.9);
        Tprntunt layout;
        // The layout is prepared at 96 on every pass, so its cost counts with the painting.
        layout.prepareLayout(96);
        std::vector<CalendarHit> hits;
        paintGoodCalendar(painter, layout, c, CalendarView{true, 2026, 12, 10}, ReportFooter{}, 0, &hits);
        benchmark::DoNotOptimize(hits.data());
    }
}

} // namespace

// DenseRange gives one run for each of the five entries of pages, arguments 0 to 4.
BENCHMARK(BM_FillPage)->DenseRange(0, static_cast<int>(pages.size()) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintMonthPage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The offscreen platform is set before QGuiApplication is built, unless the caller already
    // chose a platform, so the benchmark runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The program exits with 1 when the db folder is missing, before any benchmark runs.
    if (!QFile::exists(programFile(QStringLiteral("db")))) {
        fprintf(stderr, "calendar_bench: no calendar in %s\n", qPrintable(programFile(QStringLiteral("db"))));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
