/*
 * A window that pages through good-direction calendars for one purpose, and the widget that draws
 * the current page and turns clicks into cells. The form keeps the span on show in span_ and the
 * calendar computed for it in calendar_. Every change of span or of the male/female choice goes
 * through showSpan or refill, which rebuild calendar_ from the board screen of the purpose's board
 * kind. The page widget reads calendar_ and view() from the form and paints with the same routine
 * the printout uses. While painting it records a hit box per cell, so that a click can open the
 * matching record in the board screen. Printing and .ics export both work from calendar_ as it
 * stands.
 */
#include "calendarfrm.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "busycursor.h"
#include "centreonscreen.h"
#include "errorbox.h"
#include "goodevents.h"
#include "jibanfrm.h"
#include "prntunt.h"
#include "qtext.h"
#include "settings.h"
#include "tablesearchboard.h"
#include "uifont.h"

namespace hoshi {

namespace {

// The part of the page the window shows: from the top to below the grid
// (the footer is for paper), in mm from the printable area's origin.
constexpr int shownLeftMm = -2, shownWidthMm = 194, shownBelowGridMm = 3;

// Function-local statics: one chooser and one last-used folder shared by every calendar window
// while the program runs. When the chooser is empty, icsClick falls back to the Qt save dialog.
SaveFileChooser& icsChooser() {
    static SaveFileChooser c;
    return c;
}

// The folder stays empty until the first export, and until then icsClick proposes reportFolder().
QString& icsFolder() {
    static QString folder;
    return folder;
}

} // namespace

TGoodCalendarForm::TGoodCalendarForm(const Purpose& purpose, const BoardScreens& screens,
                                     const TKanMo1& kanmo, std::function<QDate()> today, QWidget* parent)
    : QWidget(parent, Qt::Window), purpose_(purpose), def_(calendarSearch(purpose)), screens_(screens),
      kanmo_(kanmo), today_(std::move(today)) {
    setObjectName(QStringLiteral("calendar_") + qs(purpose.name));
    setWindowTitle(QStringLiteral("吉方位カレンダー　") + qs(purpose.caption));

    auto* bar = new QHBoxLayout;
    auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(pixelFont(14, true));
        bar->addWidget(b);
        return b;
    };
    // The paging unit follows the board kind: a year board pages by twelve years, a month board by
    // one year, and day and hour boards by one month.
    const QString unit = qs(def_.kind == BoardKind::year    ? "12年"
                            : def_.kind == BoardKind::month ? "年"
                                                            : "月");
    previousButton = button("previousPage", QStringLiteral("◀ 前の") + unit);
    spanLabel = new QLabel(this);
    spanLabel->setObjectName(QStringLiteral("span"));
    spanLabel->setFont(pixelFont(18, true));
    spanLabel->setAlignment(Qt::AlignCenter);
    spanLabel->setMinimumWidth(150);
    bar->addWidget(spanLabel);
    nextButton = button("nextPage", QStringLiteral("次の") + unit + QStringLiteral(" ▶"));
    todayButton = button("todayPage", QStringLiteral("今日"));
    bar->addStretch();
    // The sex choice exists only when the purpose has a female set; refill asks female for its
    // state only when it exists, and otherwise computes the male set.
    if (!def_.femaleSet.empty()) {
        male = new QRadioButton(QStringLiteral("男"), this);
        male->setObjectName(QStringLiteral("male"));
        male->setChecked(true);
        female = new QRadioButton(QStringLiteral("女"), this);
        female->setObjectName(QStringLiteral("female"));
        for (QRadioButton* r : {male, female}) {
            r->setFont(pixelFont(15, true));
            bar->addWidget(r);
        }
        // Only female's toggled signal is connected, because switching between the two buttons
        // toggles both; connecting both would compute the calendar twice.
        connect(female, &QRadioButton::toggled, this, [this] { refill(); });
    }
    // The week start matters only to the day and hour grids; for other kinds view() reports Monday
    // first.
    if (def_.kind == BoardKind::day || def_.kind == BoardKind::hour) {
        mondayFirst = new QCheckBox(QStringLiteral("月曜始まり"), this);
        mondayFirst->setObjectName(QStringLiteral("mondayFirst"));
        mondayFirst->setFont(pixelFont(14));
        mondayFirst->setChecked(settings::weekStartsMonday());
        bar->addWidget(mondayFirst);
        connect(mondayFirst, &QCheckBox::toggled, this, [this](bool on) {
            // A failed settings write is reported, but the page still repaints with the new
            // choice.
            try {
                settings::setWeekStartsMonday(on);
            } catch (const std::exception& e) {
                showErrorBox(this, e);
            }
            page->update();
        });
    }
    printButton = button("print", QStringLiteral("印刷"));
    icsButton = button("ics", QStringLiteral("カレンダーに書き出す"));
    icsButton->setToolTip(QStringLiteral("このページの吉の時期を iCalendar（.ics）ファイルに書き出します。"
                                         "スマートフォンやパソコンのカレンダーに取り込めます。"));

