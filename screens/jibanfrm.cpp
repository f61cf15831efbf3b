/*
 * Builds the hour board screen on top of TBoardScreen and adds a time bar, twelve period labels, a
 * period caption and a 「日時から」 button. Moving the bar names the period and computes. setSlotQuietly
 * moves the bar with its signals blocked, so its caller decides when to compute. showMoment turns
 * a moment into a record and slot through boardOfMoment, moves the screen there, and stores the
 * moment's lines with the current shownSerial(). reportNotes returns those lines only while that
 * serial is still current. showNeighbour shows an adjacent record or slot, or reruns the moment's
 * own record with the other solar term.
 */
#include "jibanfrm.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

#include "calendartable.h"
#include "calendartext.h"
#include "momentdialog.h"
#include "qtext.h"
#include "text.h"

namespace hoshi {

namespace {

// A moment's day outside the reader's calendar.
Error noDayRecord(const std::string& date) {
    // The message names the day table's file and the date, saying the date lies outside the
    // calendar.
    return Error(std::string(schema::info(schema::TableKind::Day).fileName) + " に" + quoteValue(date) +
                 "のレコードがありません（暦の範囲外です）。");
}

TBoardScreen::Geometry hourGeometry() {
    TBoardScreen::Geometry g;
    g.client = {800, 600};
    g.fontPx = 12;
    g.panelHeight = 37;
    g.navigator = {342, 33};
    g.gridWidth = 281;
    g.gridTitlePx = 12;
    g.frame = {309, 150};
    g.directionPx = 16;
    g.headerY = 104;
    g.computeCaption = QStringLiteral("時盤鑑定");
    return g;
}

const std::vector<TBoardScreen::BoundField> hourFields = {
    {QStringLiteral("ymd"), "日", 113},      {QStringLiteral("DBEdit2"), "干支", 40},
    {QStringLiteral("dbinyou"), "陰陽", 26}, {QStringLiteral("dbkyoku"), "局", 34},
    {QStringLiteral("sekki"), "節気", 40},   {QStringLiteral("DBEdit6"), "3元", 40},
};

} // namespace

QString Tjibanfrm::slotText(int position) {
    // Only positions 0..11 are accepted; a bad one is reported against Field::timeBarPosition.
    // hourFortune counts slots from 1, so position 5 reads hourFortune(6).
    checkRange(position, 0, 11, Field::timeBarPosition);
    return qs(hourFortune(position + 1));
}

Tjibanfrm::Tjibanfrm(Calculators& calc, const TKanMo1& kanmo, QWidget* parent)
    : TBoardScreen(BoardKind::hour, calc, kanmo, hourGeometry(), hourFields, dayColumns(), parent) {
    setObjectName(QStringLiteral("jibanfrm"));

    timeBar = new QSlider(Qt::Horizontal, this);
    timeBar->setObjectName(QStringLiteral("timeBar"));
    timeBar->setGeometry(296, 51, 489, 38);
    // The bar runs from 0 to 12, but 12 is not a slot; timeBarChange folds it back to 11.
    timeBar->setRange(0, 12);
    timeBar->setPageStep(1);
    timeBar->setSingleStep(1);
    timeBar->setTickPosition(QSlider::TicksAbove);
    timeBar->setTickInterval(12); // only the two ends are marked
    // The bar starts on position 5, which is slot 6.
    timeBar->setValue(5);
    timeBar->setToolTip(QStringLiteral("スイッチをマウスで押したまま移動してください。"));
    timeBar->setStyleSheet(QStringLiteral("QSlider::groove:horizontal { height: 6px; background: #d8d8e8; "
                                          "border: 1px solid #8888aa; margin-top: 12px; }"
                                          "QSlider::handle:horizontal { width: 30px; margin: -8px 0; "
                                          "background: #ffdd00; border: 1px solid #886600;"
                                          " border-radius: 3px; }"));
    connect(timeBar, &QSlider::valueChanged, this, [this] { timeBarChange(); });

    // Each slot's label stands centred under the thumb's place for it.
    const int thumb = 30, groove = timeBar->width() - thumb;
    // groove is the thumb's travel, the bar's width minus the 30-pixel thumb.
    // sliderPositionFromValue maps v in 0..12 to an offset in 0..groove, and half a thumb is added
    // for its centre. For example, with width 489 the groove is 459, and v = 6 gives about 296 +
    // 15 + 229 = 540.
    auto tickCentre = [&](int v) {
        return timeBar->x() + thumb / 2 + QStyle::sliderPositionFromValue(0, 12, v, groove);
    };
    for (int i = 0; i < 12; ++i) {
        auto* l = new QLabel(qs(hourMark(i + 1)), this);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        QFont f = l->font();
        f.setPixelSize(12);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: yellow;"));
        l->setAlignment(Qt::AlignHCenter);
        // Each label is 40 pixels wide, so starting 20 pixels left of the tick centres it under
        // the thumb.
        l->setGeometry(tickCentre(i) - 20, 88, 40, 14);
        // Label is indexed by slot (1..12), so element 0 stays unused.
        Label[static_cast<std::size_t>(i + 1)] = l;
    }

    tlabel = new QLabel(QStringLiteral("時刻を指定してください。"), this);
    tlabel->setObjectName(QStringLiteral("tlabel"));
    QFont tf = tlabel->font();
    tf.setPixelSize(12);
    tf.setBold(true);
    tlabel->setFont(tf);
    tlabel->setStyleSheet(QStringLiteral("color: yellow;"));
    tlabel->setGeometry(440, 40, 200, 14);

    momentButton = new QPushButton(QStringLiteral("日時から"), this);
    momentButton->setObjectName(QStringLiteral("momentButton"));
    momentButton->setToolTip(QStringLiteral("日付・時刻・場所・時計から、その時刻の盤を表示します"));
    momentButton->setGeometry(296, 36, 70, 20);
    QFont mf = momentButton->font();
    mf.setPixelSize(12);
    momentButton->setFont(mf);
    connect(momentButton, &QPushButton::clicked, this, [this] { momentClick(); });
}

void Tjibanfrm::momentClick() {
    // The dialog is created at the first press and reused afterwards; the screen is its parent.
    if (!momentDialog) momentDialog = new TMomentDialog(*this);
    momentDialog->show();
    momentDialog->raise();
    momentDialog->activateWindow();
}

void Tjibanfrm::showKey(const HourKey& k) {
    // The check comes before any change, so a missing table or date throws with neither the cursor
    // nor the bar moved. Setting the slot quietly means compute runs once, with the new slot.
    if (!table() || !table()->findKey(k.date))
        throw noDayRecord(k.date);
    setSlotQuietly(k.slot);
    compute();
}

MomentBoard Tjibanfrm::showMoment(const Moment& m, int guardMinutes) {
    const CalendarTable* days = table();
    // Without a table, the lookup answers with an empty optional for every key, and boardOfMoment
    // deals with the missing record itself.
    const MomentBoard b = boardOfMoment(
        m,
        [days](const std::string& key) { return days ? days->lookup(key) : std::optional<CalendarRecord>(); },
        guardMinutes);
    // If showKey throws, momentShown_ is left as it was and the error reaches the caller.
    showKey(b.key);
    QStringList lines;
    for (const std::string& line : b.lines()) lines << qs(line);
    // The serial is taken after the compute, so these lines belong to exactly this board.
    momentShown_ = MomentShown{lines, shownSerial()};
    return b;
}

void Tjibanfrm::showNeighbour(const MomentBoard& m, const Near& n) {
    // An empty neighbour means the board across the boundary is not in the calendar; the Error
    // carries the boundary's text.
    if (n.neighbour.empty()) throw Error(n.text + "（この盤は暦にありません）");
    const QString across = QStringLiteral("隣の盤（") + qs(n.text) + QStringLiteral("）");
    // A neighbour with its own key is an ordinary move. The notes keep the moment's first line and
    // add which neighbour is shown.
    if (n.neighbourKey) {
        showKey(*n.neighbourKey);
        momentShown_ = MomentShown{{qs(m.lines().front()), across}, shownSerial()};
        return;
    }
    // Across a 節入り: the moment's own record and slot, read with the other term.
    std::optional<CalendarRecord> r = table() ? table()->lookup(m.key.date) : std::nullopt;
    if (!r) throw noDayRecord(m.key.date);
    // The cursor still has to move to the moment's date, so the grid and bound fields match the
    // board shown.
    if (!table()->findKey(m.key.date)) throw Error("暦日.DB の「" + m.key.date + "」に移れません。");
    (*r)[schema::Sekki] = n.otherTerm;
    setSlotQuietly(m.key.slot);
    // The snapshot is run directly on the altered record instead of through compute, which would
    // read the table's own term.
    showSnapshot(run().run(*r, m.key.slot));
    // Appending the other term to the 干支 field shows on screen that this board used a substituted
    // term.
    kansi->setText(kansi->text() + QStringLiteral("（%1）").arg(qs(n.otherTerm)));
    momentShown_ =
        MomentShown{{qs(m.lines().front()),
                     QStringLiteral("節気を %1 として出した盤（%2）").arg(qs(n.otherTerm), qs(n.text))},
                    shownSerial()};
}

QStringList Tjibanfrm::reportNotes() const {
    // Any later show changes shownSerial(), so the notes disappear as soon as a different board is
    // shown.
    if (!momentShown_ || momentShown_->serial != shownSerial()) return {};
    return momentShown_->lines;
}

void Tjibanfrm::timeBarChange() {
    if (timeBar->value() > 11) {
        // setValue fires valueChanged again, and that nested call with 11 does the computing.
        // Returning here prevents a second compute.
        timeBar->setValue(11); // notifies again, and that call computes
        return;
    }
    tlabel->setText(slotText(timeBar->value()));
    kanteiClick();
}

void Tjibanfrm::setSlotQuietly(int slot) {
    checkRange(slot, 1, 12, Field::hourSlot);
    // The blocker suppresses valueChanged until the end of this scope, so moving the bar does not
    // trigger a compute.
    const QSignalBlocker quiet(timeBar);
    timeBar->setValue(slot - 1);
    tlabel->setText(slotText(slot - 1));
}

int Tjibanfrm::slot() const {
    return timeBar->value() + 1;
}

} // namespace hoshi
