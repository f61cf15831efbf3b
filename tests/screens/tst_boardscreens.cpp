// The four board screens on a small calendar: what a compute shows, which
// triggers recompute, how errors leave the board, the hour screen's time bar
// and the day table's cursor shared by the day and hour screens.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "boardscreens.h"
#include "calendartable.h"
#include "dbdumpform.h"
#include "jibanfrm.h"
#include "nenbanfrm.h"
#include "nitibanfrm.h"
#include "qtext.h"
#include "screenfixture.h"
#include "tukibanfrm.h"

using namespace hoshi;
using hoshi::test::reportedErrors;

namespace {

// Splits palace p's text box into lines. The caller must pick a palace that has a box, since
// Memo[5] is null.
QStringList memoLines(const TBoardScreen& s, int p) {
    return s.Memo[p]->toPlainText().split('\n');
}

// A text box of a fixture board: its first line, the stems of its reading
// and its pattern line ("" for none).
struct Box {
    // Palace number 1..9, matching the Memo index.
    int palace;
    const char* first;
    const char* heaven;
    const char* earth;
    const char* pattern;
};

// Looks up heaven and earth in kanName from index 1 and builds the expected lines: the first line,
// the reading of those two numbers, and the pattern line only when it is non-empty. A box without
// a pattern therefore has two lines.
QStringList expectedMemo(const Box& b) {
    const int h = *findName(kanName, b.heaven, 1), e = *findName(kanName, b.earth, 1);
    QStringList lines{QString::fromUtf8(b.first), qs(TKanMo1::reading(h, e))};
    if (*b.pattern) lines << QString::fromUtf8(b.pattern);
    return lines;
}

} // namespace

// Each test starts from a new fixture and four new screens, so a cursor move, edit or error in one
// test does not carry over to the next.
class BoardScreensTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ScreenFixture> fx;
    std::unique_ptr<test::FourBoardScreens> screens;
    Tnitibanfrm* day = nullptr;
    Tjibanfrm* hour = nullptr;
    Ttukibanfrm* month = nullptr;
    Tnenbanfrm* year = nullptr;

