#pragma once
// The board report (鑑定表): what is printed, as plain data made from a
// board snapshot, and the one painter that draws it on a page of any paged
// device. The board screens and the board printer both print it.

#include <QString>
#include <QStringList>
#include <array>

#include "boardrun.h"
#include "moment.h"
#include "prntunt.h"

class QPainter;
class QPageLayout;

namespace hoshi {

struct BoardReport {
    QString suffix;                              // "日盤   鑑定表"
    QStringList header;                          // 日 (or 月, 年), 干支, 陰陽, 局
    std::array<std::array<QString, 10>, 7> slot; // [slot 1..6][palace 1..9]
    std::array<QStringList, 10> memo;            // [palace] the text box's lines; none for 5
    QStringList moment; // a board of a moment: the moment on its clock, each boundary near it
    ReportFooter footer;
};

// The report of a board read from its record: header from the record's
// fields (on the hour board 日 + " " + the hour's branch + "の刻"), slots
// from the board, the text boxes' lines, the reader's footer. Error for a
// board not read from a record.
BoardReport reportOf(const BoardSnapshot& s, const ReportFooter& footer);

// Adds the moment of an hour board read by date and time (its clock, and
// each boundary near it), printed above the title.
void addMoment(BoardReport& r, const MomentBoard& m);

// Paints the report on the painter's page; the layout must be prepared for
// the painter's device. Each reading is broken within its 50 mm block.
void paintBoardReport(QPainter& p, const Tprntunt& layout, const BoardReport& r);

// The page of every report: A4 portrait, 5 mm margins.
QPageLayout reportPageLayout();

// The proposed PDF file name: "鑑定表-日盤-2026-12-10.pdf" (hour boards
// "鑑定表-時盤-2026-12-10-未.pdf").
QString reportFileName(const BoardSnapshot& s);

} // namespace hoshi
