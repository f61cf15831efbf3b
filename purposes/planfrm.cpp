/*
 * Builds the planner window, which has three parts: a stored list of named places, a way from a
 * departure point to a destination drawn on a compass, and a search for good periods of a purpose
 * toward that way. places_ mirrors the stored list and is reloaded after every change, and
 * placesLocked_ disables editing when the list cannot be read. plan_ holds the latest plan and is
 * set only when directionClick or searchClick succeeds. showPlan draws it, option changes
 * recompute it only once it exists, and period clicks and printing read it. CompassView is the
 * compass drawing and keeps its own copy of the plan it is given.
 */
#include "planfrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "busycursor.h"
#include "centreonscreen.h"
#include "calendartable.h"
#include "catalogue.h"
#include "errorbox.h"
#include "jibanfrm.h"
#include "planpage.h"
#include "printjob.h"
#include "qtext.h"
#include "settings.h"
#include "towardsearch.h"
#include "uifont.h"

namespace hoshi {

CompassView::CompassView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(420, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CompassView::setPlan(const std::optional<TravelPlan>& plan) {
    plan_ = plan;
    update();
}

// With no plan a hint is drawn instead of the rose; otherwise the rose fills the widget less an
// 8-pixel border.
void CompassView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(uiFont(10));
    if (!plan_) {
        p.setPen(Qt::darkGray);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("出発地と行き先を選んで「方位を出す」を押してください。"));
        return;
    }
    paintCompassRose(p, QRectF(rect()).adjusted(8, 8, -8, -8), compassRoseOf(*plan_));
}

namespace {

// The home mark appears only in the list's name column; the choosers show bare names.
QString placeText(const Place& p) {
    return p.home ? p.name + QStringLiteral("（自宅）") : p.name;
}

} // namespace

