/*
 * Builds the texts of the good-direction calendar and paints it one page at a time. The first cell
 * decides the layout: a cell with a day means a single month drawn as weeks; otherwise the cells
 * are months or years, twelve to a page in four columns of three rows. paintGoodCalendar paints
 * one page or all of them through paintPage, which writes the title and span and then hands the
 * grid to paintMonth or paintTwelve. For each cell these draw the frame, label and tag, then the
 * slot and coloured direction chips through paintGood and paintChips. All sizes are taken in the
 * layout's dots, and the optional hits vector receives each real cell's box and index.
 */
#include "goodcalendar.h"

#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <array>

#include "calendartext.h"
#include "prntunt.h"
#include "qtext.h"
#include "vocabulary.h"

namespace hoshi {

// The pointers point into cells and stay valid only while cells is not resized.
std::vector<const CalendarCell*> GoodCalendar::goodCells() const {
    std::vector<const CalendarCell*> out;
    for (const CalendarCell& c : cells)
        if (c.good) out.push_back(&c);
    return out;
}

std::string GoodCalendar::spanText() const {
    if (cells.empty()) return {};
    const CalendarCell& a = cells.front();
    const CalendarCell& b = cells.back();
    // A day in the first cell means a month of days, labelled by that cell's year and month.
    // Otherwise one year gives a single label, and a span of years gives first～last.
    if (a.day != 0) return periodLabel(a.year, a.month);
    if (a.year == b.year) return periodLabel(a.year);
    return periodLabel(a.year) + "～" + periodLabel(b.year);
}

std::string directionWord(int palace) {
    std::string_view l = houiLabel.at(static_cast<std::size_t>(palace));
    // "<南東> " → "南東"
    if (l.size() >= 3) l = l.substr(1, l.size() - 3);
    return std::string(l);
}

std::string directionWords(const std::vector<int>& palaces) {
    std::string out;
    // The separator goes only between words, so an empty list gives an empty string.
    for (int p : palaces) out += (out.empty() ? "" : "・") + directionWord(p);
    return out;
}

QColor directionColour(int palace) {
    // Fixed per direction, by palace 1..9 (the centre unused).
    static constexpr std::array<QRgb, 10> colours = {
        0xff000000, 0xff00796b /*南東*/, 0xffc62828 /*南*/,   0xff8d4a1f /*南西*/, 0xff2e7d32 /*東*/,
        0xff000000, 0xffa67c00 /*西*/,   0xff455a64 /*北東*/, 0xff1565c0 /*北*/,   0xff6a1b9a /*北西*/};
    // at() throws for a palace outside 0..9; palaces 0 and 5 are black.
    return QColor::fromRgb(colours.at(static_cast<std::size_t>(palace)));
}

int calendarPageCount(const GoodCalendar& c) {
    // Empty and month calendars take one page; otherwise pages are the rounded-up quotient, e.g.
    // 30 cells → (30 + 11) / 12 = 3.
    if (c.cells.empty()) return 1;
    if (c.cells.front().day != 0) return 1;
    return static_cast<int>((c.cells.size() + cellsPerPage - 1) / cellsPerPage);
}

namespace {

// The grid: its top, the weekday heads, a week's and a twelve-grid row's
// height at most (mm).
constexpr int gridTopMm = 26, headMm = 6, weekMm = 36, twelveRowMm = 48;

// Dots of a length in tenths of a millimetre.
int tenths(const Tprntunt& l, int t) {
    // For example, at 24 dots per mm, 8 tenths → 19.2 before rounding.
    return Tprntunt::roundDots(t * static_cast<double>(l.dotsPerMm) / 10.0);
}

QFont fontOf(const Tprntunt& l, double points, bool bold) {
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    // Points become pixels at the layout's dpi, e.g. 10 pt at 600 dpi → 83.3 → 83. The floor of 1
    // keeps the size positive at a very low dpi.
    f.setPixelSize(std::max(1, Tprntunt::roundDots(points * l.dpi / 72.0)));
    f.setBold(bold);
    return f;
}

// Monday 0 … Sunday 6 of a Gregorian date.
int weekdayOf(int y, int m, int d) {
    // QDate gives 1 for Monday through 7 for Sunday, shifted here to 0..6.
    return QDate(y, m, d).dayOfWeek() - 1;
}

constexpr std::array<const char*, 7> weekdayNames = {"月", "火", "水", "木", "金", "土", "日"};

// The chips of a period's directions, `perRow` to a row of `width` dots
// from `at`; returns the y below them.
int paintChips(QPainter& p, const Tprntunt& l, QPoint at, int width, int perRow,
               const std::vector<int>& palaces, double points) {
    const int gap = tenths(l, 8);
    // Chip width is the row width less the gaps, split evenly; for example, 1000 dots, a gap of 19
    // and two per row → (1000 − 19) / 2 = 490.
    const int w = (width - gap * (perRow - 1)) / perRow;
    const int h = tenths(l, 52);
    p.setFont(fontOf(l, points, true));
    const QFontMetrics fm = p.fontMetrics();
    // With no palaces, y stays at the starting y.
    int i = 0, y = at.y();
    for (int palace : palaces) {
        // Chips fill a row left to right and wrap every perRow chips.
        const QRect chip(at.x() + (i % perRow) * (w + gap), at.y() + (i / perRow) * (h + gap), w, h);
        p.setPen(Qt::NoPen);
        p.setBrush(directionColour(palace));
        p.drawRoundedRect(chip, h / 4.0, h / 4.0);
        const QString name = qs(directionWord(palace));
        p.setPen(Qt::white);
        p.setBrush(Qt::NoBrush);
        l.textOut(
            p,
            QPoint(chip.center().x() - fm.horizontalAdvance(name) / 2, chip.center().y() - fm.height() / 2),
            name);
        // Each chip moves y below itself plus one gap, so the caller gets the bottom of the last
        // row.
        y = chip.bottom() + gap;
        ++i;
    }
    return y;
}

void frameCell(QPainter& p, const Tprntunt& l, const QRect& box, bool today, bool outside) {
    p.setPen(QPen(QColor(120, 120, 120), std::max(1, tenths(l, 2))));
    p.setBrush(outside ? QColor(225, 225, 225) : QColor(Qt::white));
    p.drawRect(box);
    // Today gets a second, orange frame inset 0.4 mm inside the grey border.
    if (today) {
        p.setPen(QPen(QColor(230, 120, 0), tenths(l, 8)));
        p.setBrush(Qt::NoBrush);
        const int in = tenths(l, 4);
        p.drawRect(box.adjusted(in, in, -in, -in));
    }
}

// The cell's period, slot and chips below `top`.
void paintGood(QPainter& p, const Tprntunt& l, const GoodCalendar& c, const CalendarCell& cell,
               const QRect& box, int top, int perRow, double chipPoints) {
    const int pad = tenths(l, 12);
    int y = top;
    // The slot line appears only for kinds with slots and a found period; y moves below it so the
    // chips follow.
    if (hasSlot(c.kind) && cell.good) {
        p.setFont(fontOf(l, 8.5, true));
        p.setPen(QColor(0, 0, 128));
        p.setBrush(Qt::NoBrush);
        // The label spans two hours and wraps past midnight, e.g. 23 → 23時～1時.
        const int h = slotStartHour(cell.good->slot);
        l.textOut(p, QPoint(box.left() + pad, y),
                  QString::number(h) + QStringLiteral("時～") + QString::number((h + 2) % 24) +
                      QStringLiteral("時"));
        y += p.fontMetrics().height() + tenths(l, 4);
    }
    if (cell.good)
        paintChips(p, l, QPoint(box.left() + pad, y), box.width() - 2 * pad, perRow, cell.good->palaces,
                   chipPoints);
}

void paintMonth(QPainter& p, const Tprntunt& l, const GoodCalendar& c, const CalendarView& v, int top,
                std::vector<CalendarHit>* hits) {
    const int y0 = c.cells.front().year, m0 = c.cells.front().month;
    // In Sunday-first order every Monday-based weekday moves right by one, e.g. a Sunday 1st (6) →
    // (6 + 1) % 7 = column 0.
    const int first = (weekdayOf(y0, m0, 1) + (v.mondayFirst ? 0 : 1)) % 7; // the column of the 1st
    const int days = static_cast<int>(c.cells.size());
    // Rows round up, e.g. the 1st in column 5 with 31 days → (5 + 31 + 6) / 7 = 6.
    const int rows = (first + days + 6) / 7;
    const int left = l.mmDots[1];
    const int colW = (l.mmDots[190] - left) / 7;
    const int headH = l.mmDots[headMm];
    const int bottom = l.mmDots[Tprntunt::footerMm - 6];
    // A row is at most 36 mm, and shorter when that many rows would not fit above 6 mm over the
    // footer.
    const int rowH = std::min(l.mmDots[weekMm], (bottom - top - headH) / rows);

    p.setFont(fontOf(l, 10, true));
    for (int col = 0; col < 7; ++col) {
        // In Sunday-first order, column 0 is weekday 6.
        const int wd = v.mondayFirst ? col : (col + 6) % 7;
        const QRect box(left + col * colW, top, colW, headH);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(58, 30, 112));
        p.drawRect(box);
        const QString name = QString::fromUtf8(weekdayNames[static_cast<std::size_t>(wd)]);
        p.setPen(wd == 6 ? QColor(255, 170, 170) : wd == 5 ? QColor(170, 200, 255) : QColor(255, 248, 208));
        p.setBrush(Qt::NoBrush);
        l.textOut(p,
                  QPoint(box.center().x() - p.fontMetrics().horizontalAdvance(name) / 2,
                         box.center().y() - p.fontMetrics().height() / 2),
                  name);
    }
    for (int i = 0; i < rows * 7; ++i) {
        const QRect box(left + (i % 7) * colW, top + headH + (i / 7) * rowH, colW, rowH);
        // d is the cell's index, because the grid puts cells[0] on the 1st. Boxes before the 1st
        // or after the last day are grey filler and give no hit.
        const int d = i - first;
        if (d < 0 || d >= days) {
            p.setPen(QPen(QColor(190, 190, 190), std::max(1, tenths(l, 2))));
            p.setBrush(QColor(246, 246, 246));
            p.drawRect(box);
            continue;
        }
        const CalendarCell& cell = c.cells[static_cast<std::size_t>(d)];
        // todayDay 0 never matches, because cells in the month view carry a non-zero day.
        const bool today = cell.year == v.todayYear && cell.month == v.todayMonth && cell.day == v.todayDay;
        frameCell(p, l, box, today, !cell.inCalendar);
        const int wd = weekdayOf(cell.year, cell.month, cell.day);
        p.setFont(fontOf(l, 10, true));
        p.setPen(wd == 6 ? QColor(200, 0, 0) : wd == 5 ? QColor(0, 60, 200) : QColor(Qt::black));
        p.setBrush(Qt::NoBrush);
        const int pad = tenths(l, 12);
        l.textOut(p, QPoint(box.left() + pad, box.top() + tenths(l, 6)), QString::number(cell.day));
        const int numberH = p.fontMetrics().height();
        if (today || !cell.inCalendar) {
            p.setFont(fontOf(l, 7, true));
            p.setPen(today ? QColor(200, 90, 0) : QColor(90, 90, 90));
            const QString tag = today ? QStringLiteral("今日") : QStringLiteral("暦外");
            l.textOut(
                p,
                QPoint(box.right() - pad - p.fontMetrics().horizontalAdvance(tag), box.top() + tenths(l, 10)),
                tag);
        }
        // Chips sit two to a row at 8 pt below the day number.
        paintGood(p, l, c, cell, box, box.top() + tenths(l, 6) + numberH + tenths(l, 4), 2, 8);
        if (hits) hits->push_back({box, d});
    }
}

void paintTwelve(QPainter& p, const Tprntunt& l, const GoodCalendar& c, const CalendarView& v, int top,
                 int page, std::vector<CalendarHit>* hits) {
    const int left = l.mmDots[1];
    const int colW = (l.mmDots[190] - left) / 4;
    const int bottom = l.mmDots[Tprntunt::footerMm - 6];
    // Three rows, each at most 48 mm and shorter when they would not fit above the footer margin.
    const int rowH = std::min(l.mmDots[twelveRowMm], (bottom - top) / 3);
    // Page n holds cells n × 12 onward; the last page may hold fewer.
    const std::size_t from = static_cast<std::size_t>(page) * cellsPerPage;
    for (std::size_t i = from; i < std::min(c.cells.size(), from + cellsPerPage); ++i) {
        const int k = static_cast<int>(i - from);
        const QRect box(left + (k % 4) * colW, top + (k / 4) * rowH, colW, rowH);
        const CalendarCell& cell = c.cells[i];
        // A year cell (month 0) counts as today when its year matches; a month cell needs the
        // month to match as well.
        const bool today = cell.year == v.todayYear && (cell.month == 0 || cell.month == v.todayMonth);
        frameCell(p, l, box, today, !cell.inCalendar);
        p.setFont(fontOf(l, 11, true));
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        const int pad = tenths(l, 15);
        l.textOut(p, QPoint(box.left() + pad, box.top() + tenths(l, 10)),
                  qs(periodLabel(cell.year, cell.month)));
        const int labelH = p.fontMetrics().height();
        if (today || !cell.inCalendar) {
            p.setFont(fontOf(l, 7.5, true));
            p.setPen(today ? QColor(200, 90, 0) : QColor(90, 90, 90));
            const QString tag = today ? (cell.month ? QStringLiteral("今月") : QStringLiteral("今年"))
                                      : QStringLiteral("暦外");
            l.textOut(
                p,
                QPoint(box.right() - pad - p.fontMetrics().horizontalAdvance(tag), box.top() + tenths(l, 14)),
                tag);
        }
        // Chips sit three to a row at 9 pt, 2.5 mm below the label.
        paintGood(p, l, c, cell, box, box.top() + tenths(l, 10) + labelH + tenths(l, 25), 3, 9);
        // The hit keeps the index into all cells, not the position on the page.
        if (hits) hits->push_back({box, static_cast<int>(i)});
    }
}

void paintPage(QPainter& p, const Tprntunt& l, const GoodCalendar& c, const CalendarView& v,
               const ReportFooter& footer, int page, std::vector<CalendarHit>* hits) {
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.setFont(fontOf(l, 16, true));
    QString title = QStringLiteral("吉方位カレンダー　") + qs(c.caption);
    if (!c.set.empty()) title += QStringLiteral("（") + qs(c.set) + QStringLiteral("）");
    l.textOut(p, l.mm(10, 8), title);
    p.setFont(fontOf(l, 10, false));
    QString span = qs(c.spanText());
    const int pages = calendarPageCount(c);
    // The page counter appears only when there is more than one page, and counts from 1.
    if (pages > 1) span += QStringLiteral("（%1／%2）").arg(page + 1).arg(pages);
    static constexpr std::array<const char*, 4> grain = {"その年の吉方位", "その月の吉方位", "その日の吉方位",
                                                         "7時～21時の七刻のうち最初の吉の時刻と吉方位"};
    span += QStringLiteral("　") + QString::fromUtf8(grain[static_cast<std::size_t>(c.kind)]);
    l.textOut(p, l.mm(10, 18), span);
    const int top = l.mmDots[gridTopMm];
    // An empty calendar gets the title and span but no grid and no footer.
    if (c.cells.empty()) return;
    if (c.cells.front().day != 0)
        paintMonth(p, l, c, v, top, hits);
    else
        paintTwelve(p, l, c, v, top, page, hits);
    l.printFooter(p, footer);
}

} // namespace

