#pragma once
// The good-direction calendar window of a purpose (吉方位カレンダー): the
// page its finest search fills over a month (hour and day searches), a
// year of months (month searches) or twelve years (year searches), drawn
// by the same painter that prints it. ◀ and ▶ turn the page, 「今日」 goes
// to today's; a click on a period shows that board on the board screen of
// its kind, the table's cursor moved as a search moves it. 「印刷」 prints
// the page, 「カレンダーに書き出す」 writes its periods as an iCalendar file.

#include <QDate>
#include <QWidget>
#include <functional>

#include "boardscreen.h"
#include "calendarpage.h"
#include "printjob.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace hoshi {

class TGoodCalendarPage;

class TGoodCalendarForm : public QWidget {
    Q_OBJECT
public:
    TGoodCalendarForm(const Purpose& purpose, const BoardScreens& screens, const TKanMo1& kanmo,
                      std::function<QDate()> today, QWidget* parent = nullptr);

    const Purpose& purpose() const { return purpose_; }
    BoardKind kind() const { return def_.kind; }

    // Fills and shows the page of a span; an error (no such records, a
    // record that cannot be decoded) is shown in the error box and the page
    // shown before stays (or, at the first, the page stays empty).
    void showSpan(const CalendarSpan& span);
    // The page holding today.
    void showToday();
    const CalendarSpan& span() const { return span_; }
    const GoodCalendar& calendar() const { return calendar_; }

    // The board of a cell on its board screen (a cell with no period: its
    // record's board, at the hour screen's time bar as it stands).
    void showCell(int cell);
    void printClick();
    void icsClick();

    // The save dialog of 「カレンダーに書き出す」 (tests put in their own).
    static void setIcsFileChooser(SaveFileChooser chooser);

    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* todayButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* icsButton = nullptr;
    QLabel* spanLabel = nullptr;
    QCheckBox* mondayFirst = nullptr; // month pages
    QRadioButton* male = nullptr;     // the 縁づくり calendar
    QRadioButton* female = nullptr;
    TGoodCalendarPage* page = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool refill(); // false: the page is empty
    CalendarView view() const;
    // The proposed name of the page's PDF and calendar file, without extension.
    QString fileStem() const;

    const Purpose& purpose_;
    const PurposeSearchDef& def_;
    BoardScreens screens_;
    const TKanMo1& kanmo_;
    std::function<QDate()> today_;
    CalendarSpan span_;
    GoodCalendar calendar_;
    bool shownOnce_ = false;

    friend class TGoodCalendarPage;
};

// The page as it prints, scaled to the widget; a click finds its cell.
class TGoodCalendarPage : public QWidget {
    Q_OBJECT
public:
    explicit TGoodCalendarPage(TGoodCalendarForm& form);

    // The cell under a point of the widget, -1 for none.
    int cellAt(QPoint pos) const;
    // The centre of a cell in widget coordinates.
    QPoint centreOf(int cell) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTransform pageTransform() const;
    TGoodCalendarForm& form_;
    mutable std::vector<CalendarHit> hits_;
};

} // namespace hoshi
