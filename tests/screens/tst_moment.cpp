// 「日時から」 on the hour screen: a moment puts the day table's cursor and
// the time bar on its board, names what is near, opens the board across it,
// and the report of that board carries the moment.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include "boardscreens.h"
#include "calendartable.h"
#include "generator/koyomi.h"
#include "jibanfrm.h"
#include "momentdialog.h"
#include "places.h"
#include "qtext.h"
#include "screenfixture.h"
#include "settings.h"

using namespace hoshi;
using hoshi::test::reportedErrors;

namespace {

// The generated day records of 1–14 December 2026 (大雪 begins on the 7th at 11:53).
std::vector<std::vector<std::string>> decemberDays() {
    // Generates the day records from 2026/12/01 to 2026/12/14 and copies each record's fields into
    // a row of strings for the fixture.
    koyomi::KoyomiOptions o;
    o.from = {2026, 12, 1};
    o.to = {2026, 12, 14};
    std::vector<std::vector<std::string>> rows;
    for (const CalendarRecord& r : koyomi::generateKoyomi(o).days) rows.emplace_back(r.f.begin(), r.f.end());
    return rows;
}

} // namespace

class MomentTest : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    std::unique_ptr<test::ScreenFixture> fx;
    std::unique_ptr<test::FourBoardScreens> screens;
    Tjibanfrm* hour = nullptr;
    TMomentDialog* dialog = nullptr;

    // Fills in every field and presses show. Place index 0 is the entry besides the two saved
    // places, so the typed longitude is the one used.
    void enter(const char* date, const char* time, const char* longitude, Clock clock) {
        dialog->dateEdit->setText(QString::fromUtf8(date));
        dialog->timeEdit->setText(QString::fromUtf8(time));
        dialog->placeBox->setCurrentIndex(0);
        dialog->longitudeEdit->setText(QString::fromUtf8(longitude));
        dialog->clockBox->setCurrentIndex(static_cast<int>(clock));
        dialog->showButton->click();
    }
    // Key of the record under the hour screen's table cursor, such as "2026/12/13".
    QString currentKey() const { return qs(hour->table()->current().key()); }

