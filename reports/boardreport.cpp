/*
 * Turns a board snapshot into plain report data and paints it with Qt. reportOf copies the
 * record's header fields, the six names of each palace and the outer palaces' memo lines.
 * addMoment then may replace the moment lines. paintBoardReport draws the grid, title, header,
 * slots, memo, moment and footer through the Tprntunt layout, which must be prepared for the
 * painter's device. The last two functions supply the page setup and the proposed PDF name.
 */
#include "boardreport.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

#include "qtext.h"

namespace hoshi {

BoardReport reportOf(const BoardSnapshot& s, const ReportFooter& footer) {
    // A snapshot without a record throws here, before any field of the record is read.
    if (!s.record) throw Error("鑑定表には暦から読んだ盤が必要です。");
    BoardReport r;
    r.suffix = qs(boardKind(s.kind).printSuffix);
    r.header = {qs(s.recordLabel()), qs(s.record->kansi), qs(s.record->inyou), qs(s.record->kyoku)};
    const BoardFields& b = s.fields;
    for (std::size_t i = 1; i <= 9; ++i) {
        // This order maps report slots 1..6 to sei, kyu, ten, mon, jin, ti. Slot 0 and palace 0
        // stay empty.
        const Name values[] = {b.sei[i], b.kyu[i], b.ten[i], b.mon[i], b.jin[i], b.ti[i]};
        for (std::size_t k = 1; k <= 6; ++k) r.slot[k][i] = qs(values[k - 1]);
    }
    for (PalaceNo p : outerPalaces)
        for (const std::string& line : s.memoLines(p)) r.memo[static_cast<std::size_t>(p)] << qs(line);
    r.footer = footer;
    return r;
}

void addMoment(BoardReport& r, const MomentBoard& m) {
    // Clearing first makes a second call replace the moment instead of adding to it.
    r.moment.clear();
    for (const std::string& line : m.lines()) r.moment << qs(line);
}

namespace {

// The moment's lines above the title, across the page from the board's
// left edge, each broken to end within the right edge: 8 pt 3.3 mm apart,
// or 7 pt 2.9 mm apart when that takes more than three lines, so that they
// end above the title (10 mm).
void paintMoment(QPainter& p, const Tprntunt& layout, const QStringList& lines) {
    if (lines.isEmpty()) return;
    constexpr int leftMm = 20;
    QStringList parts;
    double pitchMm = 0;
    // Tries 8 pt first and falls back to 7 pt only when the wrapped lines number more than three.
    // If 7 pt still gives more than three, they are all printed anyway.
    for (const auto& [points, pitch] : {std::pair{8, 3.3}, std::pair{7, 2.9}}) {
        p.setFont(reportFont(points));
        parts.clear();
        for (const QString& line : lines) parts << wrapText(p.fontMetrics(), line, layout.widthFrom(leftMm));
        pitchMm = pitch;
        if (parts.size() <= 3) break;
    }
    // Each part's y is its index times the pitch, counted from the top of the page area.
    for (int i = 0; i < parts.size(); ++i)
        layout.textOut(p,
                       QPoint(layout.mm(leftMm, 0).x(), Tprntunt::roundDots(i * pitchMm * layout.dotsPerMm)),
                       parts[i]);
}

} // namespace

void paintBoardReport(QPainter& p, const Tprntunt& layout, const BoardReport& r) {
    p.setBrush(Qt::white);
    p.setPen(Qt::black);
    layout.printBoardGrid(p);
    p.setBrush(Qt::white);
    p.setFont(reportFont(16));
    layout.printTitle(p, r.suffix);
    layout.textOut(p, layout.headerPos, r.header.join(QLatin1Char(',')));
    for (std::size_t s = 1; s <= 6; ++s)
        for (std::size_t q = 1; q <= 9; ++q) layout.textOut(p, layout.slotPos[s][q], r.slot[s][q]);
    // The readings, each line broken within its 50 mm block, 5 mm apart.
    p.setFont(reportFont(12));
    const int width = layout.mmDots[50];
    // Only the outer palaces are drawn. n keeps counting across wrapped parts, so each part of
    // each line takes the next 5 mm row of its block.
    for (PalaceNo q : outerPalaces) {
        const auto i = static_cast<std::size_t>(q);
        int n = 0;
        for (const QString& line : r.memo[i])
            for (const QString& part : wrapText(p.fontMetrics(), line, width))
                layout.textOut(p, layout.memoPos[i] + QPoint(0, n++ * layout.mmDots[5]), part);
    }
    paintMoment(p, layout, r.moment);
    layout.printFooter(p, r.footer);
}

QPageLayout reportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                       QPageLayout::Millimeter);
}

QString reportFileName(const BoardSnapshot& s) {
    QString date = s.record ? qs(s.record->key) : QString();
    // Slashes become '-' so the date adds no path separator to the file name.
    date.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (hasSlot(s.kind)) date += QLatin1Char('-') + qs(at(siName, s.period.slot, Field::hourSlot));
    return QStringLiteral("鑑定表-") + qs(boardKind(s.kind).marker) + QStringLiteral("盤-") + date +
           QStringLiteral(".pdf");
}

} // namespace hoshi