    page = new TGoodCalendarPage(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(bar);
    layout->addWidget(page, 1);

    connect(previousButton, &QPushButton::clicked, this,
            [this] { showSpan(shiftedSpan(kind(), span_, -1)); });
    connect(nextButton, &QPushButton::clicked, this, [this] { showSpan(shiftedSpan(kind(), span_, 1)); });
    connect(todayButton, &QPushButton::clicked, this, [this] { showToday(); });
    connect(printButton, &QPushButton::clicked, this, [this] { printClick(); });
    connect(icsButton, &QPushButton::clicked, this, [this] { icsClick(); });
    closeOnEscape(*this);
    fitAndCentre(*this, QSize(900, 840));
    const QDate d = today_();
    // The first span is chosen here but not computed; showEvent fills it the first time the window
    // appears.
    span_ = spanHolding(kind(), d.year(), d.month());
}

void TGoodCalendarForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // shownOnce_ keeps later show events, such as after hiding, from recomputing. showSpan sets it
    // as well, so a span shown before the window first appears is not computed twice.
    if (!shownOnce_) {
        shownOnce_ = true;
        showSpan(span_);
    }
}

void TGoodCalendarForm::showToday() {
    const QDate d = today_();
    showSpan(spanHolding(kind(), d.year(), d.month()));
}

void TGoodCalendarForm::showSpan(const CalendarSpan& span) {
    const CalendarSpan before = span_;
    // had records whether a page was on screen; when nothing was shown before, a page that cannot
    // be filled stays empty instead of reverting.
    const bool had = !calendar_.cells.empty();
    span_ = span;
    shownOnce_ = true;
    // A page the calendar cannot fill leaves the one shown before.
    if (!refill() && had && !(before == span)) {
        // The previous span is computed again because the failed refill cleared calendar_.
        span_ = before;
        refill();
    }
}

bool TGoodCalendarForm::refill() {
    GoodCalendar blank;
    blank.purpose = std::string(purpose_.name);
    blank.caption = std::string(purpose_.caption);
    blank.kind = kind();
    // calendar_ is reset first to an empty calendar carrying only the names and kind, so after any
    // error it has no cells and the label and page show nothing.
    calendar_ = blank;
    TBoardScreen* screen = screens_.at(static_cast<std::size_t>(kind()));
    try {
        if (!screen || !screen->table()) throw Error("暦が開かれていません。");
        BusyCursor busy;
        TableSearchBoard board(*screen->table(), screen->run());
        // The search runs over the screen's open table and its run; the female flag picks the
        // female set only when that button exists and is checked.
        calendar_ = goodCalendarOf(purpose_, female && female->isChecked(), span_, board, kanmo_);
    } catch (const std::exception& e) {
        showErrorBox(this, e);
    }
    spanLabel->setText(calendar_.cells.empty() ? QString() : qs(calendar_.spanText()));
    page->update();
    // The return value tells showSpan whether the new span produced any cells.
    return !calendar_.cells.empty();
}

CalendarView TGoodCalendarForm::view() const {
    const QDate d = today_();
    // Today's date comes from the injected clock, so it is the same clock that picks the starting
    // span.
    return {mondayFirst ? mondayFirst->isChecked() : true, d.year(), d.month(), d.day()};
}

void TGoodCalendarForm::showCell(int index) {
    if (index < 0 || index >= static_cast<int>(calendar_.cells.size())) return;
    const CalendarCell& cell = calendar_.cells[static_cast<std::size_t>(index)];
    TBoardScreen* screen = screens_.at(static_cast<std::size_t>(kind()));
    // Only cells marked inCalendar open a board; a key the table cannot find leaves the screen as
    // it was.
    if (!screen || !screen->table() || !cell.inCalendar) return;
    BusyCursor busy;
    if (!screen->table()->findKey(cell.key)) return;
    // For an hour screen, the good period's two-hour slot is set before compute, so the board
    // shown belongs to that slot.
    if (auto* hour = qobject_cast<Tjibanfrm*>(screen); hour && cell.good)
        hour->setSlotQuietly(cell.good->slot);
    screen->compute();
    screen->show();
    screen->raise();
    screen->activateWindow();
}

QString TGoodCalendarForm::fileStem() const {
    return QStringLiteral("吉方位カレンダー_") + qs(calendar_.caption) + qs(calendar_.set) + QStringLiteral("_") +
           qs(calendar_.spanText()).replace(QLatin1Char('/'), QLatin1Char('-'));
}

