// Start-up and the main menu: the tune of the day, the sound switch, the
// splash wait, the calculators with their pattern texts, the screen-size
// notice, the store's error at start, and the board menu items.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "calendarfixture.h"
#include "calendartable.h"
#include "dxfcolorbutton.h"
#include "errorbox.h"
#include "gamensize.h"
#include "hoshimidb1.h"
#include "jibanfrm.h"
#include "menu0frm.h"
#include "nenbanfrm.h"
#include "nitibanfrm.h"
#include "oukihlp.h"
#include "purposemenu.h"
#include "screenfixture.h"
#include "settings.h"
#include "teststartup.h"
#include "tukibanfrm.h"
#include "workbench.h"

using namespace hoshi;
using hoshi::test::reportedErrors;

using test::TestStartup;

// Each test function builds its own TestStartup and Workbench; they share only the two temporary
// folders, the calendar tables written once, and the recorded error list, which init empties
// before every function and data row.
class Startups : public QObject {
    Q_OBJECT
    QTemporaryDir settingsDir, calendarDir;

private slots:
    // The three tables are written once for the whole run, and error boxes are turned into entries
    // in reportedErrors so tests can count and read them instead of a modal box blocking.
    void initTestCase() {
        test::writeCalendarTable(calendarDir.path(), schema::TableKind::Day, test::fixtureDays);
        test::writeCalendarTable(calendarDir.path(), schema::TableKind::Month, test::fixtureMonths);
        test::writeCalendarTable(calendarDir.path(), schema::TableKind::Year, test::fixtureYears);
        setErrorBoxHandler([](QWidget*, const QString& text) { reportedErrors() << text; });
    }
    // Qt Test calls this before every test function and every data row, so each row starts with no
    // settings file (the "missing file" case) and with zero recorded errors.
    void init() {
        settings::setFolder(settingsDir.path());
        QFile::remove(settings::filePath());
        reportedErrors().clear();
    }

    void tuneFollowsTheLastDigitOfTheDay() {
        // Only the day's last digit picks the tune: 7, 17 and 27 all give BGM7.wav, and 10, 20 and
        // 30 give BGM0.wav.
        const std::pair<int, const char*> cases[] = {{7, "BGM7.wav"},  {17, "BGM7.wav"}, {27, "BGM7.wav"},
                                                     {10, "BGM0.wav"}, {20, "BGM0.wav"}, {30, "BGM0.wav"},
                                                     {1, "BGM1.wav"},  {31, "BGM1.wav"}};
        for (auto [day, file] : cases) QCOMPARE(tuneOfTheDay(QDate(2026, 1, day)), QString::fromLatin1(file));
        // Month and day are zero-padded: May 3 becomes 05/03.
        QCOMPARE(dateText(QDate(2001, 5, 3)), QStringLiteral("2001/05/03"));
    }

