#pragma once
// Tprntunt: the print layout. It lays out a page in whole millimetres of
// the device it prints on, and draws what every report shares: the title,
// the board grid with its four directions, and the footer with the
// reader's report title and telephone number.
//
// Positions are device dots from the device's origin (the top-left corner
// of the printable area); the horizontal resolution serves both axes.
// Every text of a page goes through textOut, which keeps it within the
// paper's safe width (rightEdgeMm) only if its caller wrapped it there;
// a page's texts can be recorded to check just that.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QFontMetrics;
class QPainter;
class QPaintDevice;

namespace hoshi {

// "ＭＳ ゴシック" at a point size: the printed pages' font.
QFont reportFont(int pointSize);

// The reader's footer: report title and telephone number.
struct ReportFooter {
    QString title, tel;
};
// The footer as the settings file holds it now.
ReportFooter footerFromSettings();

// A text as a page printed it (tests check the layout with these).
struct PrintedText {
    int page = 1;
    QRect box; // in device dots
    QString text;
};

class Tprntunt {
public:
    int dpi = 0;
    float dotsPerMm = 0;                 // dpi / 25.4 in single precision
    std::array<int, 5> gridX{}, gridY{}; // [1..4]
    QPoint titlePos, headerPos;
    std::array<QPoint, 10> palaceOrigin{};           // [palace 1..9]
    std::array<std::array<QPoint, 10>, 7> slotPos{}; // [slot 1..6][palace 1..9]
    std::array<QPoint, 10> memoPos{};                // [palace 1..9]
    std::array<int, 281> mmDots{};                   // [1..280]: i mm in dots, rounded half to even

    static constexpr int maxMm = 280;
    // No text reaches past this many millimetres from the printable area's
    // left edge: A4 is 210 mm wide and a printer loses about 5 mm at each
    // edge.
    static constexpr int rightEdgeMm = 190;
    // The footer's line; the last text line of a page ends above it.
    static constexpr int footerMm = 275;

    // The layout for a device of `dpi` dots per inch; prepareLayout(device)
    // takes the device's horizontal resolution.
    void prepareLayout(int dpi);
    void prepareLayout(const QPaintDevice& device);

    // The nearest integer, ties to even.
    static int roundDots(double v);

    // (x mm, y mm) in dots.
    QPoint mm(int x, int y) const;
    // The width from x mm to the right edge, in dots.
    int widthFrom(int xMm) const { return mmDots[rightEdgeMm] - mmDots[static_cast<std::size_t>(xMm)]; }

    // "奇門遁甲   立向" + suffix at titlePos in size 18, then size 16. The
    // font family is the caller's.
    void printTitle(QPainter& p, const QString& suffix) const;
    // The grid lines (5 dots wide) and 南 北 東 西 in "ＭＳ ゴシック" 20.
    void printBoardGrid(QPainter& p) const;
    // "(著作)" + title, and "     TEL " + tel when tel is not empty, at
    // (40 mm, 275 mm) in "ＭＳ ゴシック" 10, black; a footer too long for one
    // line goes on below.
    void printFooter(QPainter& p, const ReportFooter& footer) const;

    // Text whose top-left corner stands at `at` (as a printer's text-out
    // places it), in the painter's current font, on its brush.
    void textOut(QPainter& p, QPoint at, const QString& text) const;
    // The lines of a paragraph at `at`, broken to end at the right edge,
    // `pitch` dots apart; returns the y below the last line.
    int paragraphOut(QPainter& p, QPoint at, const QString& paragraph, int pitch) const;

    // Starts the next page of a paged device (Error when it cannot).
    void newPage(QPainter& p) const;
    int page() const { return page_; }

    // Records every text printed from now on into `log` (nullptr: stop).
    void recordInto(std::vector<PrintedText>* log) const { log_ = log; }

private:
    mutable std::vector<PrintedText>* log_ = nullptr;
    mutable int page_ = 1;
};

// The lines of a paragraph broken to fit `widthDots` in these metrics; a
// closing mark (、。」 …) never starts a line.
QStringList wrapText(const QFontMetrics& fm, const QString& paragraph, int widthDots);

} // namespace hoshi
