// Every window of the program, filled as a reader sees it, with nothing cut
// off: no control past its parent, no label's or button's text past its
// edge. The test runs at the screen's scale and again at twice it.
#include <QTemporaryDir>
#include <QtTest>

#include "aboutbox.h"
#include "calendarfixture.h"
#include "detailfrm.h"
#include "errorbox.h"
#include "gamensize.h"
#include "houitorifrm.h"
#include "jibanfrm.h"
#include "menu0frm.h"
#include "nenbanfrm.h"
#include "nitibanfrm.h"
#include "oukihlp.h"
#include "planfrm.h"
#include "calendarfrm.h"
#include "purposemenu.h"
#include "screenfixture.h"
#include "settings.h"
#include "teststartup.h"
#include "tukibanfrm.h"
#include "versionfrm.h"
#include "withinwindow.h"
#include "workbench.h"

using namespace hoshi;

class WindowLayout : public QObject {
    Q_OBJECT
    QTemporaryDir settingsDir, calendarDir;
    std::unique_ptr<test::TestStartup> startup;
    std::unique_ptr<Workbench> wb;

    void check(QWidget& w) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList clipped = test::clippedControls(w);
        QVERIFY2(clipped.isEmpty(), qPrintable(w.objectName() + ": " + clipped.join(QStringLiteral(" | "))));
    }

private slots:
    void initTestCase() {
        qInfo("scale %s", qgetenv("QT_SCALE_FACTOR").isEmpty() ? "1" : qgetenv("QT_SCALE_FACTOR").constData());
        test::writeCalendarTable(calendarDir.path(), schema::TableKind::Day, test::fixtureDays);
        test::writeCalendarTable(calendarDir.path(), schema::TableKind::Month, test::fixtureMonths);
        test::writeCalendarTable(calendarDir.path(), schema::TableKind::Year, test::fixtureYears);
        settings::setFolder(settingsDir.path());
        setErrorBoxHandler([](QWidget*, const QString& text) { test::reportedErrors() << text; });
        startup = std::make_unique<test::TestStartup>();
        wb = std::make_unique<Workbench>(startup->make(QDate(2001, 5, 4), calendarDir.path()));
        wb->create();
    }

    void mainWindowAndItsDialogs() {
        check(*wb->menu0frm);
        check(*wb->aboutBox);
        check(*wb->versionfrm);
        check(*wb->oukihlp);
        TGamensize notice;
        check(notice);
    }

    void boardScreensWithTheirBoards() {
        wb->menu0frm->nitibanmenuClick();
        wb->menu0frm->jibanmenuClick();
        wb->menu0frm->tukibanmenuClick();
        wb->menu0frm->nenbanmenuClick();
        for (TBoardScreen* s : std::initializer_list<TBoardScreen*>{wb->nitibanfrm.get(), wb->jibanfrm.get(),
                                                                   wb->tukibanfrm.get(), wb->nenbanfrm.get()}) {
            QVERIFY2(!s->kansi->text().startsWith(QStringLiteral("干支")), qPrintable(s->objectName()));
            check(*s);
        }
        QVERIFY(test::reportedErrors().isEmpty());
    }

    void detailAndDirectionTakingWindows() {
        Tnitibanfrm& day = *wb->nitibanfrm;
        day.kanteiClick();
        day.detailButton->click();
        auto* detail = day.findChildren<Tdetailfrm*>().last();
        check(*detail);
        day.houitoriClick();
        check(*wb->houitorifrm);
    }

    // The good-direction calendar of a day purpose and an hour purpose, and
    // the planner, at their opening size.
    void calendarAndPlannerWindows() {
        for (const char* name : {"kekkon", "siken"}) {
            TPurposeMenu* m = wb->purposeMenu(name);
            m->calendarClick();
            check(*m->calendarWindow());
        }
        check(*wb->planfrm);
    }

    // Each purpose screen after each of its searches has found a period.
    void purposeScreensWithTheirFindings() {
        for (const auto& m : wb->purposeMenus) {
            for (auto& s : m->searches) s.start->click();
            check(*m);
        }
    }
};

QTEST_MAIN(WindowLayout)
#include "tst_windowlayout.moc"
