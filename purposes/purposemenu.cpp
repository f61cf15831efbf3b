/*
 * Builds a fixed-size purpose window from its catalogue entry: a heading strip, one block of
 * buttons and labels per search, the 男/女 radios when the first search has a "女" set, and the
 * calendar button at the foot. Each block in `searches` pairs with the PurposeSearch at the same
 * index in `engines_`. That engine's rule reads the 女 radio afresh every time it judges a
 * direction. All three search buttons go through runSearch, which hands the engine the labels'
 * current texts and writes back what the engine leaves in them. The calendar window is made on the
 * first click and kept as a child for later clicks.
 */
#include "purposemenu.h"
#include "busycursor.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "boardscreen.h"
#include "calendarfrm.h"
#include "centreonscreen.h"
#include "datetext.h"
#include "errorbox.h"
#include "qtext.h"
#include "screensearchboard.h"
#include "uifont.h"

namespace hoshi {

namespace {

// The window height is summed from these in the constructor: one search without radios gives 34 +
// 186 + 0 + 38 + 8 = 266 pixels, and two searches with radios give 34 + 372 + 30 + 38 + 8 = 482.
constexpr int clientWidth = 300;
constexpr int stripHeight = 34;
constexpr int searchHeight = 186; // room for two lines of directions and the status line
constexpr int radioHeight = 30;
constexpr int calendarHeight = 38; // the calendar button at the foot

} // namespace

// Greedy word wrap on spaces. Text that already fits comes back unchanged; otherwise words are
// packed onto a line until the next one would overflow. For example, "<南東> <南> <西>" where only the
// first two fit becomes "<南東> <南>\n<西>".
QString TPurposeMenu::fittedDirections(const QLabel& label, const QString& text) {
    const QFontMetrics fm(label.font());
    if (fm.horizontalAdvance(text) <= label.width()) return text;
    QStringList lines;
    QString line;
    // Empty parts are skipped, so runs of spaces collapse to one when the text is wrapped.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A line breaks only when it already holds a word, so a single word wider than the label
        // sits alone on its own line instead of leaving an empty line before it.
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > label.width()) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    // The last line is flushed here; the loop only pushes a line when a following word overflows
    // it.
    if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

TPurposeMenu::TPurposeMenu(const Purpose& entry, const BoardScreens& screens, const TKanMo1& kanmo,
                           std::function<QDate()> today, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      purpose_(entry), screens_(screens), today_(std::move(today)), kanmo_(kanmo) {
    setObjectName(qs(entry.screenClass.substr(1)));
    setWindowTitle(qs(entry.caption));
    closeOnEscape(*this);
    // Whether to add the radios is judged from the first search alone.
    const bool radios = !entry.searches.empty() && !entry.searches.front().femaleSet.empty();
    setFixedSize(clientWidth, stripHeight + static_cast<int>(entry.searches.size()) * searchHeight +
                                  (radios ? radioHeight : 0) + calendarHeight + 8);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(pal);

    headingStrip = new QLabel(qs(entry.heading), this);
    headingStrip->setObjectName(QStringLiteral("heading"));
    headingStrip->setGeometry(0, 0, clientWidth, stripHeight);
    headingStrip->setAlignment(Qt::AlignCenter);
    headingStrip->setFont(pixelFont(20, true));
    headingStrip->setStyleSheet(QStringLiteral("color: #fff8d0; background: qlineargradient(x1:0, y1:0, "
                                               "x2:1, y2:0, stop:0 #3a1e70, stop:1 #7a2a80);"));

    // Each search block starts 8 pixels below the strip and then advances by searchHeight. The
    // offsets inside a block (0, 34, 66, 90, 110, 156) all stay below 186.
    int y = stripHeight + 8;
    for (std::size_t i = 0; i < entry.searches.size(); ++i) {
        const PurposeSearchDef& s = entry.searches[i];
        const SearchControls& c = s.controls;
        Search w;
        auto button = [&](std::string_view name, const QString& text, QRect r) {
            auto* b = new QPushButton(text, this);
            b->setObjectName(qs(name));
            b->setGeometry(r);
            b->setFont(pixelFont(14, true));
            return b;
        };
        auto label = [&](std::string_view name, const QString& text, int top, int px, bool bold) {
            auto* l = new QLabel(text, this);
            l->setObjectName(qs(name));
            // A label's height is its pixel size plus 8, and it spans the width less an 8-pixel
            // margin on each side.
            l->setGeometry(8, top, clientWidth - 16, px + 8);
            l->setAlignment(Qt::AlignCenter);
            l->setFont(pixelFont(px, bold));
            return l;
        };
        w.start = button(c.start, qs(startCaption(s.kind)), QRect(50, y, 200, 30));
        w.previous = button(c.previous, QStringLiteral("前"), QRect(50, y + 34, 96, 26));
        w.next = button(c.next, QStringLiteral("次"), QRect(154, y + 34, 96, 26));
        w.period = label(c.period, qs(periodPlaceholder(s.kind)), y + 66, 16, true);
        w.heading = label(c.heading, QStringLiteral("吉の方位"), y + 90, 13, false);
        w.directions = label(c.directions, QString(), y + 110, 16, true);
        // The directions label is given room for two 22-pixel lines, 110 + 44 = 154, which ends
        // just above the status line at 156.
        w.directions->resize(w.directions->width(), 2 * 22);
        w.directions->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        w.status = label("", QString(), y + 156, 12, false);
        // The status labels are named status1, status2, … by their 1-based search number.
        w.status->setObjectName(QStringLiteral("status%1").arg(i + 1));
        w.status->setStyleSheet(QStringLiteral("color: #a00000;"));
        w.period->setStyleSheet(QStringLiteral("color: #000080;"));
        w.directions->setStyleSheet(QStringLiteral("color: #b00000;"));
        // The index is captured by value, so each button's lambda always runs its own search.
        const int index = static_cast<int>(i);
        connect(w.start, &QPushButton::clicked, this, [this, index] { startClick(index); });
        connect(w.next, &QPushButton::clicked, this, [this, index] { nextClick(index); });
        connect(w.previous, &QPushButton::clicked, this, [this, index] { previousClick(index); });
        searches.push_back(w);
        // `female` is still null while this loop runs, and stays null on screens without radios.
        // The lambda therefore checks it at call time and answers false in those cases.
        engines_.emplace_back(s.kind, ruleOf(s, [this] { return female && female->isChecked(); }), kanmo);
        y += searchHeight;
    }
    // The radios go after all the search blocks, and 男 starts checked.
    if (radios) {
        male = new QRadioButton(QStringLiteral("男"), this);
        male->setObjectName(QStringLiteral("male"));
        male->setGeometry(90, y, 60, 24);
        male->setChecked(true);
        female = new QRadioButton(QStringLiteral("女"), this);
        female->setObjectName(QStringLiteral("female"));
        female->setGeometry(160, y, 60, 24);
        for (QRadioButton* r : {male, female}) r->setFont(pixelFont(15, true));
        y += radioHeight;
    }
    calendarButton = new QPushButton(QStringLiteral("吉方位カレンダー"), this);
    calendarButton->setObjectName(QStringLiteral("calendarbtn"));
    calendarButton->setGeometry(50, y + 2, 200, 30);
    calendarButton->setFont(pixelFont(14, true));
    connect(calendarButton, &QPushButton::clicked, this, &TPurposeMenu::calendarClick);
}

TGoodCalendarForm* TPurposeMenu::calendarWindow() {
    // The calendar is created once, parented to this window, and reused afterwards, so its state
    // carries over between clicks.
    if (!calendar_) calendar_ = new TGoodCalendarForm(purpose_, screens_, kanmo_, today_, this);
    return calendar_;
}

void TPurposeMenu::calendarClick() {
    TGoodCalendarForm* w = calendarWindow();
    // The 縁づくり calendar opens on the set the screen has selected.
    if (female && w->female && female->isChecked() != w->female->isChecked())
        (female->isChecked() ? w->female : w->male)->setChecked(true);
    w->show();
    w->raise();
    w->activateWindow();
}

void TPurposeMenu::startClick(int i) {
    runSearch(i, Op::start);
}

void TPurposeMenu::nextClick(int i) {
    runSearch(i, Op::next);
}

void TPurposeMenu::previousClick(int i) {
    runSearch(i, Op::previous);
}

void TPurposeMenu::runSearch(int i, Op op) {
    // at() throws on an index outside the searches. The board screen is picked by the engine's
    // kind, not by the search index.
    const Search& w = searches.at(static_cast<std::size_t>(i));
    const PurposeSearch& engine = engines_.at(static_cast<std::size_t>(i));
    TBoardScreen& screen = *screens_.at(static_cast<std::size_t>(engine.kind()));
    // A board screen without a table leaves every label untouched.
    if (!screen.table()) return;
    BusyCursor busy;
    if (op == Op::start) {
        // On start, the board screen is brought up and then this menu is raised back above it, so
        // it keeps focus.
        screen.show();
        screen.raise();
        raise();
        activateWindow();
    }
    // The engine reads and rewrites these texts. The directions come from the stored property, not
    // from the label's text, because that text may hold the line breaks fittedDirections added.
    SearchLabels labels{w.period->text().toStdString(),
                        w.directions->property("directionsText").toString().toStdString()};
    ScreenSearchBoard board(screen);
    // Starting at `found` means that after an exception the status line is cleared and the labels
    // are written back as the engine left them.
    ScanEnd end = ScanEnd::found;
    try {
        switch (op) {
        case Op::start:
            end = engine.start(board, dateText(today_()).toStdString(), labels);
            break;
        case Op::next:
            end = engine.next(board, labels);
            break;
        case Op::previous:
            end = engine.previous(board, labels);
            break;
        }
    } catch (const std::exception& e) {
        // The error is shown and the method carries on to update the labels.
        showErrorBox(this, e);
    }
    // The labels stay as the search leaves them; the status line says why
    // nothing new was found.
    w.status->setText(end == ScanEnd::found ? QString() : qs(runOffText(op != Op::previous)));
    w.period->setText(qs(labels.period));
    // The label keeps the directions' text as the search wrote it; it shows
    // them on two lines where one is too narrow.
    w.directions->setProperty("directionsText", qs(labels.directions));
    w.directions->setText(fittedDirections(*w.directions, qs(labels.directions)));
}

} // namespace hoshi