private slots:
    void initTestCase() {
        settings::setFolder(config.path());
        // The places are saved before any dialog opens, so the place box lists both of them plus
        // one more entry (3 in all).
        places::save({{QStringLiteral("札幌"), 43.0621, 141.3544, false},
                      {QStringLiteral("那覇"), 26.2124, 127.6809, true}});
    }
    void cleanupTestCase() { settings::setFolder({}); }
    void init() {
        fx = std::make_unique<test::ScreenFixture>(decemberDays());
        screens = std::make_unique<test::FourBoardScreens>(fx->calc, fx->kanmo, fx->store);
        hour = &screens->hour;
        // The moment button opens the dialog, and the hour screen keeps it as momentDialog.
        hour->momentButton->click();
        dialog = hour->momentDialog;
        QVERIFY(dialog && dialog->isVisible());
    }
    void cleanup() {
        screens.reset();
        fx.reset();
    }

    // The same 14:35 is 申の刻 on Sapporo's clock; the slot change just
    // passed is named, and its button opens 未の刻.
    void momentMovesCursorAndTimeBar() {
        QCOMPARE(dialog->placeBox->count(), 3);
        dialog->placeBox->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only on user choice, so it is
        // emitted here to fill in the place's longitude.
        emit dialog->placeBox->activated(1);
        QCOMPARE(dialog->longitudeEdit->text(), QStringLiteral("141.3544"));
        dialog->dateEdit->setText(QStringLiteral("2026/12/13"));
        dialog->timeEdit->setText(QStringLiteral("14:35"));
        dialog->clockBox->setCurrentIndex(static_cast<int>(Clock::local));
        dialog->showButton->click();
        QVERIFY2(reportedErrors().isEmpty(), qPrintable(reportedErrors().join('\n')));
        QCOMPARE(currentKey(), QStringLiteral("2026/12/13"));
        QCOMPARE(hour->slot(), 9);
        QCOMPARE(hour->shown().period.slot, 9);
        // 14:35 standard time at 141.3544° is 6.3544 × 4 = 25.42 minutes ahead, so 15:00:25 local,
        // in slot 9; the slot change at 15:00 has just passed, so the neighbour is slot 8.
        QVERIFY(
            dialog->result->text().startsWith(QStringLiteral("地方時 2026/12/13 15:00:25（札幌 141.35°")));
        QCOMPARE(dialog->neighbourButtons.size(), std::size_t{1});
        QVERIFY(hour->reportNotes().front().startsWith(QStringLiteral("地方時 2026/12/13 15:00:25")));
        dialog->neighbourButtons[0]->click();
        QCOMPARE(hour->slot(), 8);
        QCOMPARE(hour->shown().period.slot, 8);
        QVERIFY(hour->reportNotes().at(1).startsWith(QStringLiteral("隣の盤（刻の変わり目")));
        // Another board shown by the time bar carries no moment.
        hour->timeBar->setValue(3);
        QVERIFY(hour->reportNotes().isEmpty());
    }

    // From 23:00 on the chosen clock the moment is the next day's 子の刻.
    void dayChangeFollowsTheClock() {
        // 22:40 standard is before 23:00, so the board is slot 12 of the same day. On the local
        // clock at 141.35° it is 23:05:24, so the board is slot 1 of 12/14, and the neighbour is
        // 12/13 亥の刻.
        enter("2026/12/13", "22:40", "141.35", Clock::standard);
        QCOMPARE(currentKey(), QStringLiteral("2026/12/13"));
        QCOMPARE(hour->slot(), 12);
        enter("2026/12/13", "22:40", "141.35", Clock::local);
        QCOMPARE(currentKey(), QStringLiteral("2026/12/14"));
        QCOMPARE(hour->slot(), 1);
        QCOMPARE(dialog->neighbourButtons.size(), std::size_t{1});
        QVERIFY(dialog->neighbourButtons[0]->text().contains(QStringLiteral("2026/12/13 亥の刻")));
        QVERIFY(reportedErrors().isEmpty());
    }

    // Before 大雪 begins the board across it is the same record and slot
    // read with 小雪.
    void termNeighbourIsReadWithTheOtherTerm() {
        // 11:45 standard at 135° is 8 minutes before 大雪 starts at 11:53, so the neighbour board is
        // the same record and slot read with 小雪.
        enter("2026/12/07", "11:45", "135", Clock::standard);
        QCOMPARE(currentKey(), QStringLiteral("2026/12/07"));
        QCOMPARE(hour->slot(), 7);
        const std::string header = hour->shown().header;
        QCOMPARE(dialog->neighbourButtons.size(), std::size_t{1});
        QVERIFY(dialog->result->text().contains(QStringLiteral("節入り（大雪 12/7 11:53）まで 8 分")));
        dialog->neighbourButtons[0]->click();
        QVERIFY2(reportedErrors().isEmpty(), qPrintable(reportedErrors().join('\n')));
        QCOMPARE(currentKey(), QStringLiteral("2026/12/07"));
        QVERIFY(hour->shown().header != header);
        CalendarRecord r = *hour->table()->lookup("2026/12/07");
        // Copies the record with its Sekki field set to 小雪 and runs the hour board for slot 7 on
        // it; the neighbour board's header must equal that result.
        r[schema::Sekki] = "小雪";
        QCOMPARE(hour->shown().header, BoardRun(BoardKind::hour, fx->calc, fx->kanmo).run(r, 7).header);
        QVERIFY(hour->kansi->text().endsWith(QStringLiteral("（小雪）")));
        QVERIFY(dialog->result->text().endsWith(QStringLiteral("表示中：節気を 小雪 として出した盤")));
        QVERIFY(hour->reportNotes().at(1).startsWith(QStringLiteral("節気を 小雪 として出した盤")));
    }

    // A bad field or a record the calendar lacks: one error naming it, nothing moved.
    void badInputMovesNothing() {
        // Sets a known position first, so every bad input below can be checked to leave the cursor
        // and the slot where they were.
        enter("2026/12/10", "10:00", "135", Clock::standard);
        QCOMPARE(currentKey(), QStringLiteral("2026/12/10"));
        const int slot = hour->slot();
        struct Bad {
            const char *date, *time, *longitude, *names;
        };
        const Bad bad[] = {{"2026-12-13", "10:00", "135", "日付"},
                           {"2026/12/13", "25:00", "135", "日時"},
                           {"2026/12/13", "", "135", "時刻"},
                           {"2026/12/13", "10:00", "東経", "経度"},
                           {"2026/12/14", "23:30", "135", "2026/12/15"}};
        for (const Bad& b : bad) {
            // The error list is cleared for each input, so exactly one error is counted per bad
            // entry.
            reportedErrors().clear();
            enter(b.date, b.time, b.longitude, Clock::standard);
            QCOMPARE(reportedErrors().size(), 1);
            QVERIFY2(reportedErrors().front().contains(QString::fromUtf8(b.names)),
                     qPrintable(reportedErrors().front()));
            QCOMPARE(currentKey(), QStringLiteral("2026/12/10"));
            QCOMPARE(hour->slot(), slot);
        }
    }
};

QTEST_MAIN(MomentTest)
#include "tst_moment.moc"
