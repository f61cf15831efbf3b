// One board on the screen, on paper and in every window: whatever moves the
// shared day cursor or computes another board before 印刷 or 詳細, the page
// and the window describe the board the screen shows, and that page is the
// board printer's page for the same record.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "boardprogram.h"
#include "boardscreens.h"
#include "captiondbnavi.h"
#include "detailfrm.h"
#include "pdfwords.h"
#include "printjob.h"
#include "prntunt.h"
#include "purposemenu.h"
#include "screenfixture.h"
#include "selectedprinter.h"
#include "settings.h"
#include "uifont.h"

using namespace hoshi;
using namespace hoshi::test;

class OneBoard : public QObject {
    Q_OBJECT
    QTemporaryDir settingsDir, out;
    std::unique_ptr<ScreenFixture> fx;
    std::unique_ptr<FourBoardScreens> screens;
    std::vector<std::unique_ptr<TPurposeMenu>> menus;
    Tprntunt module;
    QString chosen;

    TPurposeMenu& menu(const char* name) {
        for (auto& m : menus)
            if (m->purpose().name == name) return *m;
        throw std::runtime_error(name);
    }

    // 印刷 on a screen, into a PDF file; its words.
    QList<Word> printed(TBoardScreen& screen) {
        screen.prnbtn->click();
        if (!reportedErrors().isEmpty()) qWarning() << reportedErrors();
        return words(chosen);
    }
    // The board printer's page for the words after --pdf FILE.
    QList<Word> toolPage(const QStringList& board) {
        const QString file = out.filePath(QStringLiteral("tool.pdf"));
        const QStringList args =
            QStringList{QStringLiteral("--db"), fx->dir.path(), QStringLiteral("--pdf"), file} + board;
        if (runBoardProgram(QStringLiteral(BOARD_PROGRAM), args, settingsDir.path()) != 0) return {};
        return words(file);
    }
    // The board printer's JSON of a board.
    QJsonObject toolJson(const QStringList& board) {
        QProcess tool;
        tool.start(QStringLiteral(BOARD_PROGRAM),
                   QStringList{QStringLiteral("--db"), fx->dir.path(), QStringLiteral("--json")} + board);
        tool.waitForFinished(30000);
        return QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
    }

private slots:
    void initTestCase() {
        installFontSubstitutes();
        settings::setFolder(settingsDir.path());
        settings::setOwnerTitle(QStringLiteral("星倉鑑定所"));
        selectedPrinter().setOutputFormat(QPrinter::PdfFormat);
        setSaveFileChooser([this](QWidget*, const QString& proposed) {
            return chosen = out.filePath(QFileInfo(proposed).fileName());
        });
    }
    void cleanupTestCase() {
        setSaveFileChooser({});
        selectedPrinter().setOutputFormat(QPrinter::NativeFormat);
        settings::setFolder(QString());
    }
    void init() {
        fx = std::make_unique<ScreenFixture>();
        screens = std::make_unique<FourBoardScreens>(fx->calc, fx->kanmo, fx->store);
        for (TBoardScreen* s : screens->byKind()) s->setPrintModule(&module);
        for (const Purpose& p : purposes())
            menus.push_back(std::make_unique<TPurposeMenu>(p, screens->byKind(), fx->kanmo,
                                                           [] { return QDate(2001, 5, 3); }));
    }
    void cleanup() {
        menus.clear();
        screens.reset();
        fx.reset();
    }

    // The hour board of 2001/05/03 巳 is shown; then the cursor moves away
    // from it in three ways. The printed header and board stay that board's
    // and are the board printer's page; the screen marks that the board is
    // not the current record's.
    void theHourBoardAfterTheCursorMoved() {
        struct Case {
            const char* name;
            std::function<void()> move;
        };
        const Case cases[] = {
            {"後へ on the day screen",
             [this] {
                 screens->day.kanteiClick();
                 screens->day.navigator->clickButton(TCaptionDBNavi::Next);
             }},
            {"a day search", [this] { menu("syori").searches[0].start->click(); }},
            {"a keyboard row move in the hour grid",
             [this] {
                 screens->hour.grid->setFocus();
                 QTest::keyClick(screens->hour.grid, Qt::Key_Down);
             }},
        };
        const QList<Word> expected =
            toolPage({QStringLiteral("hour"), QStringLiteral("2001/05/03"), QStringLiteral("6")});
        QVERIFY(!expected.isEmpty());
        for (const Case& c : cases) {
            fx->store.dayTable.findKey("2001/05/03");
            screens->hour.timeBar->setValue(5);
            screens->hour.kanteiClick();
            QVERIFY(!screens->hour.mismatchlbl->isVisibleTo(&screens->hour));
            c.move();
            QVERIFY2(fx->store.dayTable.recNo() != 0, c.name);
            QVERIFY2(screens->hour.showsOtherRecord(), c.name);
            QVERIFY2(screens->hour.mismatchlbl->isVisibleTo(&screens->hour), c.name);
            QCOMPARE(screens->hour.boardlbl->text(), QStringLiteral("盤:2001/05/03 巳の刻"));
            const QList<Word> page = printed(screens->hour);
            QVERIFY2(printedAt(page, QStringLiteral("2001/05/03"), 20, 20), c.name);
            QVERIFY2(samePage(page, expected), c.name);
            QVERIFY2(reportedErrors().isEmpty(), c.name);
        }
        // Computing the current record ends the mark.
        screens->hour.kanteiClick();
        QVERIFY(!screens->hour.showsOtherRecord());
        QVERIFY(!screens->hour.mismatchlbl->isVisibleTo(&screens->hour));
    }

    // A year search computes year boards after the day board was shown:
    // the day board's detail windows list that day board's patterns, those
    // the board printer gives for it, and print the board printer's page.
    void theDetailAfterAYearSearch() {
        fx->store.dayTable.findKey("2001/05/04"); // patterns in the south-east and the south
        screens->day.kanteiClick();
        menu("kekkon").searches[0].start->click();
        const QJsonObject json = toolJson({QStringLiteral("day"), QStringLiteral("2001/05/04")});
        const QJsonArray palaces = json[QStringLiteral("palaces")].toArray();
        QCOMPARE(palaces.size(), 9);
        screens->day.detailButton->click();
        auto* w = screens->day.findChildren<Tdetailfrm*>(QString(), Qt::FindDirectChildrenOnly).last();
        int withLines = 0;
        for (PalaceNo p : outerPalaces) {
            w->b[static_cast<std::size_t>(p)]->click();
            QStringList expected;
            for (const QJsonValue& v : palaces[p - 1].toObject()[QStringLiteral("lines")].toArray())
                expected << v.toString();
            withLines += !expected.isEmpty();
            const QStringList memo = w->memo->toPlainText().split(QLatin1Char('\n'));
            for (const QString& line : expected) QVERIFY2(memo.contains(line), qPrintable(line));
            for (const QString& line : memo)
                if (line.startsWith(QStringLiteral("■")) && !line.startsWith(QStringLiteral("■格")))
                    QVERIFY2(expected.contains(line), qPrintable(line));
        }
        QVERIFY(withLines > 0);
        w->b[2]->click();
        w->prnbtn->click();
        QVERIFY(reportedErrors().isEmpty());
        QVERIFY(samePage(words(chosen), toolPage({QStringLiteral("--detail"), QStringLiteral("南"),
                                                  QStringLiteral("day"), QStringLiteral("2001/05/04")})));
    }
};

QTEST_MAIN(OneBoard)
#include "tst_oneboard.moc"
