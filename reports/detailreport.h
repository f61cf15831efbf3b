#pragma once
// The direction detail report: what the detail window shows and prints of
// one direction of a board, as plain data made from the board's snapshot,
// and its painter.

#include <QImage>
#include <QString>
#include <QStringList>

#include "boardrun.h"
#include "prntunt.h"

class QPainter;

namespace hoshi {

struct DetailReport {
    BoardKind kind = BoardKind::day;
    PalaceNo palace = 1;
    QString title;     // "日盤 方位詳細鑑定表"
    QString header;    // date text + " : " + direction + " の方位の詳細鑑定"
    QString subject;   // "日盤 2001年5月3日 東南": the board and direction described
    QString direction; // "東南"
    QString ten, ti, kyusei, hatimon, kyugu, hatijin; // name + " : " + description
    QStringList memo;                                 // the reading's paragraphs, unbroken
    std::string_view heavenPicture, earthPicture;     // the stem pair's pictures ("" when a stem is unknown)
    QImage heaven, earth;                             // loaded by loadPictures
    ReportFooter footer;
};

// The detail of palace p of a board read from its record: the opening
// line, the palace's text box, the detector's lines captured with the
// board, the response lines. Error for a board not read from a record.
DetailReport detailReportOf(const BoardSnapshot& s, PalaceNo p, const ReportFooter& footer);
// Loads the report's two pictures; Error naming the file that cannot be read.
void loadPictures(DetailReport& r);

// The memo's point sizes, largest first: the memo takes the largest at
// which it fits above the footer.
inline constexpr int detailMemoSizes[] = {12, 11, 10, 9};

// Paints the report: title, header, labels and pictures, the memo from
// 189 mm, the footer. A memo that does not fit at 9 pt goes on to further
// pages, each with the title, the header and the footer again. The layout
// must be prepared for the painter's device, a paged one.
void paintDetailReport(QPainter& p, const Tprntunt& layout, const DetailReport& r);

// A picture beside the program ("hana" → hana.bmp); Error when it cannot be loaded.
QImage loadPicture(std::string_view name);
// The folder the pictures are read from; empty (the default) is the
// program's folder. Tests point it elsewhere.
void setPictureFolder(const QString& folder);

} // namespace hoshi