// Builds the three boxes, wires them and restores the saved choices. The places are loaded last,
// because loading fills the place choosers, which must already exist.
Tplanfrm::Tplanfrm(const BoardScreens& screens, const TKanMo1& kanmo, Tprntunt* printLayout,
                   QString calendarFolder, std::function<QDate()> today, QWidget* parent)
    : QWidget(parent), screens_(screens), kanmo_(kanmo), printLayout_(printLayout),
      calendarFolder_(std::move(calendarFolder)), today_(std::move(today)) {
    setObjectName(QStringLiteral("planfrm"));
    setWindowTitle(QStringLiteral("方位と時期"));
    setFont(uiFont(10));

    // The places.
    auto* placesBox = new QGroupBox(QStringLiteral("場所"), this);
    // Rows are read-only and selected whole, one at a time. Row i is places_[i], which
    // selectedPlace and the double-click handler rely on.
    placeList = new QTableWidget(0, 2, placesBox);
    placeList->setHorizontalHeaderLabels({QStringLiteral("名前"), QStringLiteral("緯度・経度")});
    placeList->horizontalHeader()->setStretchLastSection(true);
    placeList->verticalHeader()->hide();
    placeList->setSelectionBehavior(QAbstractItemView::SelectRows);
    placeList->setSelectionMode(QAbstractItemView::SingleSelection);
    placeList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    nameEdit = new QLineEdit(placesBox);
    nameEdit->setPlaceholderText(QStringLiteral("例：札幌の実家"));
    coordinatesEdit = new QLineEdit(placesBox);
    coordinatesEdit->setPlaceholderText(
        QStringLiteral("例：43.0687, 141.3508 / 北緯43度4分7秒 東経141度21分3秒"));
    addButton = new QPushButton(QStringLiteral("追加"), placesBox);
    renameButton = new QPushButton(QStringLiteral("名前の変更…"), placesBox);
    deleteButton = new QPushButton(QStringLiteral("削除"), placesBox);
    homeButton = new QPushButton(QStringLiteral("自宅にする"), placesBox);
    auto* placesLayout = new QGridLayout(placesBox);
    placesLayout->addWidget(placeList, 0, 0, 1, 4);
    placesLayout->addWidget(new QLabel(QStringLiteral("名前"), placesBox), 1, 0);
    placesLayout->addWidget(nameEdit, 1, 1, 1, 3);
    placesLayout->addWidget(new QLabel(QStringLiteral("座標"), placesBox), 2, 0);
    placesLayout->addWidget(coordinatesEdit, 2, 1, 1, 3);
    auto* placeButtons = new QHBoxLayout;
    for (QPushButton* b : {addButton, renameButton, deleteButton, homeButton}) placeButtons->addWidget(b);
    placesLayout->addLayout(placeButtons, 3, 0, 1, 4);

    // The way and its options.
    auto* wayBox = new QGroupBox(QStringLiteral("方位"), this);
    fromBox = new QComboBox(wayBox);
    toBox = new QComboBox(wayBox);
    // Editable so that a place name or typed coordinates can be entered, since computePlan
    // resolves either. NoInsert keeps typed text out of the item list.
    for (QComboBox* c : {fromBox, toBox}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumContentsLength(24);
    }
    // Two radio buttons side by side, the first checked.
    const auto pair = [wayBox](QRadioButton* first, QRadioButton* second) {
        first->setChecked(true);
        auto* row = new QWidget(wayBox);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(first);
        layout->addWidget(second);
        return row;
    };
    even45 = new QRadioButton(QStringLiteral("45° ずつ"), wayBox);
    cardinal30 = new QRadioButton(QStringLiteral("北・東・南・西 30°、間 60°"), wayBox);
    QWidget* sectorsGroup = pair(even45, cardinal30);
    geodesicLine = new QRadioButton(QStringLiteral("測地線（最短の道）"), wayBox);
    rhumbLine = new QRadioButton(QStringLiteral("航程線（一定の方位）"), wayBox);
    QWidget* lineGroup = pair(geodesicLine, rhumbLine);
    declinationEdit = new QLineEdit(QStringLiteral("0"), wayBox);
    declinationEdit->setPlaceholderText(QStringLiteral("例：西偏7.5"));
    declinationEdit->setToolTip(
        QStringLiteral("磁北から方位を取るときの偏角（例：西偏7.5、7.5W、-7.5）。0 は真北"));
    // The border width runs from 0 to 15 degrees in half-degree steps, 3 by default, and becomes
    // the rule's margin.
    marginBox = new QDoubleSpinBox(wayBox);
    marginBox->setRange(0, 15);
    marginBox->setDecimals(1);
    marginBox->setSingleStep(0.5);
    marginBox->setValue(3);
    marginBox->setSuffix(QStringLiteral("°"));
    directionButton = new QPushButton(QStringLiteral("方位を出す"), wayBox);
    compass = new CompassView(wayBox);
    warningLabel = new QLabel(wayBox);
    warningLabel->setWordWrap(true);
    warningLabel->setStyleSheet(QStringLiteral("color: #b00000;"));
    auto* wayLayout = new QGridLayout(wayBox);
    wayLayout->addWidget(new QLabel(QStringLiteral("出発地"), wayBox), 0, 0);
    wayLayout->addWidget(fromBox, 0, 1, 1, 3);
    wayLayout->addWidget(new QLabel(QStringLiteral("行き先"), wayBox), 1, 0);
    wayLayout->addWidget(toBox, 1, 1, 1, 3);
    wayLayout->addWidget(new QLabel(QStringLiteral("区分"), wayBox), 2, 0);
    wayLayout->addWidget(sectorsGroup, 2, 1, 1, 3);
    wayLayout->addWidget(new QLabel(QStringLiteral("時期の方位"), wayBox), 3, 0);
    wayLayout->addWidget(lineGroup, 3, 1, 1, 3);
    wayLayout->addWidget(new QLabel(QStringLiteral("偏角"), wayBox), 4, 0);
    wayLayout->addWidget(declinationEdit, 4, 1);
    wayLayout->addWidget(new QLabel(QStringLiteral("境の幅"), wayBox), 4, 2, Qt::AlignRight);
    wayLayout->addWidget(marginBox, 4, 3);
    wayLayout->addWidget(directionButton, 5, 0, 1, 4);
    wayLayout->addWidget(compass, 6, 0, 1, 4);
    wayLayout->addWidget(warningLabel, 7, 0, 1, 4);
    wayLayout->setRowStretch(6, 1);

    // The periods.
    auto* periodsBox = new QGroupBox(QStringLiteral("良い時期"), this);
    purposeBox = new QComboBox(periodsBox);
    // Each item's data packs the purpose index times 16 plus its search index, and the handlers
    // below unpack it with / 16 and % 16. For example, 旅行 is purpose 8, so its day search, index
    // 1, is stored as 129. This packing needs fewer than 16 searches per purpose.
    int purposeIndex = 0;
    for (const Purpose& p : purposes()) {
        for (std::size_t s = 0; s < p.searches.size(); ++s)
            purposeBox->addItem(
                QStringLiteral("%1：良い%2").arg(qs(p.caption), qs(boardKind(p.searches[s].kind).periodWord)),
                purposeIndex * 16 + static_cast<int>(s));
        ++purposeIndex;
    }
    femaleBox = new QCheckBox(QStringLiteral("女"), periodsBox);
    femaleBox->setToolTip(QStringLiteral("縁づくりを「女」で探す"));
    // Starts at today. searchClick passes it as yyyy/MM/dd text, and the heading says the search
    // begins after it.
    fromDate = new QDateEdit(today_(), periodsBox);
    fromDate->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    fromDate->setCalendarPopup(true);
    countBox = new QSpinBox(periodsBox);
    // One search lists between 1 and 100 periods, 5 by default.
    countBox->setRange(1, 100);
    countBox->setValue(5);
    countBox->setSuffix(QStringLiteral(" 件"));
    searchButton = new QPushButton(QStringLiteral("検索"), periodsBox);
    periodsHeading = new QLabel(periodsBox);
    periodList = new QTableWidget(0, 5, periodsBox);
    periodList->setHorizontalHeaderLabels({QStringLiteral("時期"), QStringLiteral("印"), QStringLiteral("格"),
                                           QStringLiteral("吉の方位"), QStringLiteral("読み")});
    periodList->horizontalHeader()->setStretchLastSection(true);
    periodList->verticalHeader()->hide();
    periodList->setSelectionBehavior(QAbstractItemView::SelectRows);
    periodList->setSelectionMode(QAbstractItemView::SingleSelection);
    periodList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    periodList->setToolTip(QStringLiteral("クリックでその盤を表示"));
    printButton = new QPushButton(QStringLiteral("印刷"), periodsBox);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("目的"), periodsBox));
    searchRow->addWidget(purposeBox, 1);
    searchRow->addWidget(femaleBox);
    searchRow->addWidget(new QLabel(QStringLiteral("この日の次から"), periodsBox));
    searchRow->addWidget(fromDate);
    searchRow->addWidget(countBox);
    searchRow->addWidget(searchButton);
    searchRow->addWidget(printButton);
    auto* periodsLayout = new QVBoxLayout(periodsBox);
    periodsLayout->addLayout(searchRow);
    periodsLayout->addWidget(periodsHeading);
    periodsLayout->addWidget(periodList);

    status = new QLabel(this);
    status->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(placesBox, 2);
    top->addWidget(wayBox, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(periodsBox, 1);
    layout->addWidget(status);
    fitAndCentre(*this, QSize(1040, 760));

    connect(addButton, &QPushButton::clicked, this, &Tplanfrm::addClick);
    connect(renameButton, &QPushButton::clicked, this, &Tplanfrm::renameClick);
    connect(deleteButton, &QPushButton::clicked, this, &Tplanfrm::deleteClick);
    connect(homeButton, &QPushButton::clicked, this, &Tplanfrm::homeClick);
    connect(directionButton, &QPushButton::clicked, this, &Tplanfrm::directionClick);
    connect(searchButton, &QPushButton::clicked, this, &Tplanfrm::searchClick);
    connect(printButton, &QPushButton::clicked, this, &Tplanfrm::printClick);
    connect(periodList, &QTableWidget::cellClicked, this, [this](int row, int) { periodClick(row); });
    // A double-click makes that place the destination, by name.
    connect(placeList, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0 && row < static_cast<int>(places_.size())) toBox->setCurrentText(places_[row].name);
    });
    // toggled also fires for the button turned off; acting only on the one turned on recomputes
    // once per switch.
    for (QRadioButton* r : {even45, cardinal30, geodesicLine, rhumbLine})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) optionsChanged();
        });
    connect(marginBox, &QDoubleSpinBox::valueChanged, this, &Tplanfrm::optionsChanged);
    connect(declinationEdit, &QLineEdit::editingFinished, this, &Tplanfrm::optionsChanged);
    // 女 can be ticked only for a search with a female set, and searchClick ignores the tick while
    // the box is disabled.
    connect(purposeBox, &QComboBox::currentIndexChanged, this, [this] {
        const int data = purposeBox->currentData().toInt();
        femaleBox->setEnabled(!purposes()[static_cast<std::size_t>(data / 16)]
                                   .searches[static_cast<std::size_t>(data % 16)]
                                   .femaleSet.empty());
    });
    // Emitted by hand because the items were added before this connection; without it, the first
    // item's state would never be set.
    emit purposeBox->currentIndexChanged(purposeBox->currentIndex());
    // A place chosen from the list gives its way at once, when one is shown.
    for (QComboBox* c : {fromBox, toBox}) connect(c, &QComboBox::activated, this, &Tplanfrm::optionsChanged);
    closeOnEscape(*this);

    // The reader's last choices.
    const settings::PlanChoices choices = settings::planChoices();
    (choices.sectors == u"30-60" ? cardinal30 : even45)->setChecked(true);
    (choices.line == u"rhumb" ? rhumbLine : geodesicLine)->setChecked(true);
    // The saved declination text is shown as it was stored and is parsed only when a plan is
    // computed. The radio toggles caused above do nothing while plan_ is empty.
    declinationEdit->setText(choices.declination);
    bool ok = false;
    // A saved margin that does not parse leaves the default 3, and a parsed one out of range is
    // clamped by the spin box.
    const double margin = choices.margin.toDouble(&ok);
    if (ok) marginBox->setValue(margin);
    loadPlaces();
}

