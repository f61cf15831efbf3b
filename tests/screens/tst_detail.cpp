// The direction detail window on the small fixture calendar: what a
// direction press shows, the shared board-kind marker, a missing picture,
// and the printed report (read back from the PDF) from the window and from
// the board printer.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "boardprogram.h"
#include "boardscreens.h"
#include "detailfrm.h"
#include "detailreport.h"
#include "detailtexts.h"
#include "pairpictures.h"
#include "piechart3d.h"
#include "printjob.h"
#include "prntunt.h"
#include "qtext.h"
#include "screenfixture.h"
#include "selectedprinter.h"
#include "settings.h"
#include "uifont.h"
#include "withinwindow.h"

using namespace hoshi;
using hoshi::test::reportedErrors;

namespace {

// Splitting on '\n' keeps empty parts, so a blank memo gives one empty string rather than an empty
// list, and blank lines inside the memo keep their places.
QStringList memoLines(const Tdetailfrm& w) {
    return w.memo->toPlainText().split(QLatin1Char('\n'));
}

// Runs pdftotext with the extra options placed before "-layout" and the file, so page-range flags
// such as -f and -l apply, and "-" sends the text to standard output. If the tool cannot start or
// gives no output, the result is an empty string, which the text checks then fail on.
QString pdfText(const QString& file, const QStringList& options = {}) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            options + QStringList{QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the "Pages:" count that pdfinfo prints; with no match, for example when pdfinfo cannot run
// or the file is unreadable, the count is 0.
int pages(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

// Each test gets a fresh fixture calendar and fresh board screens from init(). The settings folder
// is a temporary directory kept for the whole run.
class Detail : public QObject {
    Q_OBJECT
    QTemporaryDir settingsDir;
    // The board screens are built on this fixture's calc, kanmo and store, so the screens must be
    // released before the fixture (see cleanup()).
    std::unique_ptr<test::ScreenFixture> fx;
    std::unique_ptr<test::FourBoardScreens> screens;
    // Print module handed to a board screen before its detail button is pressed; the windows it
    // opens print through it.
    Tprntunt module;

    // Sets the print module, presses the detail button and returns the last direct-child detail
    // window as the one just opened, or nullptr if the press opened none.
    Tdetailfrm* open(TBoardScreen& s) {
        s.setPrintModule(&module);
        s.detailButton->click();
        auto windows = s.findChildren<Tdetailfrm*>(QString(), Qt::FindDirectChildrenOnly);
        return windows.isEmpty() ? nullptr : windows.last();
    }

private slots:
    void initTestCase() {
        installFontSubstitutes();
        // Points settings at the temporary folder so the owner title set by the print test and
        // anything else saved stay out of the real settings.
        settings::setFolder(settingsDir.path());
    }
    // Clears the folder so nothing after the run writes into the removed temporary directory.
    void cleanupTestCase() { settings::setFolder(QString()); }
    void init() {
        fx = std::make_unique<test::ScreenFixture>();
        screens = std::make_unique<test::FourBoardScreens>(fx->calc, fx->kanmo, fx->store);
        // Resets the picture folder for every test, because aMissingPictureIsReported points it at
        // an empty directory.
        setPictureFolder(QString());
    }
    void cleanup() {
        // Screens are released first because they hold the fixture's calc, kanmo and store.
        screens.reset();
        fx.reset();
    }

    void aNewWindowShowsTheSouthEast() {
        screens->day.kanteiClick(); // 2001/05/03: 庚 over 辛 in the south-east
        Tdetailfrm* w = open(screens->day);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("盤の星の詳細説明・日盤 2001年5月3日 東南"));
        QCOMPARE(memoLines(*w).first(), QStringLiteral("【日盤 2001年5月3日 東南】"));
        QCOMPARE(w->houi->text(), QStringLiteral("東南"));
        QCOMPARE(w->tenbanlbl->text(), QStringLiteral("庚 : ") + qs(kanSetumei[7]));
        QCOMPARE(w->tibanlbl->text(), QStringLiteral("辛 : ") + qs(kanSetumei[8]));
        QVERIFY(w->kyuseilbl->text().startsWith(screens->day.seiCell[1]->text() + QStringLiteral(" : (")));
        QVERIFY(findName(seiName, w->kyuseilbl->text().section(' ', 0, 0).toStdString(), 1));
        QVERIFY(findName(kyuName, w->kyugulbl->text().section(' ', 0, 0).toStdString(), 1));
        QVERIFY(findName(monName, w->hatimonlbl->text().section(' ', 0, 0).toStdString(), 1));
        QVERIFY(findName(jinName, w->hatijinlbl->text().section(' ', 0, 0).toStdString(), 1));
        // The pictures chosen for the 庚 over 辛 pair must be the same images that loadPicture gives
        // for "tetu" and "houseki".
        QCOMPARE(w->report().heaven, loadPicture("tetu"));
        QCOMPARE(w->report().earth, loadPicture("houseki"));
        QCOMPARE(w->chart->slices().size(), std::size_t(3));
        QCOMPARE(w->chart->slices()[0].label, QStringLiteral("天盤・地盤"));
        // The pie's shares add up to the whole, each slice labelled.
        double whole = 0;
        for (const auto& slice : w->chart->slices()) {
            whole += slice.value;
            QVERIFY(!slice.label.isEmpty());
        }
        // QCOMPARE on doubles is a fuzzy comparison, so shares that add up to 100 within rounding
        // still pass.
        QCOMPARE(whole, 100.0);
        QCOMPARE(w->chart->slices()[2].color, QColor(255, 255, 0));
        QCOMPARE(w->size(), QSize(730, 573));
        // An empty list from cutOffControls means no control is clipped at the fixed 730×573 size.
        QCOMPARE(test::cutOffControls(*w), QStringList());
        // The button array has no button at index 5; the other buttons carry their own index as
        // the "Tag" property, so b[9] has Tag 9.
        QVERIFY(!w->b[5]);
        QCOMPARE(w->b[9]->property("Tag").toInt(), 9);
        QVERIFY(reportedErrors().isEmpty());
        // One more window per press, clear of the one before.
        Tdetailfrm* second = open(screens->day);
        // Each press adds a window instead of reusing one, so two windows now hang under the day
        // screen.
        QCOMPARE(screens->day.findChildren<Tdetailfrm*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
        QVERIFY(second->pos() != w->pos());
    }

    // The memo: the line naming the board, the opening line, the board
    // screen's box, the pattern heading only with pattern lines, then the
    // response period.
    void memoOrderWithAndWithoutPatterns() {
        // These counts make sure that, across the three boards and all outer palaces, the test
        // checks both the branch with a pattern heading and the branch without one.
        int withPatterns = 0, without = 0;
        const std::pair<TBoardScreen*, std::function<void()>> boards[] = {
            {&screens->day, [this] { screens->day.kanteiClick(); }},
            {&screens->year,
             [this] {
                 // Moves the year table's cursor to 2000 before the year board is computed; the
                 // month case below does the same with 2000/12.
                 fx->store.yearTable.findKey("2000");
                 screens->year.nenbanbtnClick();
             }},
            {&screens->month, [this] {
                 fx->store.monthTable.findKey("2000/12");
                 screens->month.kanteiClick();
             }}};
        for (const auto& [screen, compute] : boards) {
            compute();
            Tdetailfrm* w = open(*screen);
            for (PalaceNo p : outerPalaces) {
                w->b[static_cast<std::size_t>(p)]->click();
                // mid(1) drops the line naming the board, so lines[0] is the opening line and the
                // screen's box starts at lines[1].
                const QStringList lines = memoLines(*w).mid(1);
                const QStringList box = screen->Memo[p]->toPlainText().split(QLatin1Char('\n'));
                QCOMPARE(lines.first(), qs(detailOpening));
                QCOMPARE(lines.mid(1, box.size()), box);
                // Builds the pattern list for palace p on the fixture's calculator; kakuCount is
                // the number of pattern lines expected under the heading.
                fx->calc.kyokaku.makeList(p);
                const int n = fx->calc.kyokaku.kakuCount;
                // Index of the first line after the box. For example, a 3-line box puts the
                // heading at 4; with n = 2 patterns, next becomes 4 + 1 + 2 = 7, and the empty
                // line is expected there.
                int next = 1 + static_cast<int>(box.size());
                if (n > 0) {
                    QCOMPARE(lines[next], qs(detailPatternHeading));
                    next += 1 + n;
                    ++withPatterns;
                } else {
                    QVERIFY(!lines.contains(qs(detailPatternHeading)));
                    ++without;
                }
                QCOMPARE(lines[next], QString());
                QVERIFY(lines[next + 1].startsWith(QStringLiteral("『方位効果が顕現する応期の説明")));
                // After the empty line come the response-period line and two more lines, so the
                // memo ends at next + 3.
                QCOMPARE(lines.size(), next + 4);
            }
        }
        QVERIFY(withPatterns > 0);
        QVERIFY(without > 0);
    }

    // A window keeps the board it was opened on, whatever is computed or
    // opened after it.
    void aWindowKeepsItsBoard() {
        screens->day.kanteiClick();
        Tdetailfrm* dayWindow = open(screens->day);
        // The lambda runs at once: it presses the south button and records the heaven line shown
        // for the day board.
        const QString south = [&] {
            dayWindow->b[2]->click();
            return dayWindow->tenbanlbl->text();
        }();
        // Computing and opening a month board after the day window exists must not change what the
        // day window shows.
        fx->store.monthTable.findKey("2001/02"); // 甲 over 甲 in the south (伏吟)
        screens->month.kanteiClick();
        open(screens->month);
        dayWindow->b[2]->click();
        QCOMPARE(dayWindow->tenbanlbl->text(), south);
        QCOMPARE(dayWindow->report().title, QStringLiteral("日盤 方位詳細鑑定表"));
        QCOMPARE(dayWindow->report().header, QStringLiteral("2001年5月3日  : 南 の方位の詳細鑑定"));
        QCOMPARE(dayWindow->windowTitle(), QStringLiteral("盤の星の詳細説明・日盤 2001年5月3日 南"));
    }

    void aMissingPictureIsReported() {
        screens->day.kanteiClick();
        // An empty picture folder makes the first picture the press needs, tetu.bmp, unloadable;
        // exactly one error is expected for it.
        QTemporaryDir empty;
        setPictureFolder(empty.path());
        Tdetailfrm* w = open(screens->day);
        QCOMPARE(reportedErrors().size(), 1);
        QVERIFY(reportedErrors().first().contains(QStringLiteral("tetu.bmp")));
        // The press ended at the pictures.
        QCOMPARE(memoLines(*w),
                 (QStringList{QStringLiteral("【日盤 2001年5月3日 東南】"), qs(detailOpening)}));
        // After the folder is restored, a press on another direction finishes normally and reports
        // no new error.
        setPictureFolder(QString());
        w->b[2]->click(); // the window stays usable
        QCOMPARE(reportedErrors().size(), 1);
        QCOMPARE(w->houi->text(), QStringLiteral("南"));
        QVERIFY(memoLines(*w).size() > 4);
    }

    void pictureTable() {
        struct Case {
            const char *heaven, *earth, *hp, *ep;
        };
        // Each case gives the heaven stem, the earth stem, and the picture names expected for the
        // pair.
        const Case cases[] = {{"丁", "庚", "gasuhi", "tetu"},
                              {"甲", "甲", "mori", "mori"},
                              {"癸", "癸", "ooame", "ooame"},
                              {"壬", "己", "dorokawa", "tanbo"},
                              {"辛", "甲", "garasu", "konbo"}};
        for (const Case& c : cases) {
            // pairPictures returns two names that have data() and size(); they are read as UTF-8
            // so they can be compared with the expected names.
            const auto [h, e] = pairPictures(stemOf(c.heaven), stemOf(c.earth));
            QCOMPARE(QString::fromUtf8(h.data(), h.size()), QString::fromUtf8(c.hp));
            QCOMPARE(QString::fromUtf8(e.data(), e.size()), QString::fromUtf8(c.ep));
        }
        // Every pair of stem numbers 1 to 10 must map to names listed in pictureNames. Only the
        // heaven picture is loaded here.
        for (int h = 1; h <= 10; ++h)
            for (int e = 1; e <= 10; ++e) {
                const auto [hp, ep] = pairPictures(h, e);
                QVERIFY(std::find(pictureNames.begin(), pictureNames.end(), hp) != pictureNames.end());
                QVERIFY(std::find(pictureNames.begin(), pictureNames.end(), ep) != pictureNames.end());
                QVERIFY(!loadPicture(hp).isNull());
            }
    }

    // The window prints what it shows; the board printer writes the same
    // page for the same board and direction.
    void printedReportFromTheWindowAndTheBoardPrinter() {
        QTemporaryDir dir;
        // The owner title is printed in the footer as "(著作)" followed by the title; the check
        // below looks for it.
        settings::setOwnerTitle(QStringLiteral("星倉鑑定所"));
        // Time-bar value 5 selects slot 6 (巳); the board program is called below with "6" for the
        // same board.
        screens->hour.timeBar->setValue(5); // slot 6, 巳
        screens->hour.kanteiClick();
        Tdetailfrm* w = open(screens->hour);
        w->b[4]->click();
        // PDF output and the save-file chooser hook send the print into the temporary directory
        // and record the chosen path. Both are restored right after the click so later tests get
        // the native printer and the default chooser.
        selectedPrinter().setOutputFormat(QPrinter::PdfFormat);
        QString chosen;
        setSaveFileChooser([&](QWidget*, const QString& proposed) {
            chosen = dir.filePath(QFileInfo(proposed).fileName());
            return chosen;
        });
        w->prnbtn->click();
        setSaveFileChooser({});
        selectedPrinter().setOutputFormat(QPrinter::NativeFormat);
        QVERIFY2(reportedErrors().isEmpty(), qPrintable(reportedErrors().join('\n')));
        const QString text = pdfText(chosen);
        QVERIFY2(text.contains(QStringLiteral("立向時盤 方位詳細鑑定表")), qPrintable(text.left(300)));
        // simplified() collapses runs of spaces: the window's header has two spaces before the
        // colon, and the PDF layout text need not keep them.
        QVERIFY(text.simplified().contains(QStringLiteral("2001年5月3日 巳の刻 : 東 の方位の詳細鑑定")));
        QCOMPARE(w->report().header, QStringLiteral("2001年5月3日 巳の刻  : 東 の方位の詳細鑑定"));
        QVERIFY(text.contains(QStringLiteral("■■ 鑑定結果 ■■")));
        QVERIFY(text.contains(QStringLiteral("(著作)星倉鑑定所")));
        QVERIFY(text.contains(w->tenbanlbl->text().section(' ', 0, 0)));

        const QString toolPdf = dir.filePath(QStringLiteral("tool.pdf"));
        // The board program is given the fixture database, the output PDF, the east direction of
        // the hour board on 2001/05/03 slot 6, and the same settings folder, so the owner title
        // matches. It must exit with 0.
        QCOMPARE(
            test::runBoardProgram(QStringLiteral(BOARD_PROGRAM),
                                  {QStringLiteral("--db"), fx->dir.path(), QStringLiteral("--pdf"), toolPdf,
                                   QStringLiteral("--detail"), QStringLiteral("東"), QStringLiteral("hour"),
                                   QStringLiteral("2001/05/03"), QStringLiteral("6")},
                                  settingsDir.path()),
            0);
        // The two PDFs must give exactly the same layout text.
        QCOMPARE(pdfText(toolPdf), text);
    }

    void aLongMemoContinuesOnASecondPage() {
        QTemporaryDir dir;
        DetailReport r;
        r.title = QStringLiteral("日盤 方位詳細鑑定表");
        r.header = QStringLiteral("2001年5月3日  : 東南 の方位の詳細鑑定");
        // Forty memo lines, 行0 to 行39, are more than one page holds.
        for (int i = 0; i < 40; ++i) r.memo << QStringLiteral("行%1").arg(i);
        r.footer.title = QStringLiteral("星倉");
        const QString file = dir.filePath(QStringLiteral("long.pdf"));
        Tprntunt layout;
        // writeReportPdf writes the file and calls back with a painter and the layout, which
        // paintDetailReport fills from the report.
        writeReportPdf(file, layout, [&r](QPainter& p, const Tprntunt& l) { paintDetailReport(p, l, r); });
        QCOMPARE(pages(file), 2);
        const QString second = pdfText(
            file, {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2")});
        // 22 lines of 9 pt fit above the footer.
        QVERIFY(second.contains(QStringLiteral("行39")));
        // Page 2 must start after 行21, without repeating the last line of page 1.
        QVERIFY(!second.contains(QStringLiteral("行21 ")));
        QVERIFY(second.contains(QStringLiteral("(著作)星倉")));
        const QString first = pdfText(
            file, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1")});
        // Page 1 holds 行0 to 行21, which is 22 lines, and carries the footer as page 2 does.
        QVERIFY(first.contains(QStringLiteral("行21")));
        QVERIFY(!first.contains(QStringLiteral("行22")));
        QVERIFY(first.contains(QStringLiteral("(著作)星倉")));
    }
};

QTEST_MAIN(Detail)
#include "tst_detail.moc"
