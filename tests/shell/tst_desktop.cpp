// On a desktop with a window manager (Xvfb and openbox, started by the test
// run): the splash painted at once, each window placed where it belongs
// whatever the window manager would choose, and the keyboard focus seen.
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "calendarfixture.h"
#include "detailfrm.h"
#include "dxfcolorbutton.h"
#include "errorbox.h"
#include "focusring.h"
#include "menu0frm.h"
#include "nitibanfrm.h"
#include "purposemenu.h"
#include "screenfixture.h"
#include "settings.h"
#include "teststartup.h"
#include "workbench.h"

using namespace hoshi;

namespace {

// The share of pixels that differ between two pictures of the same size.
double differing(const QImage& a, const QImage& b) {
    qsizetype n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return double(n) / double(a.width() * a.height());
}

QImage grabScreen(const QRect& r) {
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

} // namespace

class Desktop : public QObject {
    Q_OBJECT
    QTemporaryDir settingsDir, calendarDir;

private slots:
    void initTestCase() {
        // A window manager decorates windows: without one these tests prove nothing.
        QWidget probe;
        probe.resize(200, 100);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        QTRY_VERIFY2(probe.frameGeometry().height() > probe.height(), "no window manager on this display");
        test::writeCalendarTable(calendarDir.path(), schema::TableKind::Day, test::fixtureDays);
        test::writeCalendarTable(calendarDir.path(), schema::TableKind::Month, test::fixtureMonths);
        test::writeCalendarTable(calendarDir.path(), schema::TableKind::Year, test::fixtureYears);
        settings::setFolder(settingsDir.path());
        setErrorBoxHandler([](QWidget*, const QString& text) { test::reportedErrors() << text; });
    }

    // The program's splash is on the screen while the start-up waits its six
    // seconds, not only after. The bound is half the wait: wide enough for a
    // loaded or sanitized build, far short of a splash that paints only once
    // the wait is over. How soon it came is printed, not judged.
    void splashIsPaintedAtOnce() {
        QRect middle(QPoint(), QSize(240, 240));
        middle.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
        const QImage empty = grabScreen(middle);
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        program.setProcessEnvironment(env);
        QElapsedTimer launched;
        launched.start();
        program.start(QStringLiteral(HOSHIKURA_PROGRAM), {});
        qint64 painted = -1;
        while (launched.elapsed() < 5000 && painted < 0) {
            if (differing(grabScreen(middle), empty) > 0.5) painted = launched.elapsed();
            else QTest::qWait(5);
        }
        program.kill();
        program.waitForFinished();
        QVERIFY2(painted >= 0, "the splash never showed");
        qInfo("the splash showed %lld ms after launch", painted);
        QVERIFY2(painted <= 3000,
                 qPrintable(QStringLiteral("the splash showed after %1 ms").arg(painted)));
    }

    // Each purpose screen stands at the desktop's top-left corner (its
    // frame's corner at 0, 0), wherever it was and whatever the window
    // manager's own placement would be.
    void purposeScreensAtTheTopLeft() {
        test::TestStartup t;
        Workbench wb(t.make(QDate(2001, 5, 3), calendarDir.path()));
        wb.create();
        wb.menu0frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(wb.menu0frm.get()));
        for (const auto& m : wb.purposeMenus) {
            wb.menu0frm->purposeClick(m->purpose().name);
            QVERIFY(QTest::qWaitForWindowExposed(m.get()));
            QTRY_COMPARE(m->frameGeometry().topLeft(), QPoint(0, 0));
        }
        TPurposeMenu& moved = *wb.purposeMenus.front();
        moved.move(400, 300); // moved away by the reader, still open
        QTRY_COMPARE(moved.frameGeometry().topLeft(), QPoint(400, 300));
        wb.menu0frm->purposeClick(moved.purpose().name);
        QTRY_COMPARE(moved.frameGeometry().topLeft(), QPoint(0, 0));
        moved.move(300, 200); // moved away, then closed
        QTRY_COMPARE(moved.frameGeometry().topLeft(), QPoint(300, 200));
        moved.close();
        wb.menu0frm->purposeClick(moved.purpose().name);
        QVERIFY(QTest::qWaitForWindowExposed(&moved));
        QTRY_COMPARE(moved.frameGeometry().topLeft(), QPoint(0, 0));
    }

    // A board screen opens in the middle of the desktop; each detail window
    // opens 32 pixels right of and below the one opened before it; the
    // focused control has a ring that the screen shows.
    void boardScreenDetailsAndFocus() {
        test::TestStartup t;
        Workbench wb(t.make(QDate(2001, 5, 3), calendarDir.path()));
        wb.create();
        FocusRing ring;
        wb.menu0frm->show();
        wb.menu0frm->nitibanmenuClick();
        Tnitibanfrm& day = *wb.nitibanfrm;
        QVERIFY(QTest::qWaitForWindowExposed(&day));
        const QRect desk = day.screen()->availableGeometry();
        QTRY_VERIFY(day.frameGeometry().height() > day.height());
        const int decoration = day.frameGeometry().height() - day.height();
        QVERIFY(std::abs(day.geometry().center().x() - desk.center().x()) <= 1);
        QVERIFY(std::abs(day.frameGeometry().center().y() - desk.center().y()) <= decoration);

        // The ring: orange just outside the focused button, on the navy board.
        day.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&day));
        const QRect button(day.detailButton->mapTo(&day, QPoint(0, 0)), day.detailButton->size());
        const QPoint outside(button.left() - 1, button.center().y());
        auto pixel = [&] {
            return day.screen()->grabWindow(day.winId()).toImage().pixelColor(outside * day.devicePixelRatio());
        };
        const QColor before = pixel();
        day.detailButton->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(ring.target(), static_cast<QWidget*>(day.detailButton));
        QTRY_VERIFY2(pixel().red() > 200 && pixel().green() > 100 && pixel().blue() < 80,
                     qPrintable(pixel().name()));
        QVERIFY2(before.red() < 200, qPrintable(before.name())); // not orange before

        day.detailButton->click();
        day.detailButton->click();
        const QList<Tdetailfrm*> details = day.findChildren<Tdetailfrm*>();
        QCOMPARE(details.size(), 2);
        for (Tdetailfrm* d : details) QVERIFY(QTest::qWaitForWindowExposed(d));
        QTRY_COMPARE(details[1]->frameGeometry().topLeft() - details[0]->frameGeometry().topLeft(), QPoint(32, 32));
        for (Tdetailfrm* d : details) d->close();
    }
};

QTEST_MAIN(Desktop)
#include "tst_desktop.moc"