// Reads the stored places into places_ and rebuilds the table and choosers. A read failure empties
// the list, locks the four place buttons and puts the reason in the status line; typed coordinates
// still work. A successful read clears any earlier status text.
void Tplanfrm::loadPlaces() {
    try {
        places_ = places::load();
        placesLocked_ = false;
        status->clear();
    } catch (const std::exception& e) {
        places_.clear();
        placesLocked_ = true;
        status->setText(
            QString::fromStdString(e.what()) +
            QStringLiteral(" 場所の登録はできません（ファイルを直すか移してください）。座標は使えます。"));
    }
    for (QPushButton* b : {addButton, renameButton, deleteButton, homeButton}) b->setEnabled(!placesLocked_);
    placeList->setRowCount(static_cast<int>(places_.size()));
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const Place& p = places_[i];
        placeList->setItem(static_cast<int>(i), 0, new QTableWidgetItem(placeText(p)));
        placeList->setItem(static_cast<int>(i), 1, new QTableWidgetItem(coordinatesDms(p.coordinates())));
    }
    placeList->resizeColumnToContents(0);
    fillChoosers();
}

// Refills both choosers from places_ but keeps the text each held, so a typed place or typed
// coordinates survive a reload. An empty departure takes the home place's name, if there is one.
void Tplanfrm::fillChoosers() {
    const QString from = fromBox->currentText(), to = toBox->currentText();
    for (QComboBox* c : {fromBox, toBox}) {
        c->clear();
        for (const Place& p : places_) c->addItem(p.name);
    }
    const Place* home = places::home(places_);
    fromBox->setCurrentText(!from.isEmpty() ? from : home ? home->name : QString());
    toBox->setCurrentText(to);
}