void TGoodCalendarForm::printClick() {
    if (calendar_.cells.empty()) return;
    try {
        Tprntunt layout;
        const CalendarView v = view();
        const ReportFooter footer = footerFromSettings();
        const QString name = fileStem() + QStringLiteral(".pdf");
        // c is a copy of calendar_, and the painting callback draws from it rather than from the
        // form's member.
        const GoodCalendar c = calendar_;
        printReport(this, layout, name,
                    [&](QPainter& p, const Tprntunt& l) { paintGoodCalendar(p, l, c, v, footer); });
    } catch (const std::exception& e) {
        showErrorBox(this, e);
    }
}

void TGoodCalendarForm::setIcsFileChooser(SaveFileChooser chooser) {
    icsChooser() = std::move(chooser);
}

void TGoodCalendarForm::icsClick() {
    if (calendar_.cells.empty()) return;
    const QString folder = icsFolder().isEmpty() ? reportFolder() : icsFolder();
    const QString proposed = QDir(folder).filePath(fileStem() + QStringLiteral(".ics"));
    QString file =
        icsChooser()
            ? icsChooser()(this, proposed)
            : QFileDialog::getSaveFileName(this, QStringLiteral("吉方位をカレンダーのファイルに書き出す"),
                                           proposed, QStringLiteral("iCalendar ファイル (*.ics)"));
    if (file.isEmpty()) return;
    // A name typed without the extension gets .ics added; an existing .ICS of any case is kept as
    // it is.
    if (!file.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive)) file += QStringLiteral(".ics");
    // The folder is remembered before writing, so it is kept even when the write fails.
    icsFolder() = QFileInfo(file).absolutePath();
    try {
        BusyCursor busy;
        writeIcs(file.toStdString(), calendarEvents(calendar_));
    } catch (const std::exception& e) {
        showErrorBox(this, e);
    }
}

TGoodCalendarPage::TGoodCalendarPage(TGoodCalendarForm& form) : QWidget(&form), form_(form) {
    setObjectName(QStringLiteral("page"));
    setMinimumSize(400, 400);
    setMouseTracking(false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

QTransform TGoodCalendarPage::pageTransform() const {
    // The layout is in this widget's dots (its logical resolution); the
    // shown part of the page is scaled to fit, centred across.
    const double dotsPerMm = logicalDpiX() / 25.4;
    // The shown height follows the calendar's grid through calendarBottomMm, so a page with fewer
    // rows is drawn larger.
    const int shownHeightMm = calendarBottomMm(form_.calendar_, form_.view()) + shownBelowGridMm;
    // s is the smaller of the width and height ratios, so the whole shown part fits. Example: at
    // 96 dpi, dotsPerMm ≈ 3.78, 194 mm is about 733 dots, and a widget 900 dots wide gives a width
    // ratio of about 1.23.
    const double s = std::min(width() / (shownWidthMm * dotsPerMm), height() / (shownHeightMm * dotsPerMm));
    // dx centres the scaled width, then moves right by 2 mm (scaled) because the shown part starts
    // 2 mm left of the origin; the 4-dot top margin below is not scaled.
    const double dx = (width() - shownWidthMm * dotsPerMm * s) / 2 - shownLeftMm * dotsPerMm * s;
    return QTransform::fromTranslate(dx, 4).scale(s, s);
}

void TGoodCalendarPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setTransform(pageTransform());
    Tprntunt layout;
    layout.prepareLayout(logicalDpiX());
    // hits_ is cleared before the empty check, so clicks on an empty page find no cell.
    hits_.clear();
    if (form_.calendar_.cells.empty()) return;
    // Painting fills hits_ with each cell's box in page coordinates; cellAt and centreOf map
    // through the same pageTransform, so they must be called after a paint.
    paintGoodCalendar(p, layout, form_.calendar_, form_.view(), ReportFooter{}, 0, &hits_);
}

int TGoodCalendarPage::cellAt(QPoint pos) const {
    // The inverse transform takes a widget point into the page coordinates the hit boxes use.
    const QPointF at = pageTransform().inverted().map(QPointF(pos));
    for (const CalendarHit& h : hits_)
        if (QRectF(h.box).contains(at)) return h.cell;
    return -1;
}

QPoint TGoodCalendarPage::centreOf(int cell) const {
    for (const CalendarHit& h : hits_)
        if (h.cell == cell) return pageTransform().map(QPointF(h.box.center())).toPoint();
    // {-1, -1} means the cell was not drawn on the last paint.
    return {-1, -1};
}

void TGoodCalendarPage::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A click outside every cell gives −1, which showCell ignores.
    form_.showCell(cellAt(event->position().toPoint()));
}

} // namespace hoshi