private slots:
    void init() {
        fx = std::make_unique<test::ScreenFixture>();
        // The screens are built over the fixture's calc, kanmo and store, so the fixture must
        // outlive them.
        screens = std::make_unique<test::FourBoardScreens>(fx->calc, fx->kanmo, fx->store);
        day = &screens->day;
        hour = &screens->hour;
        month = &screens->month;
        year = &screens->year;
    }
    // The screens are destroyed before the fixture they refer to.
    void cleanup() {
        screens.reset();
        fx.reset();
    }

    void dayComputeFillsCellsTooltipsAndTextBoxes() {
        day->kanteiClick();
        QVERIFY(reportedErrors().isEmpty());
        QCOMPARE(day->kansi->text(), QStringLiteral("丙寅 [立向日盤] 陽 1 極"));
        QCOMPARE(day->rokugilbl->text(), QStringLiteral("六儀:戊"));
        const Tdayban& b = fx->calc.dayban;
        // For each of the nine palaces the cells must show calc.dayban's values, with tooltips
        // taken from the description tables; palace 5 skips the mon-cell tooltip.
        for (int p = 1; p <= 9; ++p) {
            QCOMPARE(day->tiCell[p]->text(), qs(b.ti[p]));
            QCOMPARE(day->tenCell[p]->text(), qs(b.ten[p]));
            QCOMPARE(day->seiCell[p]->toolTip(), qs(seiSetumei[b.seiNo[p]]));
            QCOMPARE(day->kyuCell[p]->toolTip(), qs(kyuSetumei[b.kyuNo[p]]));
            QCOMPARE(day->jinCell[p]->toolTip(), qs(jinSetumei[b.jinNo[p]]));
            QCOMPARE(day->tiCell[p]->toolTip(), qs(kanSetumei[*findName(kanName, b.ti[p], 1)]));
            if (p == 5) continue;
            QCOMPARE(day->monCell[p]->toolTip(), qs(monSetumei[b.monNo[p]]));
        }
        // 2001/05/03: 丙寅, yang dun, ju 1, month stem 壬.
        const Box boxes[] = {{1, "<南東> ×", "庚", "辛", ""},
                             {2, "<南> ×", "辛", "乙", ""},
                             {3, "<南西> ○", "乙", "己", "■格:乙奇得使"},
                             {4, "<東> ×", "丙", "庚", ""},
                             {6, "<西> ○", "己", "丁", ""},
                             {7, "<北東> ○", "甲", "丙", "■格:青竜返首"},
                             {8, "<北> ○", "癸", "甲", ""},
                             {9, "<北西> ×", "丁", "癸", ""}};
        for (const Box& box : boxes) QCOMPARE(memoLines(*day, box.palace), expectedMemo(box));
        // The centre palace has no text box, and its mon and ten cells stay empty.
        QVERIFY(!day->Memo[5]);
        QCOMPARE(day->monCell[5]->text(), QString());
        QCOMPARE(day->tenCell[5]->text(), QString());
        QCOMPARE(day->tenCell[5]->toolTip(), QString()); // not a stem: the empty tooltip
        QCOMPARE(day->tiCell[1]->text(), QStringLiteral("辛"));
        QCOMPARE(memoLines(*day, 1).first(), QStringLiteral("<南東> ×"));
        QCOMPARE(day->grid->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("節入日"));
        QCOMPARE(day->grid->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("時刻"));
    }

    void patternLineHasTheBoardsColon() {
        fx->store.dayTable.findKey("2001/05/04");
        day->kanteiClick();
        // Palace 1 of 2001/05/04 has a pattern (kitikaku 17), so its box has a third line.
        QCOMPARE(fx->calc.dayban.kitikaku[1], 17);
        QCOMPARE(memoLines(*day, 1).size(), 3);
        QCOMPARE(memoLines(*day, 1).at(2), QStringLiteral("■格:風遁"));
        QCOMPARE(memoLines(*day, 2).at(2), QStringLiteral("■格:丙奇昇殿"));

        // The year board writes its pattern line with the full-width colon.
        fx->store.yearTable.findKey("1984"); // 丙 in the south: 丙奇昇殿
        year->nenbanbtnClick();
        QCOMPARE(memoLines(*year, 2).at(2), QStringLiteral("■格：丙奇昇殿"));
    }

    void gridClickAndNavigatorRecompute() {
        day->kanteiClick();
        // setCurrentIndex moves the table cursor to row 1 but does not recompute; only the clicked
        // signal does.
        day->grid->setCurrentIndex(day->grid->model()->index(1, 0));
        QCOMPARE(fx->store.dayTable.recNo(), 1);
        QCOMPARE(day->kansi->text(),
                 QStringLiteral("丙寅 [立向日盤] 陽 1 極")); // moving alone does not compute
        emit day->grid->clicked(day->grid->currentIndex());
        QCOMPARE(day->kansi->text(), QStringLiteral("乙丑 [立向日盤] 陽 8 極"));

        struct Step {
            TCaptionDBNavi::Button button;
            const char* kansi;
        };
        const Step steps[] = {{TCaptionDBNavi::First, "丙寅 [立向日盤] 陽 1 極"},
                              {TCaptionDBNavi::Last, "丙寅 [立向日盤] 陰 1 極"},
                              {TCaptionDBNavi::Prior, "乙丑 [立向日盤] 陽 8 極"},
                              {TCaptionDBNavi::Next, "丙寅 [立向日盤] 陰 1 極"},
                              {TCaptionDBNavi::Refresh, "丙寅 [立向日盤] 陰 1 極"}};
        // kansi is cleared before each button, so a matching text proves that the button
        // recomputed the board. Refresh recomputes the same record.
        for (const Step& s : steps) {
            day->kansi->clear();
            day->navigator->clickButton(s.button);
            QCOMPARE(day->kansi->text(), QString::fromUtf8(s.kansi));
        }
        QVERIFY(reportedErrors().isEmpty());
    }

    void insertedEmptyRecordReportsAndKeepsTheBoard() {
        day->kanteiClick();
        const QString before = day->Memo[1]->toPlainText();
        // Insert makes an empty record that cannot be decoded: one error is reported and the old
        // board stays. Cancel drops the record, so three records remain and no second error
        // appears.
        day->navigator->clickButton(TCaptionDBNavi::Insert);
        QCOMPARE(reportedErrors().size(), 1);
        QCOMPARE(day->kansi->text(), QStringLiteral("丙寅 [立向日盤] 陽 1 極"));
        QCOMPARE(day->Memo[1]->toPlainText(), before);
        QCOMPARE(day->boundEdit("ymd")->text(), QString());
        day->navigator->clickButton(TCaptionDBNavi::Cancel);
        QCOMPARE(fx->store.dayTable.recordCount(), 3);
        QCOMPARE(day->boundEdit("ymd")->text(), QStringLiteral("2001/05/03"));
        QCOMPARE(reportedErrors().size(), 1);
    }

    void gridEditPostsAndRefusalKeepsTypedValues() {
        QAbstractItemModel* m = day->grid->model();
        // Column 3 is the ju; posting the edit recomputes and shows ju 2.
        QVERIFY(m->setData(m->index(0, 3), "2", Qt::EditRole));
        day->navigator->clickButton(TCaptionDBNavi::Post);
        QCOMPARE(day->kansi->text(), QStringLiteral("丙寅 [立向日盤] 陽 2 極"));
        QVERIFY(m->setData(m->index(0, 0), "2001/05/04", Qt::EditRole)); // a key that exists
        // A key that already exists is refused with one error, and the typed key stays in the
        // model until Cancel restores 2001/05/03.
        day->navigator->clickButton(TCaptionDBNavi::Post);
        QCOMPARE(reportedErrors().size(), 1);
        QCOMPARE(m->data(m->index(0, 0)).toString(), QStringLiteral("2001/05/04"));
        day->navigator->clickButton(TCaptionDBNavi::Cancel);
        QCOMPARE(m->data(m->index(0, 0)).toString(), QStringLiteral("2001/05/03"));
    }

    // Every column of each screen's grid shows whole at the screen's size:
    // no sideways scrolling, each cell's text and each title within its column.
    void gridColumnsShowWhole() {
        // For each screen, shown and exposed: no horizontal scrollbar; each visible cell's text,
        // measured by CalendarGrid::widthFor, fits its column; each title, word-wrapped in the
        // column width less 2, fits the header height; and the visible widths together fit the
        // viewport.
        for (TBoardScreen* s : std::initializer_list<TBoardScreen*>{day, hour, month, year}) {
            s->show();
            QVERIFY(QTest::qWaitForWindowExposed(s));
            const CalendarGrid* g = s->grid;
            const QAbstractItemModel* m = g->model();
            QVERIFY2(!g->horizontalScrollBar()->isVisible(), qPrintable(s->objectName()));
            const QFontMetrics cells(g->font()), titles(g->horizontalHeader()->font());
            int total = 0;
            for (int c = 0; c < m->columnCount(); ++c) {
                if (g->isColumnHidden(c)) continue;
                const int w = g->columnWidth(c);
                total += w;
                const QString what = s->objectName() + " " + m->headerData(c, Qt::Horizontal).toString();
                for (int r = 0; r < m->rowCount(); ++r)
                    QVERIFY2(CalendarGrid::widthFor(cells, m->index(r, c).data().toString()) <= w,
                             qPrintable(what));
                // The 1000-dot height leaves the wrapped title free to grow, so its real height
                // can be compared with the header's.
                const QRect title = titles.boundingRect(QRect(0, 0, w - 2, 1000), Qt::AlignCenter | Qt::TextWordWrap,
                                                        m->headerData(c, Qt::Horizontal).toString());
                QVERIFY2(title.width() <= w - 2 && title.height() <= g->horizontalHeader()->height(),
                         qPrintable(what));
            }
            QVERIFY2(total <= g->viewport()->width(), qPrintable(s->objectName()));
            s->hide();
        }
    }

    // A pattern line that the box cannot show with the reading stays in sight
    // at the box's foot, until the text scrolls down to it.
    void patternLineStaysInSight() {
        day->show();
        QVERIFY(QTest::qWaitForWindowExposed(day));
        day->kanteiClick(); // 2001/05/03: patterns in palaces 3 and 7
        // A box with fewer than three lines has no pinned line. Otherwise the box must scroll, the
        // pinned label must sit inside the box but outside the viewport, and scrolling to the
        // bottom clears it.
        for (int p : {1, 2, 3, 4, 6, 7, 8, 9}) {
            PalaceTextBox* box = day->Memo[p];
            const QStringList lines = memoLines(*day, p);
            QCOMPARE(box->verticalScrollBar()->value(), 0); // the first line shows
            if (lines.size() < 3) {
                QCOMPARE(box->pinnedLine(), QString());
                continue;
            }
            QVERIFY(box->verticalScrollBar()->maximum() > 0); // too short for all the lines
            QCOMPARE(box->pinnedLine(), lines[2]);
            const auto* pin = box->findChild<QLabel*>(QStringLiteral("patternLine"));
            QVERIFY(box->rect().contains(pin->geometry()));
            QVERIFY(!pin->geometry().intersects(box->viewport()->geometry()));
            box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
            QCOMPARE(box->pinnedLine(), QString());
        }
    }

    // A click on another row whose move is refused (the pending edit cannot
    // be posted) leaves the highlight on the pending row.
    void refusedMoveKeepsTheHighlightOnThePendingRow() {
        day->show();
        QVERIFY(QTest::qWaitForWindowExposed(day));
        day->kanteiClick();
        QAbstractItemModel* m = day->grid->model();
        // Row 0 now holds a key that exists, so the move to row 2 has to post and is refused.
        QVERIFY(m->setData(m->index(0, 0), "2001/05/04", Qt::EditRole)); // a key that exists
        QTest::mouseClick(day->grid->viewport(), Qt::LeftButton, {}, day->grid->visualRect(m->index(2, 1)).center());
        // Lets the event loop handle what the click queued before the state is checked.
        QTest::qWait(1);
        QCOMPARE(reportedErrors().size(), 1);
        QCOMPARE(fx->store.dayTable.recNo(), 0);
        QCOMPARE(day->grid->currentIndex().row(), 0);
        const QModelIndexList selected = day->grid->selectionModel()->selectedIndexes();
        // Exactly one selected index, on row 0: the highlight did not move to the clicked row.
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front().row(), 0);
        // Drops the pending edit before the test ends.
        day->navigator->clickButton(TCaptionDBNavi::Cancel);
    }

    void typingInTheGridEditsAndPostPostsIt() {
        day->show();
        day->kanteiClick();
        QAbstractItemModel* m = day->grid->model();
        day->grid->setFocus();
        day->grid->setCurrentIndex(m->index(0, 3)); // 局 of 2001/05/03
        // Typing on the ju cell opens the editor and puts the table in Edit, which enables Post.
        QTest::keyClick(day->grid, Qt::Key_4);      // typing opens the editor
        QCOMPARE(fx->store.dayTable.state(), RecordCursor::State::Edit);
        QVERIFY(day->navigator->button(TCaptionDBNavi::Post)->isEnabled());
        // Post commits the open editor before posting, so the typed 4 reaches the record and the
        // board.
        day->navigator->clickButton(TCaptionDBNavi::Post); // the open editor is committed first
        QCOMPARE(fx->store.dayTable.state(), RecordCursor::State::Browse);
        QCOMPARE(m->data(m->index(0, 3)).toString(), QStringLiteral("4"));
        QCOMPARE(day->kansi->text(), QStringLiteral("丙寅 [立向日盤] 陽 4 極"));
        QVERIFY(reportedErrors().isEmpty());
    }

    void unknownStemIsReportedAndStopsAtThatPalace() {
        day->kanteiClick();
        const QString lastBox = day->Memo[9]->toPlainText();
        fx->calc.dayban.ten[3] = "子"; // not a stem
        // showBoard must throw OutOfRangeError; if it returns, QFAIL ends the test.
        try {
            day->showBoard();
            QFAIL("no error");
        } catch (const OutOfRangeError&) {
        }
        QCOMPARE(fx->sink.messages, QStringList{QStringLiteral("子:Not Found プログラムエラー")});
        // Showing stops at palace 3: its box is empty and its tooltip blank, while palace 9 keeps
        // the text of the earlier compute.
        QVERIFY(day->Memo[3]->toPlainText().isEmpty());
        QCOMPARE(day->Memo[9]->toPlainText(), lastBox); // the boxes after it keep their lines
        QCOMPARE(day->tenCell[3]->toolTip(), QString());
    }

    void dumpWritesOneLinePerRecordAndShowsTheLast() {
        TDBDUMPForm dump;
        day->setDumpWindow(&dump);
        day->BitBtn3Click();
        const QStringList lines = dump.text().split('\n');
        // The first line starts with the key and the first stems; 16 commas make 17 fields per
        // line.
        QCOMPARE(lines.size(), 1500); // the last record repeats at the end of the table
        QVERIFY(lines[0].startsWith(QStringLiteral("2001/05/03,庚,辛,辛,乙,")));
        QCOMPARE(lines[0].count(','), 16);
        QCOMPARE(lines[2], lines[1499]);
        // After the dump the screen shows the board of the last record, and BitBtn2Click leaves
        // the table at eof with the same header.
        QCOMPARE(day->kansi->text(), QStringLiteral("丙寅 [立向日盤] 陰 1 極"));
        day->BitBtn2Click();
        QVERIFY(fx->store.dayTable.eof());
        QCOMPARE(day->kansi->text(), QStringLiteral("丙寅 [立向日盤] 陰 1 極"));
    }

    // A maintenance run that meets a bad record shows the last good board,
    // then the error; the cursor stays on the bad record.
    void quietRunErrorShowsTheLastGoodBoard() {
        auto days = test::fixtureDays;
        // Record 2's yin/yang field gets a text that no post would accept.
        days[2][2] = "晴"; // a stored record no post would accept
        screens.reset();
        fx.reset(); // first: the old fixture's end restores the real error box
        // The new fixture holds the altered days, and the screens are rebuilt over it.
        fx = std::make_unique<test::ScreenFixture>(days);
        screens = std::make_unique<test::FourBoardScreens>(fx->calc, fx->kanmo, fx->store);
        day = &screens->day;
        day->kanteiClick();
        // Clears the errors so that only the maintenance run's errors are counted.
        reportedErrors().clear();
        day->BitBtn2Click();
        QCOMPARE(reportedErrors().size(), 1);
        QVERIFY(reportedErrors().first().contains(QStringLiteral("晴")));
        // The cursor stays on the bad record, while the header and box show record 1, the last
        // good board, with its 風遁 line.
        QCOMPARE(fx->store.dayTable.recNo(), 2);
        QCOMPARE(day->kansi->text(), QStringLiteral("乙丑 [立向日盤] 陽 8 極"));
        QCOMPARE(memoLines(*day, 1).at(2), QStringLiteral("■格:風遁"));
    }

    void yearAndMonthHeaders() {
        fx->store.yearTable.findKey("1984");
        year->nenbanbtnClick();
        QCOMPARE(year->kansi->text(),
                 QStringLiteral("甲子  [立向年盤] 陰 7 極")); // the ju of 1984, not the record's 5
        QCOMPARE(year->rokugilbl->text(), QStringLiteral("六儀:戊"));
        fx->store.yearTable.findKey("2001"); // a 陽 record still reads 陰
        year->nenbanbtnClick();
        QCOMPARE(year->kansi->text(), QStringLiteral("辛巳  [立向年盤] 陰 8 極"));

        // January's month board uses year 2000 for nenban.nen, and February's uses 2001.
        fx->store.monthTable.findKey("2001/01");
        month->kanteiClick();
        QCOMPARE(fx->calc.nenban.nen, 2000);
        QCOMPARE(month->kansi->text(), QStringLiteral("己丑 [立向月盤] 陰 3 極"));
        QCOMPARE(fx->calc.tukiban.kyuNo[5], 3);
        fx->store.monthTable.findKey("2001/02");
        month->kanteiClick();
        QCOMPARE(fx->calc.nenban.nen, 2001);
        QCOMPARE(month->kansi->text(), QStringLiteral("庚寅 [立向月盤] 陰 2 極"));
        QCOMPARE(memoLines(*month, 1), expectedMemo({1, "<南東> ×", "丙", "丙", ""}));
        QCOMPARE(memoLines(*month, 4), expectedMemo({4, "<東> ×", "乙", "乙", "■格：乙奇昇殿"}));
    }

    void decodingErrorsAreReportedAndTheBoardKept() {
        struct Case {
            TBoardScreen* screen;
            CalendarTable* table;
            int field;
            const char* text;
        };
        day->kanteiClick();
        hour->kanteiClick();
        month->kanteiClick();
        year->nenbanbtnClick();
        // Each case writes a bad text into one field of its screen's table. A compute must report
        // exactly one error and leave both the header and box 1 as they were. cancel restores the
        // record before the next case.
        const Case cases[] = {{day, &fx->store.dayTable, 2, "晴"},
                              {hour, &fx->store.dayTable, 4, "処暑"},
                              {month, &fx->store.monthTable, 3, "１"},
                              {year, &fx->store.yearTable, 1, "甲"}};
        for (const Case& c : cases) {
            const QString kansi = c.screen->kansi->text(), box = c.screen->Memo[1]->toPlainText();
            reportedErrors().clear();
            c.table->setField(c.field, c.text);
            c.screen->compute();
            QCOMPARE(reportedErrors().size(), 1);
            QCOMPARE(c.screen->kansi->text(), kansi);
            QCOMPARE(c.screen->Memo[1]->toPlainText(), box);
            c.table->cancel();
        }
    }

    void hourTimeBar() {
        // The bar starts at position 5, and the first compute uses slot 6 (position plus 1) but
        // keeps the waiting label.
        QCOMPARE(hour->timeBar->value(), 5);
        QCOMPARE(hour->tlabel->text(), QStringLiteral("時刻を指定してください。"));
        hour->kanteiClick(); // the first compute is for slot 6 and keeps the waiting label
        QCOMPARE(fx->calc.jiban.jisi, 6);
        QCOMPARE(hour->tlabel->text(), QStringLiteral("時刻を指定してください。"));

        // Position 7 is slot 8, 未 (13-15時), the same slot the board-run test uses for the 乙未
        // header.
        hour->timeBar->setValue(7); // 未: 乙未 on a 丙寅 day under 立夏 中元
        QCOMPARE(hour->tlabel->text(), QStringLiteral("13-15時の運勢"));
        QCOMPARE(hour->kansi->text(), QStringLiteral("乙未 [立向時盤] 陽 4 極"));
        QCOMPARE(hour->rokugilbl->text(), QStringLiteral("六儀:辛"));
        QCOMPARE(memoLines(*hour, 4), expectedMemo({4, "<東> ○", "甲", "乙", ""}));

        hour->timeBar->setValue(12);
        // 12 is past the bar's range and stays at 11, which is slot 12 (21-23時).
        QCOMPARE(hour->timeBar->value(), 11);
        QCOMPARE(hour->tlabel->text(), QStringLiteral("21-23時の運勢"));
        QCOMPARE(fx->calc.jiban.jisi, 12);

        // Position 0 is slot 1, 子, labelled 23-01.
        hour->timeBar->setValue(0);
        QCOMPARE(hour->tlabel->text(), QStringLiteral("23-01時の運勢"));
        QCOMPARE(fx->calc.jiban.si, 1); // 子
        for (int pos = 0; pos < 12; ++pos)
            QVERIFY(Tjibanfrm::slotText(pos).endsWith(QStringLiteral("時の運勢")));
    }

    void dayAndHourShareTheDayCursor() {
        day->kanteiClick();
        hour->kanteiClick();
        const QString hourKansi = hour->kansi->text();
        // The day navigator moves the shared day table, so the hour screen's bound edit and grid
        // row follow, but its board keeps the old header.
        day->navigator->clickButton(TCaptionDBNavi::Next);
        QCOMPARE(hour->boundEdit("ymd")->text(), QStringLiteral("2001/05/04"));
        QCOMPARE(hour->grid->currentIndex().row(), 1);
        QCOMPARE(hour->kansi->text(), hourKansi); // the hour board is not recomputed
        // The hour navigator recomputes only the hour board, for day 5. The day header stays as
        // the day navigator last computed it, for 2001/05/04.
        hour->navigator->clickButton(TCaptionDBNavi::Next);
        QCOMPARE(day->boundEdit("ymd")->text(), QStringLiteral("2001/05/05"));
        QCOMPARE(day->kansi->text(), QStringLiteral("乙丑 [立向日盤] 陽 8 極"));
        QCOMPARE(fx->calc.jiban.niti, 5); // its own navigator recomputes its board
    }
};

QTEST_MAIN(BoardScreensTest)
#include "tst_boardscreens.moc"
