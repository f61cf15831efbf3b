/*
 * Builds the direction detail report from a board snapshot, loads its pictures and paints it.
 * detailReportOf copies every text into a DetailReport and names the two pictures. loadPictures
 * turns those names into images through loadPicture, which reads from the folder stored by
 * setPictureFolder; that folder is one static shared by every call. paintDetailReport draws the
 * fixed labels and pictures, then the memo at the size chosen by fittedMemo, and starts further
 * pages while memo lines still reach the footer.
 */
#include "detailreport.h"

#include <QPainter>

#include "detailtexts.h"
#include "pairpictures.h"
#include "programfile.h"
#include "qtext.h"

namespace hoshi {

namespace {

// A function-local static, so setPictureFolder and every later loadPicture see the same value for
// the rest of the process.
QString& pictureFolder() {
    static QString folder;
    return folder;
}

} // namespace

void setPictureFolder(const QString& folder) {
    pictureFolder() = folder;
}

QImage loadPicture(std::string_view name) {
    const QString base = qs(name) + QStringLiteral(".bmp");
    // An empty folder leaves the lookup to programFile; otherwise the base name follows the folder
    // after a '/'.
    const QString file =
        pictureFolder().isEmpty() ? programFile(base) : pictureFolder() + QLatin1Char('/') + base;
    QImage image(file);
    // A null image covers both a missing file and one Qt cannot decode; either way the Error
    // carries the full path tried.
    if (image.isNull()) throw Error("画像ファイル「" + file.toStdString() + "」を読み込めません。");
    return image;
}

DetailReport detailReportOf(const BoardSnapshot& s, PalaceNo p, const ReportFooter& footer) {
    if (!s.record) throw Error("詳細説明には暦から読んだ盤が必要です。");
    // Checked here because p indexes s.palaces on the next line.
    requireOuterPalace(p, Field::palace);
    const PalaceReading& reading = s.palaces[static_cast<std::size_t>(p)];
    DetailReport r;
    r.kind = s.kind;
    r.palace = p;
    r.title = qs(detailTitle(s.kind));
    r.direction = qs(at(houiName, p, Field::palace));
    r.header = qs(detailDateText(s.kind, s.period)) + QStringLiteral(" : ") + r.direction +
               QStringLiteral(" の方位の詳細鑑定");
    r.subject = qs(detailSubject(s.kind, s.period, p));
    const DetailValues v = detailValues(s.fields, p);
    r.ten = qs(v.ten);
    r.ti = qs(v.ti);
    r.kyusei = qs(v.kyusei);
    r.hatimon = qs(v.hatimon);
    r.kyugu = qs(v.kyugu);
    r.hatijin = qs(v.hatijin);
    // detailMemo merges the snapshot's memo lines, the reading's lines and the response lines;
    // each stays one unbroken paragraph until the painter wraps it.
    for (const std::string& line :
         detailMemo(s.memoLines(p), reading.lines, responseLines(s.kind, s.response, p)))
        r.memo << qs(line);
    // Picture names are set only when both stems are non-zero; otherwise they stay empty, and
    // loadPictures leaves both images null.
    if (reading.heaven != 0 && reading.earth != 0)
        std::tie(r.heavenPicture, r.earthPicture) = pairPictures(reading.heaven, reading.earth);
    r.footer = footer;
    return r;
}

void loadPictures(DetailReport& r) {
    // Cleared first, so a report without picture names never keeps images from an earlier load.
    r.heaven = r.earth = QImage();
    if (r.heavenPicture.empty()) return;
    // If the heaven picture loads but the earth one throws, r.heaven stays loaded and r.earth
    // stays null.
    r.heaven = loadPicture(r.heavenPicture);
    r.earth = loadPicture(r.earthPicture);
}

namespace {

constexpr int memoTopMm = 189, memoPitchMm = 5, nextPageMemoTopMm = 30;

// The memo at one size: its lines broken at the right edge, and their pitch.
struct MemoLayout {
    int size = 12;
    int pitch = 0;
    QStringList lines;
};

MemoLayout memoAt(QPainter& p, const Tprntunt& layout, const QStringList& paragraphs, int size) {
    MemoLayout m;
    m.size = size;
    // The pitch grows with the point size from 5 mm at 12 pt; for example, at 24 dots per mm and
    // 10 pt it is 5 × 24 × 10 / 12 = 100 dots.
    m.pitch = Tprntunt::roundDots(memoPitchMm * static_cast<double>(layout.dotsPerMm) * size / 12.0);
    p.setFont(reportFont(size));
    for (const QString& paragraph : paragraphs)
        m.lines << wrapText(p.fontMetrics(), paragraph, layout.widthFrom(10));
    return m;
}

// The memo at the largest size at which it fits above the footer.
MemoLayout fittedMemo(QPainter& p, const Tprntunt& layout, const QStringList& paragraphs) {
    // The room runs from the memo's top to one millimetre above the footer.
    const int room = layout.mmDots[Tprntunt::footerMm - 1] - layout.mmDots[memoTopMm];
    MemoLayout m;
    // Sizes are tried largest first. If none fits, the loop ends with the last size (9 pt), and
    // the painter carries the overflow onto further pages.
    for (int size : detailMemoSizes) {
        m = memoAt(p, layout, paragraphs, size);
        if (m.lines.size() * m.pitch <= room) break;
    }
    return m;
}

} // namespace

void paintDetailReport(QPainter& p, const Tprntunt& layout, const DetailReport& r) {
    // Reused on each continuation page. It switches the font to 16 pt, so text drawn after it must
    // set its own font again.
    auto header = [&] {
        p.setBrush(Qt::white);
        p.setPen(Qt::black);
        p.setFont(reportFont(16));
        layout.printTitle(p, r.title);
        layout.textOut(p, layout.headerPos, r.header);
    };
    header();
    p.setFont(reportFont(12));
    const int pitch = layout.mmDots[5];
    auto text = [&](int x, int y, const QString& s) { layout.paragraphOut(p, layout.mm(x, y), s, pitch); };
    text(60, 40, QStringLiteral("●天盤"));
    text(60, 50, r.ten);
    text(60, 80, QStringLiteral("●地盤"));
    text(60, 90, r.ti);
    // Pointers to the report's fields avoid copying the texts. Each caption goes 5 mm above its
    // value, and the rows fall at 125, 140, 155 and 170 mm.
    const std::pair<QString, const QString*> rows[] = {{QStringLiteral("●九星"), &r.kyusei},
                                                       {QStringLiteral("●八門"), &r.hatimon},
                                                       {QStringLiteral("●九宮"), &r.kyugu},
                                                       {QStringLiteral("●八神"), &r.hatijin}};
    int y = 125;
    for (const auto& [caption, value] : rows) {
        text(6, y, caption);
        text(6, y + 5, *value);
        y += 15;
    }
    text(6, 183, QStringLiteral("■■ 鑑定結果 ■■"));
    p.drawImage(QRect(layout.mm(6, 40), QSize(layout.mmDots[50], layout.mmDots[40])), r.heaven);
    p.drawImage(QRect(layout.mm(6, 80), QSize(layout.mmDots[50], layout.mmDots[40])), r.earth);

    const MemoLayout memo = fittedMemo(p, layout, r.memo);
    const int bottom = layout.mmDots[Tprntunt::footerMm - 1];
    int top = layout.mmDots[memoTopMm];
    for (const QString& line : memo.lines) {
        // Before each line: if it would cross the footer, the page is closed with its footer, a
        // new page is started with the header, and lines go on from 30 mm.
        if (top + memo.pitch > bottom) {
            layout.printFooter(p, r.footer);
            layout.newPage(p);
            header();
            top = layout.mmDots[nextPageMemoTopMm];
        }
        // Set on every line, because header() on a new page leaves the 16 pt font in place.
        p.setFont(reportFont(memo.size));
        layout.textOut(p, QPoint(layout.mmDots[10], top), line);
        top += memo.pitch;
    }
    layout.printFooter(p, r.footer);
}

} // namespace hoshi
