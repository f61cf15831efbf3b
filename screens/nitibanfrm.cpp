/*
 * Builds the day board screen on TBoardScreen and adds two hidden buttons whose handlers compute
 * many records without showing each one. Both handlers go through quietRun. It keeps a
 * NotificationHold on the table while a body steps through records and calls a callback per
 * record. The callback decodes and calculates the record, then remembers its row. Afterwards
 * quietRun shows the board the table stopped on. On an exception it shows the last good record and
 * then the error. The DUMP handler writes its lines to the window given by setDumpWindow and does
 * nothing until one is set.
 */
#include "nitibanfrm.h"

#include <QPushButton>

#include "calendartable.h"
#include "dbdumpform.h"
#include "errorbox.h"
#include "qtext.h"

namespace hoshi {

namespace {

// Only these Geometry fields are set for the day screen; every other field keeps the value
// Geometry starts with.
TBoardScreen::Geometry dayGeometry() {
    TBoardScreen::Geometry g;
    g.client = {800, 600};
    g.fontPx = 15;
    g.gridTitlePx = 15;
    g.directionPx = 17;
    g.headerY = 58;
    g.east = QStringLiteral("東 ");
    g.west = QStringLiteral("西 ");
    g.computeCaption = QStringLiteral("鑑定");
    return g;
}

const std::vector<TBoardScreen::BoundField> dayFields = {
    {QStringLiteral("ymd"), "日", 95},       {QStringLiteral("DBEdit2"), "干支", 40},
    {QStringLiteral("dbinyou"), "陰陽", 26}, {QStringLiteral("dbkyoku"), "局", 34},
    {QStringLiteral("sekki"), "節気", 40},   {QStringLiteral("DBEdit6"), "3元", 40},
};

} // namespace

Tnitibanfrm::Tnitibanfrm(Calculators& calc, const TKanMo1& kanmo, QWidget* parent)
    : TBoardScreen(BoardKind::day, calc, kanmo, dayGeometry(), dayFields, dayColumns(), parent) {
    setObjectName(QStringLiteral("nitibanfrm"));
    // Both buttons are children of the base screen's panel and are hidden at once, so only code
    // that shows or clicks them can start these runs.
    runAllButton = new QPushButton(QStringLiteral("BitBtn2"), panel);
    runAllButton->setObjectName(QStringLiteral("BitBtn2"));
    dumpButton = new QPushButton(QStringLiteral("DUMP"), panel);
    dumpButton->setObjectName(QStringLiteral("BitBtn3"));
    runAllButton->hide();
    dumpButton->hide();
    connect(runAllButton, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(dumpButton, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
}

// The run remembers the row of the last record calculated without error;
// on an error it shows that record's board (recalculated: nothing else was
// shown since), then the error. With no good record before the error the
// screen keeps what it showed, as a compute of the failing record would.
template <typename Body> void Tnitibanfrm::quietRun(Body body) {
    // Without a table nothing runs and the board shown before stays as it was.
    if (!table()) return;
    // -1 means no record has finished yet; it stays -1 when the very first record throws.
    int lastGood = -1;
    try {
        // The hold lives only inside the try block, so it is released during unwinding, before any
        // board or error box is shown.
        NotificationHold hold(*table());
        body([&] {
            decode();
            calculate();
            // The row is recorded only after both decode and calculate return, so a record that
            // throws is never counted as good.
            lastGood = table()->recNo();
        });
    } catch (const std::exception& e) {
        try {
            // The last good record is computed again from its row. For example, if records 1 to 4
            // succeed and record 5 throws, record 4's board is shown and then the error.
            if (lastGood >= 0) showSnapshot(run().run(table()->record(lastGood), slot()));
        } catch (const std::exception& again) {
            // A failure while showing the fallback board is reported first; the original error
            // still follows it.
            showErrorBox(this, again);
        }
        showErrorBox(this, e);
        return;
    }
    try {
        // This shows the record the body left the table on; for BitBtn2 that is wherever the table
        // stands after next() reached the end.
        showBoard();
    } catch (const std::exception& e) {
        showErrorBox(this, e);
    }
}

void Tnitibanfrm::BitBtn2Click() {
    quietRun([this](auto computeRecord) {
        // Starts from the first record whatever the current one is; an empty table computes
        // nothing and only the final showBoard runs.
        table()->first();
        while (!table()->eof()) {
            computeRecord();
            table()->next();
        }
    });
}

void Tnitibanfrm::BitBtn3Click() {
    // Without a dump window the click does nothing at all, not even a computation.
    if (!dump_) return;
    dump_->show();
    // The window is cleared after it is shown, so the lines of an earlier run disappear before the
    // new ones arrive.
    dump_->clearLines();
    quietRun([this](auto computeRecord) {
        for (int i = 0; i < 1500; ++i) {
            computeRecord();
            // The line begins with the current record's key and is followed by pairs, giving
            // "key,ten,ti,ten,ti,…" with one pair per outer palace in outerPalaces order.
            QString line = QString::fromStdString(table()->current().key());
            const BoardFields& b = board();
            for (PalaceNo p : outerPalaces) line += ',' + qs(b.ten[p]) + ',' + qs(b.ti[p]);
            dump_->appendLine(line);
            // The table advances after the line is written, so it ends one record past the last
            // one dumped.
            table()->next();
        }
    });
}

} // namespace hoshi
