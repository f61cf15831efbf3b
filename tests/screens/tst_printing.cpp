// Printing: the print module's layout at several resolutions, the board
// report as printed (read back from the PDF with pdftotext -bbox), the
// board screens and the board printer drawing the same page, and a real
// job through the print service to a CUPS PDF queue.
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

#include "boardprogram.h"
#include "boardreport.h"
#include "boardscreens.h"
#include "filereplace.h"
#include "momentdialog.h"
#include "pdfwords.h"
#include "printjob.h"
#include "prntunt.h"
#include "screenfixture.h"
#include "selectedprinter.h"
#include "settings.h"
#include "uifont.h"

using namespace hoshi;
using hoshi::test::reportedErrors;
using namespace hoshi::test;

namespace {

// Each test's PDFs go into its own QTemporaryDir, so every file is removed when that directory
// goes out of scope.
QString pdfIn(const QTemporaryDir& dir, const QString& name) {
    return dir.filePath(name);
}

} // namespace

class Printing : public QObject {
    Q_OBJECT
    QTemporaryDir settingsDir;

    // Builds one fixed report that exercises every printed field: a header, six slots in each of
    // the nine palaces, a five-line memo for palace 1 and three-line memos for the outer palaces.
    static BoardReport sampleReport() {
        BoardReport r;
        r.suffix = QStringLiteral("日盤   鑑定表");
        r.header = {QStringLiteral("2001/05/03"), QStringLiteral("丙寅"), QStringLiteral("陽"),
                    QStringLiteral("1")};
        // Index 0 is left empty so that s runs 1..6 and indexes the names directly. Slots 3 and 6
        // get the bare name in every palace; the others add the palace number, so slot 1 of palace
        // 4 reads "天蓬4".
        const char* names[] = {"", "天蓬", "一白", "甲", "休門", "直符", "乙"};
        for (int s = 1; s <= 6; ++s)
            for (int p = 1; p <= 9; ++p)
                r.slot[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)] =
                    QString::fromUtf8(names[s]) + (s == 3 || s == 6 ? QString() : QString::number(p));
        // Palace 1 gets five memo lines so that the line pitch can be checked later.
        r.memo[1] = {QStringLiteral("一行目"), QStringLiteral("二行目"), QStringLiteral("三行目"),
                     QStringLiteral("四行目"), QStringLiteral("五行目")};
        // A reading of about forty full-width characters.
        const QString reading = QStringLiteral(
            "鉄の斧が岩山にはね返されるように、力ずくで進めても徒労に終わり、怪我をしやすい方位です。");
        // Palace 1 is skipped so that its five-line memo is not overwritten. Every other outer
        // palace gets the long reading, which must wrap inside its block.
        for (PalaceNo p : outerPalaces)
            if (p != 1)
                r.memo[static_cast<std::size_t>(p)] = {QStringLiteral("<南東> ×"), reading,
                                                       QStringLiteral("■格:風遁")};
        return r;
    }

    // Renders the report to `file` through writeReportPdf with a freshly made layout. It then
    // reads the words back with their boxes, which are the positions the tests compare.
    static QList<Word> printed(const BoardReport& r, const QString& file) {
        Tprntunt layout;
        writeReportPdf(file, layout, [&r](QPainter& p, const Tprntunt& l) { paintBoardReport(p, l, r); });
        return words(file);
    }