int calendarBottomMm(const GoodCalendar& c, const CalendarView& v) {
    // The twelve-cell grid always ends at 26 + 3 × 48 = 170 mm. A month ends at 26 + 6 + rows ×
    // 36, e.g. 5 rows → 212 mm. Both use the row-height caps, not the shrunken heights paintMonth
    // may draw.
    if (c.cells.empty() || c.cells.front().day == 0) return gridTopMm + 3 * twelveRowMm;
    const CalendarCell& one = c.cells.front();
    const int first = (weekdayOf(one.year, one.month, 1) + (v.mondayFirst ? 0 : 1)) % 7;
    const int rows = (first + static_cast<int>(c.cells.size()) + 6) / 7;
    return gridTopMm + headMm + rows * weekMm;
}

void paintGoodCalendar(QPainter& p, const Tprntunt& layout, const GoodCalendar& c, const CalendarView& view,
                       const ReportFooter& footer, int page, std::vector<CalendarHit>* hits) {
    // A page number paints just that page with no newPage. A negative number paints every page,
    // starting a new page before each one after the first.
    if (page >= 0) {
        paintPage(p, layout, c, view, footer, page, hits);
        return;
    }
    for (int i = 0; i < calendarPageCount(c); ++i) {
        if (i > 0) layout.newPage(p);
        paintPage(p, layout, c, view, footer, i, hits);
    }
}

} // namespace hoshi