// Returns -1 when no row is current or the row lies past places_.
int Tplanfrm::selectedPlace() const {
    const int row = placeList->currentRow();
    return row >= 0 && row < static_cast<int>(places_.size()) ? row : -1;
}

// Returns true after saving and reloading. On any failure, including the mismatch check, the error
// is shown and false is returned, and places_ then holds whatever loadPlaces read.
bool Tplanfrm::store(const std::vector<Place>& list) {
    try {
        // Another program (or another planner) may have changed the list since
        // it was shown: that change is kept and shown, and this one not made.
        if (places::load() != places_) {
            loadPlaces();
            throw Error("場所の一覧がほかで変わっていたため、読み直しました。もう一度してください。");
        }
        places::save(list);
    } catch (const std::exception& e) {
        showErrorBox(this, e);
        return false;
    }
    loadPlaces();
    return true;
}

// A new place needs a non-empty trimmed name not already in the list, plus coordinates that
// parseCoordinates accepts. The first place added to an empty list becomes home. On success the
// fields are cleared and the last row, the appended place, is selected.
void Tplanfrm::addClick() {
    try {
        const QString name = nameEdit->text().trimmed();
        if (name.isEmpty()) throw Error("名前を入れてください。");
        const Coordinates c = parseCoordinates(coordinatesEdit->text(), QStringLiteral("座標"));
        std::vector<Place> list = places_;
        if (places::find(list, name))
            throw Error(("名前「" + name + "」の場所はもうあります。").toStdString());
        list.push_back({name, c.latitude, c.longitude, list.empty()});
        if (!store(list)) return;
        nameEdit->clear();
        coordinatesEdit->clear();
        placeList->selectRow(static_cast<int>(places_.size()) - 1);
    } catch (const std::exception& e) {
        showErrorBox(this, e);
    }
}