private slots:
    void initTestCase() {
        // Font substitutes are installed before anything is painted, so the glyph boxes read back
        // do not depend on the fonts the machine has.
        installFontSubstitutes();
        // Points settings at a temporary folder so that no test reads or writes the user's own
        // settings. cleanupTestCase clears it again.
        settings::setFolder(settingsDir.path());
        // QProcess::execute returns a negative value when the program cannot be started or
        // crashes, so a missing pdftotext stops the whole run here.
        if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) < 0)
            QFAIL("pdftotext (poppler-utils) is needed to read the printed pages");
    }
    void cleanupTestCase() { settings::setFolder(QString()); }

    void layoutAtSeveralResolutions() {
        struct Case {
            int dpi;
            float dotsPerMm;
            int mm20, mm275;
        };
        // dotsPerMm is dpi / 25.4, and a column is millimetres × dotsPerMm, rounded. At 600 dpi,
        // 20 mm is 20 × 23.62205 = 472.44, giving 472. At 1200 dpi, 20 × 47.24409 = 944.88, giving
        // 945.
        const Case cases[] = {{600, 23.62205f, 472, 6496},
                              {300, 11.811024f, 236, 3248},
                              {360, 14.173228f, 283, 3898},
                              {1200, 47.24409f, 945, 12992}};
        for (const Case& c : cases) {
            Tprntunt t;
            t.prepareLayout(c.dpi);
            QCOMPARE(t.dotsPerMm, c.dotsPerMm);
            QCOMPARE(t.mmDots[20], c.mm20);
            QCOMPARE(t.mmDots[275], c.mm275);
            // The fourth vertical grid line sits at 20 + 3 × 50 = 170 mm, the right edge of the
            // third palace column. The first horizontal line sits at 30 mm, the top of the first
            // palace row.
            QCOMPARE(t.gridX[4], t.mmDots[170]);
            QCOMPARE(t.gridY[1], t.mmDots[30]);
            QCOMPARE(t.slotPos[6][9],
                     QPoint(t.mmDots[155], t.mmDots[108])); // palace 9 at (120, 90) + (35, 18)
            // Memo block 6 is column 2 and row 1 of the memo grid, which start at 20 + 2 × 55 =
            // 130 mm and at 180 mm.
            QCOMPARE(t.memoPos[6], QPoint(t.mmDots[130], t.mmDots[180]));
            QCOMPARE(t.titlePos, QPoint(t.mmDots[60], t.mmDots[10]));
        }
        // roundDots rounds halves to even: 2.5 gives 2 and 3.5 gives 4.
        QCOMPARE(Tprntunt::roundDots(2.5), 2);
        QCOMPARE(Tprntunt::roundDots(3.5), 4);
        QCOMPARE(Tprntunt::roundDots(472.44), 472);
        Tprntunt t;
        // A resolution of zero would divide into no dots per millimetre, so prepareLayout must
        // refuse it with OutOfRangeError.
        QVERIFY_THROWS_EXCEPTION(OutOfRangeError, t.prepareLayout(0));
    }

    void reportPositionsAndFooter() {
        QTemporaryDir dir;
        BoardReport r = sampleReport();
        r.footer.title = QStringLiteral("星倉鑑定所");
        r.footer.tel = QStringLiteral("03-1234-5678");
        const QList<Word> ws = printed(r, pdfIn(dir, QStringLiteral("r.pdf")));
        QVERIFY(!ws.isEmpty());
        QVERIFY(printedAt(ws, QStringLiteral("奇門遁甲"), 60, 10));
        // The four header fields are printed as one comma-joined word at (20, 20).
        QVERIFY(printedAt(ws, QStringLiteral("2001/05/03,丙寅,陽,1"), 20, 20));
        // The compass points sit outside the palace grid, centred on its sides.
        for (auto [text, x, y] : {std::tuple{"南", 90, 26}, {"北", 90, 117}, {"東", 17, 70}, {"西", 167, 70}})
            QVERIFY2(printedAt(ws, QString::fromUtf8(text), x, y), text);
        for (int p = 1; p <= 9; ++p) {
            // Palace p lies in column (p − 1) % 3 and row (p − 1) / 3. Palace 5, for example,
            // starts at (20 + 50, 30 + 30) = (70, 60). dx and dy then give each slot's offset
            // within that palace.
            const int x0 = 20 + 50 * ((p - 1) % 3), y0 = 30 + 30 * ((p - 1) / 3);
            const int dx[] = {0, 5, 20, 35, 5, 20, 35}, dy[] = {0, 7, 7, 7, 18, 18, 18};
            for (int s = 1; s <= 6; ++s)
                QVERIFY2(printedAt(ws, r.slot[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)],
                                   x0 + dx[s], y0 + dy[s]),
                         qPrintable(QStringLiteral("slot %1 palace %2").arg(s).arg(p)));
        }
        // A five-line box: 5 mm apart, the last 20 mm below the block's top.
        for (int i = 0; i < 5; ++i) QVERIFY(printedAt(ws, r.memo[1][i], 20, 130 + 5 * i));
        QVERIFY(printedAt(ws, QStringLiteral("(著作)星倉鑑定所"), 40, 275));
        // The telephone number may be read back as part of the footer word at (40, 275) or as a
        // word of its own elsewhere, so either one passes.
        QVERIFY(printedAt(ws, QStringLiteral("03-1234-5678"), 40, 275) ||
                std::any_of(ws.begin(), ws.end(),
                            [](const Word& w) { return w.text == QStringLiteral("03-1234-5678"); }));
        // When a number is given, a "TEL" label is printed before it.
        QVERIFY(
            std::any_of(ws.begin(), ws.end(), [](const Word& w) { return w.text == QStringLiteral("TEL"); }));

        // The other two footers: no number, nothing at all.
        r.footer.tel.clear();
        // With only a title, the footer keeps its prefix and title but loses the "TEL" label.
        QList<Word> titleOnly = printed(r, pdfIn(dir, QStringLiteral("t.pdf")));
        QVERIFY(printedAt(titleOnly, QStringLiteral("(著作)星倉鑑定所"), 40, 275));
        QVERIFY(std::none_of(titleOnly.begin(), titleOnly.end(),
                             [](const Word& w) { return w.text == QStringLiteral("TEL"); }));
        r.footer.title.clear();
        QVERIFY(
            printedAt(printed(r, pdfIn(dir, QStringLiteral("n.pdf"))), QStringLiteral("(著作)"), 40, 275));
    }

    // Each reading is broken within its block: no two blocks' texts meet,
    // nothing crosses the printable width, a block keeps its 5 mm pitch.
    void readingsStayInTheirBlocks() {
        QTemporaryDir dir;
        const QList<Word> ws = printed(sampleReport(), pdfIn(dir, QStringLiteral("w.pdf")));
        // 210 mm is the A4 width; no word may reach past the right margin.
        const double printableWidth = 210 - 2 * pageMargin;
        QList<QPair<int, QRectF>> blocks;
        for (const Word& w : ws) {
            QVERIFY2(w.box.right() <= printableWidth, qPrintable(w.text));
            // Only words whose top lies between 128 and 272 mm belong to memo blocks. The title,
            // the grid and the footer at 275 mm are skipped.
            if (w.box.top() < 128 || w.box.top() > 272) continue;
            // Blocks are 50 mm wide on a 55 mm pitch, starting at 20, 75 and 130 mm, so left edges
            // below 73 and below 128 pick the first two columns. Rows start near 130, 180 and 230
            // mm and are split at 178 and 228.
            const int col = w.box.left() < 73 ? 0 : w.box.left() < 128 ? 1 : 2;
            const int row = w.box.top() < 178 ? 0 : w.box.top() < 228 ? 1 : 2;
            // A third-column word must end by 20 + 110 + 50 = 180 mm; the extra 0.5 mm absorbs
            // rounding in the read-back boxes.
            QVERIFY2(w.box.right() <= 20 + 55 * col + 50 + 0.5, qPrintable(w.text)); // within its 50 mm
            // The block index is row × 3 + col, so the top middle block is index 1.
            blocks << qMakePair(row * 3 + col, w.box);
        }
        // Words from different blocks must never overlap.
        for (const auto& a : blocks)
            for (const auto& b : blocks)
                if (a.first != b.first) QVERIFY(!a.second.intersects(b.second));
        // The reading of the south block took several lines, 5 mm apart.
        QList<double> tops;
        // Words on one line share a top, so tops within 0.3 mm are counted once. This leaves one
        // entry per printed line of block 1.
        for (const auto& b : blocks)
            if (b.first == 1 && std::none_of(tops.begin(), tops.end(),
                                             [&](double t) { return std::abs(t - b.second.top()) < 0.3; }))
                tops << b.second.top();
        // The heading, the wrapped reading and the last line give at least four lines, which only
        // happens if the reading wrapped.
        QVERIFY(tops.size() >= 4);
        std::sort(tops.begin(), tops.end());
        for (int i = 1; i < tops.size(); ++i) QVERIFY(std::abs(tops[i] - tops[i - 1] - 5) < 0.3);
    }

    // The board screen prints what it shows; the board printer writes the
    // same page for the same record.
    void screenAndBoardPrinterPrintTheSamePage() {
        test::ScreenFixture fx;
        test::FourBoardScreens screens(fx.calc, fx.kanmo, fx.store);
        Tprntunt module;
        QTemporaryDir dir;
        // The footer comes from settings; an empty number means the pages carry the title-only
        // footer.
        settings::setOwnerTitle(QStringLiteral("星倉鑑定所"));
        settings::setOwnerTel(QString());
        struct Case {
            TBoardScreen* screen;
            std::function<void()> compute;
            QStringList args;
            QString header;
        };
        const Case cases[] = {
            {&screens.day,
             [&] { screens.day.kanteiClick(); },
             {QStringLiteral("day"), QStringLiteral("2001/05/03")},
             QStringLiteral("2001/05/03,丙寅,陽,1")},
            {&screens.hour,
             [&] {
                 // Bar value 5 selects the slot given to the board program as "6", because both
                 // pages must match.
                 screens.hour.timeBar->setValue(5);
                 screens.hour.kanteiClick();
             },
             {QStringLiteral("hour"), QStringLiteral("2001/05/03"), QStringLiteral("6")},
             QStringLiteral("2001/05/03")}, // then "巳の刻,丙寅,陽,1" as the next word
            {&screens.month,
             [&] {
                 fx.store.monthTable.findKey("2001/02");
                 screens.month.kanteiClick();
             },
             {QStringLiteral("month"), QStringLiteral("2001/02")},
             QStringLiteral("2001/02,庚寅,陽,2")},
            {&screens.year,
             [&] {
                 fx.store.yearTable.findKey("1984");
                 screens.year.nenbanbtnClick();
             },
             {QStringLiteral("date"), QStringLiteral("year"), QStringLiteral("1984")},
             QStringLiteral("1984,甲子,陰,5")},
        };
        // PDF output makes the screen's print path write a file, whether or not a printer is
        // installed.
        selectedPrinter().setOutputFormat(QPrinter::PdfFormat); // the PDF path, whatever is installed
        QString chosen;
        // Records the file name the screen proposes and redirects it into the temporary directory,
        // keeping only the name.
        setSaveFileChooser([&](QWidget*, const QString& proposed) {
            chosen = proposed;
            return dir.filePath(QFileInfo(proposed).fileName());
        });
        for (const Case& c : cases) {
            c.screen->setPrintModule(&module);
            c.compute();
            // The print button is enabled only once a board has been computed.
            QVERIFY(c.screen->prnbtn->isEnabled());
            c.screen->prnbtn->click();
            QVERIFY2(reportedErrors().isEmpty(), qPrintable(reportedErrors().join('\n')));
            const QString screenPdf = dir.filePath(QFileInfo(chosen).fileName());
            QVERIFY2(QFileInfo::exists(screenPdf), qPrintable(screenPdf));
            const QString toolPdf = dir.filePath(QStringLiteral("tool.pdf"));
            // The board program reads the fixture's database and writes its page to toolPdf. The
            // case's own arguments follow the options.
            const QStringList args =
                QStringList{QStringLiteral("--db"), fx.dir.path(), QStringLiteral("--pdf"), toolPdf} + c.args;
            QCOMPARE(test::runBoardProgram(QStringLiteral(BOARD_PROGRAM), args, settingsDir.path()), 0);
            const QList<Word> a = words(screenPdf), b = words(toolPdf);
            QVERIFY(!a.isEmpty());
            // The same word count, text and position within 0.05 mm means both paths drew the same
            // page.
            QCOMPARE(a.size(), b.size());
            for (int i = 0; i < a.size(); ++i) {
                QCOMPARE(a[i].text, b[i].text);
                QVERIFY(std::abs(a[i].box.left() - b[i].box.left()) < 0.05);
                QVERIFY(std::abs(a[i].box.top() - b[i].box.top()) < 0.05);
            }
            QVERIFY2(printedAt(a, c.header, 20, 20), qPrintable(c.header));
            QVERIFY(printedAt(a, QStringLiteral("(著作)星倉鑑定所"), 40, 275));
        }
        // The last case run is the year board, so this checks the name proposed for it.
        QCOMPARE(QFileInfo(chosen).fileName(), QStringLiteral("鑑定表-年盤-1984.pdf"));
        // The hour board's proposed name carries the date with dashes and the slot's sign.
        const QList<Word> hourWords = words(dir.filePath(QStringLiteral("鑑定表-時盤-2001-05-03-巳.pdf")));
        QVERIFY(std::any_of(hourWords.begin(), hourWords.end(),
                            [](const Word& w) { return w.text == QStringLiteral("巳の刻,丙寅,陽,1"); }));
        // Restores the default chooser and native output so the tests that follow start from the
        // normal settings.
        setSaveFileChooser({});
        selectedPrinter().setOutputFormat(QPrinter::NativeFormat);
    }

    // The board of a moment, printed from the hour screen and by the board
    // printer: the same page, the moment and the slot change near it above
    // the title.
    void screenAndBoardPrinterPrintTheSameMoment() {
        test::ScreenFixture fx;
        test::FourBoardScreens screens(fx.calc, fx.kanmo, fx.store);
        Tprntunt module;
        QTemporaryDir dir;
        Tjibanfrm& hour = screens.hour;
        hour.setPrintModule(&module);
        // The dialog's fields mirror the board program's arguments below: same date and time,
        // longitude 141.35, and clock index 1 against "--clock local".
        hour.momentButton->click();
        hour.momentDialog->dateEdit->setText(QStringLiteral("2001/05/03"));
        hour.momentDialog->timeEdit->setText(QStringLiteral("12:25"));
        hour.momentDialog->placeBox->setCurrentIndex(0);
        hour.momentDialog->longitudeEdit->setText(QStringLiteral("141.35"));
        hour.momentDialog->clockBox->setCurrentIndex(1);
        hour.momentDialog->showButton->click();
        QCOMPARE(hour.slot(), 7);
        selectedPrinter().setOutputFormat(QPrinter::PdfFormat);
        const QString screenPdf = dir.filePath(QStringLiteral("screen.pdf"));
        setSaveFileChooser([&](QWidget*, const QString&) { return screenPdf; });
        hour.prnbtn->click();
        QVERIFY2(reportedErrors().isEmpty(), qPrintable(reportedErrors().join('\n')));
        const QString toolPdf = dir.filePath(QStringLiteral("tool.pdf"));
        QCOMPARE(test::runBoardProgram(QStringLiteral(BOARD_PROGRAM),
                                       {QStringLiteral("--db"), fx.dir.path(), QStringLiteral("--pdf"),
                                        toolPdf, QStringLiteral("at"), QStringLiteral("2001/05/03 12:25"),
                                        QStringLiteral("--longitude"), QStringLiteral("141.35"),
                                        QStringLiteral("--clock"), QStringLiteral("local")},
                                       settingsDir.path()),
                 0);
        const QList<Word> a = words(screenPdf), b = words(toolPdf);
        QVERIFY(samePage(a, b));
        // The moment line is printed at y 0, above the title at 10 mm.
        QVERIFY(printedAt(a, QStringLiteral("地方時"), 20, 0));
        QVERIFY(std::any_of(a.begin(), a.end(),
                            [](const Word& w) { return w.text.startsWith(QStringLiteral("刻の変わり目")); }));
        setSaveFileChooser({});
        selectedPrinter().setOutputFormat(QPrinter::NativeFormat);
    }

    void aFailingJobIsReported() {
        test::ScreenFixture fx;
        test::FourBoardScreens screens(fx.calc, fx.kanmo, fx.store);
        Tprntunt module;
        screens.day.setPrintModule(&module);
        screens.day.kanteiClick();
        selectedPrinter().setOutputFormat(QPrinter::PdfFormat);
        // A folder that does not exist makes the job fail when the file is opened.
        setSaveFileChooser(
            [](QWidget*, const QString&) { return QStringLiteral("/nonexistent/folder/x.pdf"); });
        screens.day.prnbtn->click();
        // Exactly one error is expected, and it names the file.
        QCOMPARE(reportedErrors().size(), 1);
        QVERIFY(reportedErrors().first().contains(QStringLiteral("/nonexistent/folder/x.pdf")));
        // The busy cursor must be restored on failure as well.
        QVERIFY(!QGuiApplication::overrideCursor());
        setSaveFileChooser(
            [](QWidget*, const QString&) { return QString(); }); // cancelled: nothing, no error
        screens.day.prnbtn->click();
        // The count stays at 1 because a cancelled chooser adds no error.
        QCOMPARE(reportedErrors().size(), 1);
        setSaveFileChooser({});
        selectedPrinter().setOutputFormat(QPrinter::NativeFormat);
    }

    // A PDF that cannot be written whole is not written at all: the old
    // file stays, the failure is an error in Japanese, and the board
    // printer exits 2.
    void aFailedPdfWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("old.pdf"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("the earlier report");
        }
        // The replacement must be a lambda without captures to pass as a WriteCall, so its counter
        // is a static. It is reset at each run.
        static int calls = 0;
        calls = 0;
        const WriteCall previous =
            exchangeWriteCall([](int fd, const void* data, std::size_t size) -> ssize_t {
                // The first call writes at most 100 bytes and the rest fail with ENOSPC. This
                // forces a short write followed by a full disk part-way through the file.
                if (++calls > 1) {
                    errno = ENOSPC;
                    return -1;
                }
                return ::write(fd, data, std::min<std::size_t>(size, 100));
            });
        Tprntunt layout;
        const BoardReport r = sampleReport();
        try {
            writeReportPdf(file, layout, [&r](QPainter& p, const Tprntunt& l) { paintBoardReport(p, l, r); });
            QFAIL("a full disk was reported as success");
        } catch (const Error& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("ディスクに空きがありません")),
                     e.what());
        }
        // The real write call is put back before the file is read, so the checks below use normal
        // I/O.
        exchangeWriteCall(previous);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("the earlier report"));
        // Listing hidden files as well shows that no partly written temporary file was left beside
        // the old one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("old.pdf")});

        test::ScreenFixture fx;
        // Every write to /dev/full fails with ENOSPC, so the board program must report the failure
        // with exit status 2.
        QCOMPARE(test::runBoardProgram(QStringLiteral(BOARD_PROGRAM),
                                       {QStringLiteral("--db"), fx.dir.path(), QStringLiteral("--pdf"),
                                        QStringLiteral("/dev/full"), QStringLiteral("day"),
                                        QStringLiteral("2001/05/03")},
                                       settingsDir.path()),
                 2);
    }

    // A real job through the print service to the CUPS PDF queue that the
    // test script sets up.
    void throughThePrintService() {
        const QString queue = QStringLiteral("HoshikuraPDF");
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-p"), queue});
        // lpstat exits with a non-zero status when the queue is unknown, and the test is skipped
        // if it does not answer within 10 s.
        if (!lpstat.waitForFinished(10000) || lpstat.exitCode() != 0)
            QSKIP("no CUPS queue HoshikuraPDF: the print service could not be started here "
                  "(scripts/start-cups.sh)");
        test::ScreenFixture fx;
        test::FourBoardScreens screens(fx.calc, fx.kanmo, fx.store);
        Tprntunt module;
        screens.day.setPrintModule(&module);
        screens.day.kanteiClick();
        QPrinter& printer = selectedPrinter();
        // Native format sends the job through CUPS to the named queue instead of writing a PDF
        // directly.
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(queue);
        // These are the folders where the CUPS PDF queue may place its output.
        const QStringList outDirs = {QDir::homePath() + QStringLiteral("/PDF"),
                                     QStringLiteral("/var/spool/cups-pdf/ANONYMOUS")};
        auto pdfs = [&] {
            QStringList all;
            for (const QString& d : outDirs)
                for (const QFileInfo& f : QDir(d).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
                    all << f.absoluteFilePath();
            return all;
        };
        // The files present before the click are remembered so that only the new output is taken.
        const QStringList before = pdfs();
        screens.day.prnbtn->click();
        QVERIFY2(reportedErrors().isEmpty(), qPrintable(reportedErrors().join('\n')));
        QString out;
        QElapsedTimer waited;
        waited.start();
        // The folders are polled every 250 ms for up to 60 s. A new file counts only once words
        // can be read from it, which skips files still being written.
        while (out.isEmpty() && waited.elapsed() < 60000) {
            for (const QString& f : pdfs())
                if (!before.contains(f) && !words(f).isEmpty()) out = f;
            if (out.isEmpty()) QTest::qWait(250);
        }
        QVERIFY2(!out.isEmpty(), "the CUPS PDF queue wrote no file within 60 s");
        // The queue prints through PostScript, so its PDF's glyphs come back
        // without their characters; what was printed is checked by its
        // layout: the same words, each where the same report put it.
        const QList<Word> ws = words(out);
        QTemporaryDir dir;
        // Rebuilds the report from the record the screen shows and the footer from settings.
        // Painted directly, it gives the positions the queue's page should match.
        const BoardReport r = reportOf(screens.day.shown(), footerFromSettings());
        Tprntunt layout;
        const QString direct = dir.filePath(QStringLiteral("direct.pdf"));
        writeReportPdf(direct, layout, [&r](QPainter& p, const Tprntunt& l) { paintBoardReport(p, l, r); });
        const QList<Word> expected = words(direct);
        QVERIFY(!ws.isEmpty() && !expected.isEmpty());
        // Aligned on the title's first word (its glyph boxes are taller, so
        // the bottoms are compared); a word or two may run together.
        const QPointF shift = QPointF(ws[0].box.left(), ws[0].box.bottom()) -
                              QPointF(expected[0].box.left(), expected[0].box.bottom());
        int found = 0;
        for (const Word& e : expected)
            found += std::any_of(ws.begin(), ws.end(), [&](const Word& w) {
                return std::abs(w.box.left() - e.box.left() - shift.x()) < 0.5 &&
                       std::abs(w.box.bottom() - e.box.bottom() - shift.y()) < 1.0;
            });
        // Integer arithmetic: with 200 expected words, at least 190 must be found.
        QVERIFY2(
            found >= expected.size() * 95 / 100,
            qPrintable(
                QStringLiteral("%1 of %2 words where the report puts them").arg(found).arg(expected.size())));
        // Words running together may change the count by at most three.
        QVERIFY(std::abs(ws.size() - expected.size()) <= 3);
        // The queue's output lies outside the temporary directory, so it is removed here.
        QFile::remove(out);
    }
};

QTEST_MAIN(Printing)
#include "tst_printing.moc"