    // Only the exact stored text "True" turns sound on; a missing file also plays, while a
    // hand-written lowercase "true" counts as off.
    void soundSwitchAndSplash_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("plays");
        QTest::newRow("missing file") << QString() << true;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("False") << "False" << false;
    }
    void soundSwitchAndSplash() {
        QFETCH(QString, stored);
        QFETCH(bool, plays);
        // The "true" row first stores off here, then has its whole file overwritten below with
        // CRLF INI text that setSoundOn itself would never write.
        if (!stored.isNull()) settings::setSoundOn(stored == "True");
        if (stored == "true") { // a hand-edited value
            QFile f(settings::filePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[sound]\r\ncheck=true\r\n");
        }
        TestStartup t;
        // The 17th ends in 7, so a playing row expects exactly BGM7.wav.
        Workbench wb(t.make(QDate(2001, 5, 17), calendarDir.path()));
        wb.create();
        QCOMPARE(t.tunes, plays ? QStringList{"BGM7.wav"} : QStringList{});
        // TestStartup records the wait instead of sleeping, so the value is 6000 less the time
        // spent putting the splash up, hence above 5000 and at most 6000.
        QCOMPARE(t.waits.size(), 1); // what is left of the 6000 ms once the splash is up
        QVERIFY(t.waits[0] > 5000 && t.waits[0] <= 6000);
        QVERIFY(wb.calculators);
        // Checks that the pattern texts were assigned to the calculators during create().
        QVERIFY(QString::fromStdString(wb.calculators->kyokaku.kakuText[1]).startsWith("■年悖格："));
        QVERIFY(reportedErrors().isEmpty());
    }

    // The boundary is the width: 798 by 600 already brings the notice, 800 by 600 does not.
    void screenSizeNotice_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("notice");
        QTest::newRow("800x600") << QSize(800, 600) << false;
        QTest::newRow("1024x768") << QSize(1024, 768) << false;
        QTest::newRow("798x600") << QSize(798, 600) << true;
        QTest::newRow("640x480") << QSize(640, 480) << true;
    }
    void screenSizeNotice() {
        QFETCH(QSize, screen);
        QFETCH(bool, notice);
        TestStartup t;
        t.screen = screen;
        bool shown = false;
        // The notice is modal, so create() blocks in its loop; this timer fires from inside that
        // loop, records that it was shown and clicks its end button so create() can return. With
        // no notice it just keeps firing.
        QTimer closer; // closes the notice once its modal loop runs
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<TGamensize*>(QApplication::activeModalWidget())) {
                shown = true;
                d->endbtn->click();
            }
        });
        closer.start(10);
        Workbench wb(t.make(QDate(2001, 5, 3), calendarDir.path()));
        wb.create();
        QCOMPARE(shown, notice);
        QVERIFY(wb.nitibanfrm); // start-up goes on
    }

    void missingCalendarIsReportedAndStartGoesOn() {
        TestStartup t;
        // The folder "/none" does not exist, so the day table 暦日.DB cannot open; start-up reports
        // one error and still builds the board screens.
        Workbench wb(t.make(QDate(2001, 5, 3), calendarDir.path() + "/none"));
        wb.create();
        QCOMPARE(reportedErrors().size(), 1);
        QVERIFY(reportedErrors().first().contains("暦日.DB"));
        QVERIFY(wb.jibanfrm);
        // The second error text wraps the first one, giving the reason the table is closed.
        wb.menu0frm->nitibanmenuClick(); // a closed table: said so, with why, and nothing computed
        QCOMPARE(reportedErrors().size(), 2);
        QVERIFY(reportedErrors().last().startsWith(
            QStringLiteral("暦のテーブル「暦日.DB」が開かれていないため")));
        QVERIFY(reportedErrors().last().contains(reportedErrors().first()));
    }

    void boardMenuItemsOpenOnToday() {
        TestStartup t;
        // May 4 is the second fixture day record, 乙丑 yang 8.
        Workbench wb(t.make(QDate(2001, 5, 4), calendarDir.path()));
        wb.create();
        wb.menu0frm->nitibanmenuClick();
        QVERIFY(wb.nitibanfrm->isVisible());
        QCOMPARE(wb.nitibanfrm->kansi->text(), QStringLiteral("乙丑 [立向日盤] 陽 8 極"));
        wb.menu0frm->jibanmenuClick();
        QCOMPARE(wb.calculators->jiban.jisi, 6);
        QCOMPARE(wb.jibanfrm->boundEdit("ymd")->text(), QStringLiteral("2001/05/04"));
        wb.menu0frm->tukibanmenuClick(); // 2001/05 is not in the fixture: the cursor stays on 2000/12
        QCOMPARE(wb.tukibanfrm->kansi->text(), QStringLiteral("戊子 [立向月盤] 陰 4 極"));
        wb.menu0frm->nenbanmenuClick();
        // The year text has two spaces before the bracket, unlike the day and month texts; the
        // exact string is compared.
        QCOMPARE(wb.nenbanfrm->kansi->text(), QStringLiteral("辛巳  [立向年盤] 陰 8 極"));
        QVERIFY(reportedErrors().isEmpty());

        QVERIFY(wb.menu0frm->oukibtn->isEnabled());
        wb.menu0frm->oukibtn->trigger();
        QVERIFY(wb.oukihlp->isVisible());
        QVERIFY(wb.menu0frm->endbtn->isEnabled());
        for (TdxfColorButton* b : wb.menu0frm->buttons) QVERIFY(b->isEnabled());
        // The main window's client area is a fixed 790 by 512.
        QCOMPARE(wb.menu0frm->centralWidget()->size(), QSize(790, 512));
        QCOMPARE(wb.menu0frm->windowTitle(), QStringLiteral("KorimakiVer3.7"));
    }

    // Each purpose button shows its screen at the desktop's top-left corner,
    // also after the user moved it; a start shows the found board.
    void purposeButtonsShowTheirScreensAtTheCorner() {
        TestStartup t;
        Workbench wb(t.make(QDate(2001, 5, 3), calendarDir.path()));
        wb.create();
        // Eleven purpose menus, in a fixed order from kekkonmenu to myhomemenu.
        QCOMPARE(wb.purposeMenus.size(), std::size_t(11));
        QCOMPARE(wb.purposeMenus.front()->objectName(), QStringLiteral("kekkonmenu"));
        QCOMPARE(wb.purposeMenus.back()->objectName(), QStringLiteral("myhomemenu"));
        // Button object names and purpose names differ for several pairs, such as katu opening
        // syori and kentiku opening myhome.
        const std::pair<const char*, const char*> buttons[] = {
            {"kekkon", "kekkon"}, {"anzan", "ninsin"},   {"syodan", "syodan"},     {"katu", "syori"},
            {"ryokou", "ryoko"},  {"kentiku", "myhome"}, {"enzukuri", "endukuri"}, {"siken", "siken"},
            {"homon", "homon"},   {"wagou", "wagou"},    {"hikkosi", "hikkosi"}};
        for (auto [button, purpose] : buttons) {
            auto* b = wb.menu0frm->findChild<TdxfColorButton*>(QString::fromLatin1(button));
            QVERIFY(b);
            TPurposeMenu* m = wb.purposeMenu(purpose);
            QVERIFY(m && !m->isVisible());
            // Moving the menu away first proves the click itself put it back at 0, 0.
            m->move(200, 150);
            emit b->clicked();
            QVERIFY(m->isVisible());
            QCOMPARE(m->pos(), QPoint(0, 0));
        }
        TPurposeMenu* syori = wb.purposeMenu("syori");
        // From today, May 3, the first search finds May 4 and opens the day board on that record.
        syori->searches[0].start->click();
        QCOMPARE(syori->searches[0].period->text(), QStringLiteral("2001年5月4日"));
        QVERIFY(wb.nitibanfrm->isVisible());
        QCOMPARE(wb.nitibanfrm->kansi->text(), QStringLiteral("乙丑 [立向日盤] 陽 8 極"));
    }

    // Tab from the first purpose button reaches every button of the main
    // window, the twelve colour buttons and the settings button.
    void tabReachesEveryButtonOfTheMainWindow() {
        TestStartup t;
        Workbench wb(t.make(QDate(2001, 5, 3), calendarDir.path()));
        wb.create();
        Tmenu0frm& menu = *wb.menu0frm;
        menu.show();
        menu.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        // The set holds the twelve colour buttons plus the settings button.
        QSet<QWidget*> wanted(menu.buttons.begin(), menu.buttons.end());
        wanted << menu.settingsButton;
        menu.buttons[0]->setFocus();
        QSet<QWidget*> reached;
        // The focus is checked before each Tab, so the starting button counts; 40 presses bound
        // the loop if the tab chain cycles without reaching some button.
        for (int i = 0; i < 40 && reached.size() < wanted.size(); ++i) {
            if (wanted.contains(QApplication::focusWidget())) reached << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(reached, wanted);
    }

    // Qt's own buttons speak Japanese once the translations are loaded.
    void qtTextsInJapanese() {
        QVERIFY(loadJapaneseTranslations());
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel | QMessageBox::Yes);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
        QVERIFY(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("はい"))); // "はい(&Y)"
    }

    void aRefusedEditIsReportedWhenAMenuItemPositions() {
        TestStartup t;
        Workbench wb(t.make(QDate(2001, 5, 4), calendarDir.path()));
        wb.create();
        CalendarTable& days = wb.hoshimidb1->dayTable;
        // A field edit that is never posted leaves the day table in edit state.
        days.setField(0, "bad"); // an edit left in the grid with a key it cannot post
        wb.menu0frm->nitibanmenuClick();
        // The menu item first tries to post the edit, which is refused with an error naming "bad",
        // then computes the record the cursor stays on, giving the second error.
        QCOMPARE(reportedErrors().size(), 2); // the refused post, then the compute of the record it stays on
        QVERIFY(reportedErrors().first().contains("bad"));
        QCOMPARE(days.state(), RecordCursor::State::Edit); // the typed key is kept for correction
        // Discards the edit so the table does not stay in edit state.
        days.cancel();
    }

    void yearMenuOnTheSecondOfJanuary() {
        TestStartup t;
        // January 2, 2000 has no day record, while year 2000 is the fixture's 庚辰 yin 9.
        Workbench wb(t.make(QDate(2000, 1, 2), calendarDir.path()));
        wb.create();
        wb.menu0frm->nenbanmenuClick();
        QCOMPARE(wb.nenbanfrm->kansi->text(), QStringLiteral("庚辰  [立向年盤] 陰 9 極"));
        wb.menu0frm->nitibanmenuClick(); // today missing: the first record's board
        // The day board falls back to the first day record, May 3, 丙寅 yang 1.
        QCOMPARE(wb.nitibanfrm->kansi->text(), QStringLiteral("丙寅 [立向日盤] 陽 1 極"));
    }
};

// Creates the application and runs every private slot in order, with init before each.
QTEST_MAIN(Startups)
#include "tst_startup.moc"