void Tplanfrm::renameClick() {
    const int i = selectedPlace();
    if (i < 0) return showErrorBox(this, QStringLiteral("名前を変える場所を一覧で選んでください。"));
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, QStringLiteral("名前の変更"), QStringLiteral("新しい名前"),
                              QLineEdit::Normal, places_[static_cast<std::size_t>(i)].name, &ok)
            .trimmed();
    // Cancel, or the same name, leaves the list alone.
    if (!ok || name == places_[static_cast<std::size_t>(i)].name) return;
    std::vector<Place> list = places_;
    list[static_cast<std::size_t>(i)].name = name;
    if (store(list)) placeList->selectRow(i);
}

void Tplanfrm::deleteClick() {
    const int i = selectedPlace();
    if (i < 0) return showErrorBox(this, QStringLiteral("削除する場所を一覧で選んでください。"));
    const QString name = places_[static_cast<std::size_t>(i)].name;
    if (QMessageBox::question(this, QStringLiteral("削除"),
                              QStringLiteral("「%1」を削除しますか？").arg(name)) != QMessageBox::Yes)
        return;
    std::vector<Place> list = places_;
    list.erase(list.begin() + i);
    store(list);
}

void Tplanfrm::homeClick() {
    const int i = selectedPlace();
    if (i < 0) return showErrorBox(this, QStringLiteral("自宅にする場所を一覧で選んでください。"));
    std::vector<Place> list = places_;
    // The selected place becomes the only home, and every other place loses the mark.
    for (std::size_t k = 0; k < list.size(); ++k) list[k].home = static_cast<int>(k) == i;
    if (store(list)) {
        placeList->selectRow(i);
        // The new home also becomes the departure point.
        fromBox->setCurrentText(list[static_cast<std::size_t>(i)].name);
    }
}

// Reads both places and the direction rule from the controls; an empty declination counts as 0.
// Throws Error for an empty place, and passes on whatever placeOrCoordinates or parseDeclination
// throw for bad text. plan_ is not touched here, so a failure leaves the shown plan as it was.
TravelPlan Tplanfrm::computePlan() const {
    const auto place = [this](const QComboBox* box, const QString& subject) {
        const QString text = box->currentText().trimmed();
        if (text.isEmpty())
            throw Error((subject + QStringLiteral("を選ぶか座標を入れてください。")).toStdString());
        return placeOrCoordinates(places_, text, subject);
    };
    TravelPlan plan;
    plan.from = place(fromBox, QStringLiteral("出発地"));
    plan.to = place(toBox, QStringLiteral("行き先"));
    DirectionRule rule;
    rule.sectors = cardinal30->isChecked() ? Sectors::cardinal30 : Sectors::even45;
    const QString declination = declinationEdit->text().trimmed();
    rule.declination = declination.isEmpty() ? 0 : parseDeclination(declination.toStdString());
    rule.margin = marginBox->value();
    plan.way = wayBetween(plan.from.coordinates(), plan.to.coordinates(), rule);
    plan.rhumb = rhumbLine->isChecked();
    return plan;
}

// Draws plan_ on the compass and the warning line, then rebuilds the period table. The table stays
// empty, with no heading, unless the plan has a purpose, which only a search gives it.
void Tplanfrm::showPlan() {
    compass->setPlan(plan_);
    warningLabel->setText(
        plan_ && !plan_->way.warning.empty() ? QStringLiteral("注意：") + qs(plan_->way.warning) : QString());
    periodList->setRowCount(0);
    periodsHeading->clear();
    if (!plan_ || plan_->purpose.empty()) return;
    periodsHeading->setText(QStringLiteral("%1に良い%2（%3）：%4 の次から")
                                .arg(qs(plan_->purpose), qs(boardKind(plan_->kind).periodWord),
                                     qs(directionName(plan_->toward())), qs(plan_->fromDate)));
    periodList->setRowCount(static_cast<int>(plan_->periods.size()));
    for (std::size_t i = 0; i < plan_->periods.size(); ++i) {
        const PlanPeriod& r = plan_->periods[i];
        // The direction text is trimmed. The reading, the stretched last column, also carries its
        // full text as a tooltip.
        const QString texts[] = {qs(r.period), qs(r.mark), qs(r.pattern), qs(r.directions).trimmed(),
                                 qs(r.reading)};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            if (c == 4) item->setToolTip(texts[c]);
            periodList->setItem(static_cast<int>(i), c, item);
        }
    }
    periodList->resizeColumnsToContents();
    periodList->horizontalHeader()->setStretchLastSection(true);
    // When the plan has ranOff set, its ranOffText goes to the status line.
    if (plan_->ranOff) status->setText(qs(plan_->ranOffText));
}

