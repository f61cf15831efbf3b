/*
 * Builds Tprntunt's tables of device-dot positions for one resolution and draws the parts every
 * report shares through a single text primitive. prepareLayout must run before any other member.
 * It fills mmDots, which mm, widthFrom, paragraphOut and printFooter all read, and it resets the
 * page count. textOut is where every text reaches the painter, and also where it is appended to
 * the log set by recordInto. paragraphOut and printFooter first break their text with wrapText so
 * that lines end at the right edge.
 */
#include "prntunt.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "errors.h"
#include "settings.h"

namespace hoshi {

QFont reportFont(int pointSize) {
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPointSize(pointSize);
    return f;
}

ReportFooter footerFromSettings() {
    return {settings::ownerTitle(), settings::ownerTel()};
}

int Tprntunt::roundDots(double v) {
    return static_cast<int>(std::nearbyint(v)); // the default rounding mode: to nearest, ties to even
}

void Tprntunt::prepareLayout(const QPaintDevice& device) {
    prepareLayout(device.logicalDpiX());
}

void Tprntunt::prepareLayout(int deviceDpi) {
    // A resolution of zero or less is refused before any field changes, so the earlier layout
    // stays in force.
    if (deviceDpi <= 0)
        throw OutOfRangeError("プリンタの解像度が正しくありません（" + std::to_string(deviceDpi) + " dpi）");
    dpi = deviceDpi;
    page_ = 1;
    // Worked example: 600 dpi gives 23.622 dots per mm, so mmDots[10] = round(236.22) = 236.
    // mmDots[0] is never written and stays 0, so mm(0, y) has x 0.
    dotsPerMm = static_cast<float>(dpi) / 25.4f;
    for (int i = 1; i <= maxMm; ++i)
        mmDots[static_cast<std::size_t>(i)] = roundDots(i * static_cast<double>(dotsPerMm));
    titlePos = mm(60, 10);
    headerPos = mm(20, 20);
    for (int j = 1; j <= 4; ++j) {
        // The grid lines stand at 20, 70, 120 and 170 mm across and 30, 60, 90 and 120 mm down:
        // three by three cells of 50 × 30 mm.
        gridX[static_cast<std::size_t>(j)] = roundDots((20 + 50 * (j - 1)) * static_cast<double>(dotsPerMm));
        gridY[static_cast<std::size_t>(j)] = roundDots((30 + 30 * (j - 1)) * static_cast<double>(dotsPerMm));
    }
    // Index 0 is unused. Slots 1–3 sit 7 mm and slots 4–6 sit 18 mm below a palace's origin, each
    // at 5, 20 or 35 mm from its left.
    static constexpr std::array<QPoint, 7> slotOffset = {QPoint{0, 0},  QPoint{5, 7},  QPoint{20, 7},
                                                         QPoint{35, 7}, QPoint{5, 18}, QPoint{20, 18},
                                                         QPoint{35, 18}};
    for (int p = 1; p <= 9; ++p) {
        // Palaces run row by row. For example, palace 6 is column 2, row 1, with origin (120 mm,
        // 60 mm) and memo at (130 mm, 180 mm).
        const int col = (p - 1) % 3, row = (p - 1) / 3;
        const auto i = static_cast<std::size_t>(p);
        palaceOrigin[i] = mm(20 + 50 * col, 30 + 30 * row);
        memoPos[i] = mm(20 + 55 * col, 130 + 50 * row);
        for (int s = 1; s <= 6; ++s) {
            const QPoint off = slotOffset[static_cast<std::size_t>(s)];
            slotPos[static_cast<std::size_t>(s)][i] = mm(20 + 50 * col + off.x(), 30 + 30 * row + off.y());
        }
    }
}

QPoint Tprntunt::mm(int x, int y) const {
    // Both coordinates are range-checked against 0..maxMm before indexing mmDots, which holds
    // maxMm + 1 entries.
    checkRange(x, 0, maxMm, Field::millimetre);
    checkRange(y, 0, maxMm, Field::millimetre);
    return {mmDots[static_cast<std::size_t>(x)], mmDots[static_cast<std::size_t>(y)]};
}

void Tprntunt::textOut(QPainter& p, QPoint at, const QString& text) const {
    const QFontMetrics fm = p.fontMetrics();
    // The cell is the text's advance wide and the font's height tall from the top-left corner.
    // drawText needs the baseline, so the ascent is added.
    const QRect box(at, QSize(fm.horizontalAdvance(text), fm.height()));
    // As a printer's text-out: the text's cell is filled with the brush
    // first, so a label set on a grid line interrupts the line.
    if (p.brush().style() == Qt::SolidPattern) p.fillRect(box, p.brush());
    p.drawText(QPoint(at.x(), at.y() + fm.ascent()), text);
    // The recorded box is the same cell that was filled, tagged with the current page number.
    if (log_) log_->push_back({page_, box, text});
}

int Tprntunt::paragraphOut(QPainter& p, QPoint at, const QString& paragraph, int pitch) const {
    // The width is measured from at.x, so an indented paragraph gets less room. An empty paragraph
    // still wraps to one empty line, so y advances by one pitch.
    const int width = mmDots[rightEdgeMm] - at.x();
    for (const QString& line : wrapText(p.fontMetrics(), paragraph, width)) {
        textOut(p, at, line);
        at.ry() += pitch;
    }
    return at.y();
}

void Tprntunt::newPage(QPainter& p) const {
    auto* paged = dynamic_cast<QPagedPaintDevice*>(p.device());
    // Only a paged device can start a page. On any other device, or when newPage fails, the page
    // count does not advance.
    if (!paged || !paged->newPage()) throw Error("印刷の次のページを始められません。");
    ++page_;
}

void Tprntunt::printTitle(QPainter& p, const QString& suffix) const {
    // Only the size changes; the painter's family is kept, and size 16 is left for the caller's
    // text.
    QFont f = p.font();
    f.setPointSize(18);
    p.setFont(f);
    textOut(p, titlePos, QStringLiteral("奇門遁甲   立向") + suffix);
    f.setPointSize(16);
    p.setFont(f);
}

void Tprntunt::printBoardGrid(QPainter& p) const {
    // The pen is 5 dots wide, so the printed thickness shrinks as the dpi rises.
    p.setPen(QPen(Qt::black, 5));
    for (int i = 1; i <= 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        p.drawLine(gridX[1], gridY[k], gridX[4], gridY[k]);
        p.drawLine(gridX[k], gridY[1], gridX[k], gridY[4]);
    }
    p.setFont(reportFont(20));
    // South goes above the grid (26 mm, grid top at 30 mm), north below it, east to the left and
    // west to the right.
    textOut(p, mm(90, 26), QStringLiteral("南"));
    textOut(p, mm(90, 117), QStringLiteral("北"));
    textOut(p, mm(17, 70), QStringLiteral("東"));
    textOut(p, mm(167, 70), QStringLiteral("西"));
}

void Tprntunt::printFooter(QPainter& p, const ReportFooter& footer) const {
    // With a white solid brush, textOut blanks each footer line's cell before drawing it.
    p.setBrush(Qt::white);
    p.setPen(Qt::black);
    p.setFont(reportFont(10));
    QString text = QStringLiteral("(著作)") + footer.title;
    if (!footer.tel.isEmpty()) text += QStringLiteral("     TEL ") + footer.tel;
    // The printable area ends about 287 mm down: three lines at the most.
    QStringList lines = wrapText(p.fontMetrics(), text, widthFrom(40));
    // Past three lines, the rest is dropped and the third line gets "…", elided again so the mark
    // still fits the width.
    if (lines.size() > 3) {
        lines = lines.mid(0, 3);
        lines[2] = p.fontMetrics().elidedText(lines[2] + QStringLiteral("…"), Qt::ElideRight, widthFrom(40));
    }
    for (int i = 0; i < lines.size(); ++i)
        textOut(p, mm(40, footerMm) + QPoint(0, roundDots(i * 4 * static_cast<double>(dotsPerMm))), lines[i]);
}

QStringList wrapText(const QFontMetrics& fm, const QString& paragraph, int widthDots) {
    static const QString closing =
        QStringLiteral("、。，．・：；？！」』）〕］｝〉》】ぁぃぅぇぉっゃゅょァィゥェォッャュョー)]}.,");
    QStringList out;
    QString current;
    int advance = 0; // the sum of the characters' advances, checked against the line's own at a break
    auto fits = [&](const QString& line) { return fm.horizontalAdvance(line) <= widthDots; };
    for (const QChar c : paragraph) {
        const int step = fm.horizontalAdvance(c);
        // The running sum is a cheap bound. Only within half the widest character of the width is
        // the real line, with c added, measured. A line's advance can differ from its characters'
        // sum. The first character of a line is always taken, so one wider than the width gets a
        // line of its own.
        if (!current.isEmpty() && advance + step > widthDots - fm.maxWidth() / 2 && !fits(current + c)) {
            qsizetype k = current.size();
            // A closing mark goes down with the character it closes.
            if (closing.contains(c)) {
                k = current.size() - 1;
                while (k > 0 && closing.contains(current[k])) --k;
            }
            // k of 0 means nothing may be split off, as with current "あ" and c "。". The line then
            // overruns rather than starting with a closing mark.
            if (k > 0) {
                out << current.left(k);
                current = current.mid(k);
                // The carried tail is measured again so the running sum restarts from it.
                advance = fm.horizontalAdvance(current);
            }
        }
        current += c;
        advance += step;
    }
    // An empty paragraph yields one empty line, so callers always get at least one.
    if (!current.isEmpty() || out.isEmpty()) out << current;
    return out;
}

} // namespace hoshi
