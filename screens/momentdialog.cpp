/*
 * A dialog that collects a client's moment and drives the hour screen with it. moment() reads the
 * fields into a Moment and throws a ConversionError naming the field it cannot read. showClick
 * passes that Moment and the guard width to screen_.showMoment. It then shows the returned lines
 * with a 盤 line inserted second, keeps them in shownLines_, and rebuilds one button per nearby
 * boundary. Each of those buttons calls showNeighbour and shows shownLines_ plus one 表示中 line. The
 * place list is reloaded at construction and at every show, keeping the place chosen by name. The
 * dialog's position is computed only at its first show.
 */
#include "momentdialog.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "busycursor.h"
#include "calendartable.h"
#include "datetext.h"
#include "errorbox.h"
#include "jibanfrm.h"
#include "qtext.h"
#include "text.h"

namespace hoshi {

namespace {

// A place's longitude as the longitude box shows it.
QString longitudeText(const Place& p) {
    return QString::number(p.longitude, 'f', 4);
}

} // namespace

TMomentDialog::TMomentDialog(Tjibanfrm& screen) : QDialog(&screen), screen_(screen) {
    setObjectName(QStringLiteral("momentDialog"));
    setWindowTitle(QStringLiteral("日時から"));
    auto* form = new QFormLayout;
    dateEdit = new QLineEdit(dateText(QDate::currentDate()), this);
    dateEdit->setObjectName(QStringLiteral("dateEdit"));
    dateEdit->setPlaceholderText(QStringLiteral("YYYY/MM/DD"));
    dateEdit->setToolTip(QStringLiteral("日本標準時の日付（例：2026/12/13）"));
    timeEdit = new QLineEdit(this);
    timeEdit->setObjectName(QStringLiteral("timeEdit"));
    timeEdit->setPlaceholderText(QStringLiteral("HH:MM"));
    timeEdit->setToolTip(QStringLiteral("日本標準時の時刻（例：14:35、秒まで 14:35:20）"));
    placeBox = new QComboBox(this);
    placeBox->setObjectName(QStringLiteral("placeBox"));
    longitudeEdit = new QLineEdit(QStringLiteral("135"), this);
    longitudeEdit->setObjectName(QStringLiteral("longitudeEdit"));
    longitudeEdit->setToolTip(QStringLiteral("東経の度（西経は負、例：141.35）"));
    clockBox = new QComboBox(this);
    clockBox->setObjectName(QStringLiteral("clockBox"));
    for (const ClockInfo& c : clocks) clockBox->addItem(qs(c.name));
    // The tooltips are set by item index, so they follow the order of clocks as added above.
    clockBox->setItemData(1, QStringLiteral("自然時: 標準時 + (経度 − 135°) × 4 分"), Qt::ToolTipRole);
    clockBox->setItemData(2, QStringLiteral("地方時 + 均時差"), Qt::ToolTipRole);
    guardBox = new QSpinBox(this);
    guardBox->setObjectName(QStringLiteral("guardBox"));
    guardBox->setRange(0, maxGuardMinutes);
    guardBox->setValue(defaultGuardMinutes);
    guardBox->setSuffix(QStringLiteral(" 分"));
    // When the box is at its minimum of 0, the special text is shown instead of "0 分".
    guardBox->setSpecialValueText(QStringLiteral("知らせない"));
    guardBox->setToolTip(QStringLiteral("刻・日の変わり目、節入りにこれだけ近ければ知らせます"));
    form->addRow(QStringLiteral("日付"), dateEdit);
    form->addRow(QStringLiteral("時刻"), timeEdit);
    form->addRow(QStringLiteral("場所"), placeBox);
    form->addRow(QStringLiteral("経度"), longitudeEdit);
    form->addRow(QStringLiteral("時計"), clockBox);
    form->addRow(QStringLiteral("境目の幅"), guardBox);

    showButton = new QPushButton(QStringLiteral("表示"), this);
    showButton->setObjectName(QStringLiteral("showButton"));
    showButton->setDefault(true);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(showButton);
    buttons->addWidget(close);

    result = new QLabel(this);
    result->setObjectName(QStringLiteral("momentResult"));
    result->setWordWrap(true);
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nearLayout_ = new QVBoxLayout;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(result);
    layout->addLayout(nearLayout_);
    setMinimumWidth(380);

    connect(showButton, &QPushButton::clicked, this, [this] { showClick(); });
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    connect(placeBox, &QComboBox::activated, this, [this](int i) { placeChosen(i); });
    reloadPlaces();
}

void TMomentDialog::showEvent(QShowEvent* event) {
    reloadPlaces();
    // At first beside the hour screen, right or left where the desktop has
    // room, else as far left as it goes, over the grid, clear of the board.
    if (!placed_) {
        const QRect frame = screen_.window()->frameGeometry();
        const QRect desk = screen_.screen() ? screen_.screen()->availableGeometry() : QRect();
        // The frame adds 12 pixels to the width, so the placement tests use the window's outer
        // width.
        const int width = sizeHint().expandedTo(minimumSize()).width() + 12; // with the window's frame
        const int boardLeft = screen_.mapToGlobal(QPoint(screen_.timeBar->x(), 0)).x();
        // This is the fallback: left of the time bar by the dialog's width, but not past the
        // desktop's left edge, and 60 pixels below the screen's top.
        QPoint at(std::max(desk.left(), boardLeft - width), screen_.mapToGlobal(QPoint(0, 60)).y());
        // The dialog goes to the right when it fits there, otherwise to the left. For example,
        // with the frame's right edge at 1000, a width of 400 and the desktop's right edge at
        // 1919, 1008 + 400 ≤ 1919, so it goes at x = 1008.
        if (frame.right() + 8 + width <= desk.right())
            at = QPoint(frame.right() + 8, frame.top());
        else if (frame.left() - 8 - width >= desk.left())
            at = QPoint(frame.left() - 8 - width, frame.top());
        move(at);
        // placed_ keeps later shows from moving a dialog the reader may have dragged.
        placed_ = true;
    }
    QDialog::showEvent(event);
}

void TMomentDialog::reloadPlaces() {
    // Index 0 is the longitude entry, so only a real place's name is remembered for choosing
    // again.
    const QString chosen = placeBox->currentIndex() > 0 ? placeBox->currentText() : QString();
    placeBox->clear();
    placeBox->addItem(QStringLiteral("（経度で指定）"));
    try {
        places_ = places::load();
    } catch (const std::exception& e) {
        places_.clear();
        placeBox->setToolTip(QString::fromUtf8(e.what()));
    }
    for (const Place& p : places_) placeBox->addItem(p.name);
    // findText gives -1 for a name no longer listed, and that case falls back to index 0.
    const int again = chosen.isEmpty() ? 0 : placeBox->findText(chosen);
    placeBox->setCurrentIndex(again > 0 ? again : 0);
}

void TMomentDialog::placeChosen(int index) {
    // Entry 0 and out-of-range indexes change nothing. Places are shifted by one because of the
    // first entry.
    if (index <= 0 || index > static_cast<int>(places_.size())) return;
    longitudeEdit->setText(longitudeText(places_[static_cast<std::size_t>(index - 1)]));
}

Moment TMomentDialog::moment() const {
    Moment m;
    const QString date = dateEdit->text().trimmed(), time = timeEdit->text().trimmed();
    // The date's form is checked first, so a malformed date is reported against 日付 rather than by
    // parseMoment.
    if (!schema::hasKeyForm(schema::TableKind::Day, date.toStdString()))
        throw ConversionError("日付" + quoteValue(date.toStdString()) +
                              "は YYYY/MM/DD の形で書いてください（例：2026/12/13）。");
    if (time.isEmpty()) throw ConversionError("時刻を HH:MM の形で書いてください（例：14:35）。");
    m.standard = parseMoment((date + QLatin1Char(' ') + time).toStdString());
    m.longitude = parseLongitude(longitudeEdit->text().trimmed().toStdString());
    // The clock is chosen by index, relying on clockBox holding clocks in the same order.
    m.clock = clocks[static_cast<std::size_t>(clockBox->currentIndex())].clock;
    // A place's name stands for its longitude only while that is unchanged.
    const int i = placeBox->currentIndex();
    // The place name is kept only while the longitude still reads exactly as formatted. For
    // example, a place shown as 141.3500 loses its name once the box is edited to 141.4.
    if (i > 0 && i <= static_cast<int>(places_.size()) &&
        longitudeEdit->text() == longitudeText(places_[static_cast<std::size_t>(i - 1)]))
        m.place = places_[static_cast<std::size_t>(i - 1)].name.toStdString();
    return m;
}

void TMomentDialog::showClick() {
    try {
        // The busy cursor lasts until this block ends, whether it ends normally or through an
        // exception.
        const BusyCursor busy;
        const MomentBoard m = screen_.showMoment(moment(), guardBox->value());
        QStringList lines;
        for (const std::string& line : m.lines()) lines << qs(line);
        // The 盤 line goes second, after the moment's first line.
        lines.insert(1, QStringLiteral("盤：") + qs(m.key.date) + QLatin1Char(' ') +
                            qs(hourName(m.key.slot)) + QStringLiteral("（") + qs(hourCommand(m.key)) +
                            QStringLiteral("）"));
        // The stored lines are the base for neighbour presses, so each press replaces the 表示中 line
        // instead of adding another.
        shownLines_ = lines;
        result->setText(lines.join(QLatin1Char('\n')));
        showNear(m);
    } catch (const std::exception& e) {
        showErrorBox(this, e);
    }
}

void TMomentDialog::showNear(const MomentBoard& m) {
    // Buttons from the previous 表示 are removed, with deletion deferred to the event loop.
    for (QPushButton* b : neighbourButtons) b->deleteLater();
    neighbourButtons.clear();
    for (const Near& n : m.near) {
        const QString caption =
            n.what == Near::What::term
                ? QStringLiteral("%1 として出した盤を開く").arg(qs(n.otherTerm))
                : QStringLiteral("隣の盤を開く：%1 %2")
                      .arg(n.neighbourKey ? qs(n.neighbourKey->date) : QString(),
                           n.neighbourKey ? qs(hourName(n.neighbourKey->slot)) : QString());
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("neighbour%1").arg(neighbourButtons.size() + 1));
        b->setToolTip(qs(n.text));
        // A boundary with no neighbour in the calendar gets a disabled button. showNeighbour would
        // throw for it.
        b->setEnabled(!n.neighbour.empty());
        // m and n are captured by value, so each button keeps acting on the moment it was built
        // for.
        connect(b, &QPushButton::clicked, this, [this, m, n] {
            try {
                const BusyCursor busy;
                screen_.showNeighbour(m, n);
                QStringList lines = shownLines_;
                lines << QStringLiteral("表示中：") +
                             (n.neighbourKey
                                  ? QStringLiteral("隣の盤 ") + qs(n.neighbourKey->date) + QLatin1Char(' ') +
                                        qs(hourName(n.neighbourKey->slot))
                                  : QStringLiteral("節気を %1 として出した盤").arg(qs(n.otherTerm)));
                result->setText(lines.join(QLatin1Char('\n')));
            } catch (const std::exception& e) {
                showErrorBox(this, e);
            }
        });
        nearLayout_->addWidget(b);
        neighbourButtons.push_back(b);
    }
}

} // namespace hoshi