// Replaces plan_ with a plan that computePlan gave no purpose or periods, so any listed periods
// disappear. The choices are saved only after success, and a save failure is reported in the
// status line rather than an error box.
void Tplanfrm::directionClick() {
    try {
        plan_ = computePlan();
        status->clear();
    } catch (const std::exception& e) {
        showErrorBox(this, e);
        return;
    }
    showPlan();
    // The choices that gave a way are kept for the next time.
    try {
        const QString declination = declinationEdit->text().trimmed();
        settings::setPlanChoices(
            {cardinal30->isChecked() ? QStringLiteral("30-60") : QStringLiteral("45"),
             declination.isEmpty() ? QStringLiteral("0") : declination, QString::number(marginBox->value()),
             rhumbLine->isChecked() ? QStringLiteral("rhumb") : QStringLiteral("geodesic")});
    } catch (const std::exception& e) {
        status->setText(QStringLiteral("方位の選び方を保存できません：") + QString::fromStdString(e.what()));
    }
}

// Option changes do nothing before the first 方位を出す or search; after that, each one reruns
// directionClick.
void Tplanfrm::optionsChanged() {
    if (!plan_) return;
    // The periods searched belong to the way they were searched for.
    directionClick();
}

// Computes the way, unpacks the purpose and search from the chosen item, and hands the plan to
// findPeriodsToward with the calendar folder, the start date as yyyy/MM/dd and the count. plan_ is
// replaced only if every step succeeds, and 女 counts only while its box is enabled.
void Tplanfrm::searchClick() {
    try {
        TravelPlan plan = computePlan();
        const int data = purposeBox->currentData().toInt();
        const Purpose& purpose = purposes()[static_cast<std::size_t>(data / 16)];
        const PurposeSearchDef& search = purpose.searches[static_cast<std::size_t>(data % 16)];
        BusyCursor busy;
        findPeriodsToward(
            plan, purpose, search, femaleBox->isEnabled() && femaleBox->isChecked(), calendarFolder_,
            fromDate->date().toString(QStringLiteral("yyyy/MM/dd")).toStdString(), countBox->value(), kanmo_);
        plan_ = plan;
        status->clear();
    } catch (const std::exception& e) {
        showErrorBox(this, e);
        return;
    }
    showPlan();
}

// Rows outside the current periods are ignored. The board screen of the plan's kind is brought
// forward before any check, so an error box appears over it. The table's cursor moves to the
// period's key and, on the hour screen, its slot is set quietly; compute runs only when both
// succeed.
void Tplanfrm::periodClick(int row) {
    if (!plan_ || row < 0 || row >= static_cast<int>(plan_->periods.size())) return;
    const PlanPeriod& period = plan_->periods[static_cast<std::size_t>(row)];
    TBoardScreen& screen = *screens_.at(static_cast<std::size_t>(plan_->kind));
    screen.show();
    screen.raise();
    screen.activateWindow();
    try {
        if (!screen.table() || !screen.table()->isOpen())
            throw Error("暦のテーブルが開かれていないため、盤を表示できません。");
        if (!screen.table()->findKey(period.key))
            throw Error("暦に「" + period.key + "」のレコードがありません（暦が変わりました）。");
        if (auto* hour = qobject_cast<Tjibanfrm*>(&screen)) hour->setSlotQuietly(period.slot);
    } catch (const std::exception& e) {
        showErrorBox(&screen, e);
        return;
    }
    screen.compute();
}

// Needs a plan first; with no print layout nothing happens. The PDF name uses the destination's
// name with each / turned into -, so 東京/本社 gives 方位計画書-東京-本社.pdf.
void Tplanfrm::printClick() {
    if (!plan_) return showErrorBox(this, QStringLiteral("先に「方位を出す」を押してください。"));
    if (!printLayout_) return;
    try {
        const PlanPage page = planPageOf(*plan_, footerFromSettings());
        printReport(this, *printLayout_,
                    QStringLiteral("方位計画書-%1.pdf")
                        .arg(QString(plan_->to.name).replace(QLatin1Char('/'), QLatin1Char('-'))),
                    [&page](QPainter& p, const Tprntunt& l) { paintPlanPage(p, l, page); });
    } catch (const std::exception& e) {
        showErrorBox(this, e);
    }
}

} // namespace hoshi
