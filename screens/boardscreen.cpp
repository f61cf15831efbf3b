/*
 * The board window for one BoardKind has three parts. A panel holds the record navigator and
 * read-only copies of the current record's fields. A calendar grid is bound to the store's table.
 * A three-by-three frame of palace cells and memos shows a computed board. attach binds the screen
 * to the table and model, and the grid and the table's cursor follow each other through
 * followCursor and gridRowChanged, with following_ stopping the loop. A grid click or navigator
 * button runs compute, which decodes, calculates and shows the board. The board shown is kept in
 * shown_, so printing, detail and 方位取 act on it even after the cursor has moved.
 */
#include "boardscreen.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "boardreport.h"
#include "calendarmodel.h"
#include "calendartable.h"
#include "centreonscreen.h"
#include "decoders.h"
#include "detailfrm.h"
#include "errorbox.h"
#include "hoshimidb1.h"
#include "houitorifrm.h"
#include "memotext.h"
#include "palacetextbox.h"
#include "printjob.h"
#include "prntunt.h"
#include "qtext.h"
#include "uifont.h"

namespace hoshi {

namespace {

// Integer thirds of the frame are 151 × 142 px; the cells, memos and drawn lines all use these.
constexpr int frameWidth = 455, frameHeight = 428;
constexpr QSize cellSize{38, 22};
constexpr QSize memoSize{137, 75};
const QColor navy(0, 0, 128);
const QColor frameYellow(255, 221, 0);

// Esc in the grid drops the edit of the current record, as a data-bound
// grid does.
class GridKeys : public QObject {
public:
    // The filter never swallows an event: after the callback, Esc still reaches the grid.
    GridKeys(QObject* parent, std::function<void()> onEscape)
        : QObject(parent), onEscape_(std::move(onEscape)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) onEscape_();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> onEscape_;
};

} // namespace

// Until attach, table_ and model_ are null: the grid is empty and decode reads an empty
// CalendarRecord.
TBoardScreen::TBoardScreen(BoardKind kind, Calculators& calc, const TKanMo1& kanmo, const Geometry& g,
                           const std::vector<BoundField>& fields, const std::vector<Column>& columns,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), kind_(kind), run_(kind, calc, kanmo), g_(g), fields_(fields),
      columns_(columns) {
    setWindowTitle(qs(boardKind(kind).caption));
    setFixedSize(g.client);
    setFont(pixelFont(g.fontPx));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, navy);
    setPalette(pal);

    buildPanel(fields);
    buildGrid();
    buildBoard();
    centreOnScreen(*this);
}

void TBoardScreen::buildPanel(const std::vector<BoundField>& fields) {
    panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(0, 0, g_.client.width(), g_.panelHeight);
    panel->setAutoFillBackground(true);
    QPalette pp = panel->palette();
    pp.setColor(QPalette::Window, QColor(212, 208, 200));
    panel->setPalette(pp);

    navigator = new TCaptionDBNavi(panel);
    navigator->setObjectName(QStringLiteral("CaptionDBNavi1"));
    // The navigator is centred vertically in the panel, 4 px from its left.
    navigator->setGeometry(4, (g_.panelHeight - g_.navigator.height()) / 2, g_.navigator.width(),
                           g_.navigator.height());
    navigator->setFont(pixelFont(12));
    // The Delete button is hidden; records cannot be deleted from this screen.
    navigator->setVisibleButtons(TCaptionDBNavi::AllButtons &
                                 ~TCaptionDBNavi::Buttons(TCaptionDBNavi::Delete));
    navigator->setCaptions({QStringLiteral("先頭"), QStringLiteral("前へ"), QStringLiteral("後へ"),
                            QStringLiteral("最後"), QStringLiteral("挿入"), QStringLiteral("削除"),
                            QStringLiteral("編集"), QStringLiteral("登録"), QStringLiteral("取消"),
                            QStringLiteral("更新")});
    // An open cell editor is committed before any navigator action starts, so a value being typed
    // is written to the current record first.
    connect(navigator, &TCaptionDBNavi::actionStarting, this, [this] { grid->commitOpenEditor(); });
    connect(navigator, &TCaptionDBNavi::clicked, this,
            [this](TCaptionDBNavi::Button b) { CaptionDBNavi1Click(b); });
    connect(navigator, &TCaptionDBNavi::actionFailed, this,
            [this](TCaptionDBNavi::Button, const QString& text) { showErrorBox(this, text); });

    computeButton = new QPushButton(g_.computeCaption, panel);
    computeButton->setObjectName(QStringLiteral("kantei"));
    // The button is hidden; compute is reached through grid clicks and the navigator.
    computeButton->hide();
    connect(computeButton, &QPushButton::clicked, this, [this] { compute(); });

    int x = g_.navigator.width() + 14;
    const int h = 22;
    // Edits go left to right, 4 px apart, in the order of fields. refreshBoundFields pairs
    // boundEdits[i] with fields_[i] by that order.
    for (const BoundField& f : fields) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(f.name);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        e->setGeometry(x, (g_.panelHeight - h) / 2, f.width, h);
        e->setFont(pixelFont(13));
        boundEdits.push_back(e);
        x += f.width + 4;
        // Only the year board puts a "年" label after ymd; the label takes 20 px of the row.
        if (f.name == QStringLiteral("ymd") && kind_ == BoardKind::year) {
            auto* unit = new QLabel(QStringLiteral("年"), panel);
            unit->setGeometry(x, (g_.panelHeight - h) / 2, 16, h);
            x += 20;
        }
    }
    // After the record's fields: the warning that the board below is not
    // this record's.
    mismatchlbl = new QLabel(QStringLiteral("選択中の行とは別の盤"), panel);
    mismatchlbl->setObjectName(QStringLiteral("mismatchlbl"));
    // The mismatch label takes what is left of the panel's width after the fields.
    mismatchlbl->setGeometry(x + 2, (g_.panelHeight - h) / 2, g_.client.width() - x - 6, h);
    mismatchlbl->setFont(pixelFont(12, true));
    mismatchlbl->setAlignment(Qt::AlignCenter);
    mismatchlbl->setStyleSheet(QStringLiteral("color: white; background: #c00000; border-radius: 3px;"));
    mismatchlbl->hide();
}

// Matches on object name, which is the field's name; returns nullptr when none matches.
QLineEdit* TBoardScreen::boundEdit(const QString& name) const {
    for (QLineEdit* e : boundEdits)
        if (e->objectName() == name) return e;
    return nullptr;
}

void TBoardScreen::buildGrid() {
    grid = new CalendarGrid(this);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setGeometry(0, g_.panelHeight, g_.gridWidth, g_.client.height() - g_.panelHeight);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setFont(pixelFont(12));
    grid->horizontalHeader()->setFont(pixelFont(g_.gridTitlePx));
    grid->horizontalHeader()->setMinimumSectionSize(12);
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->hide(); // the highlight marks the current record
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts on a double click, on the edit key, or on any typed key.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    grid->setFocus(); // the window opens with the keyboard in the grid
    grid->setTabKeyNavigation(false); // Tab goes on to the screen's other controls; arrows move in the grid
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    grid->setStyleSheet(
        QStringLiteral("QHeaderView::section { padding: 0px 1px; }"));
    grid->installEventFilter(new GridKeys(grid, [this] {
        // Esc cancels only while the table is editing or inserting; the edits then show the
        // restored values.
        if (table_ && table_->state() != RecordCursor::State::Browse) {
            table_->cancel();
            refreshBoundFields();
        }
    }));
    connect(grid, &QTableView::clicked, this, [this](const QModelIndex&) { DBGrid1CellClick(); });
    // Editing another row first moves the cursor there, so edit acts on the row being typed in. A
    // refusal from moveTo or edit is shown in a box and not thrown into Qt.
    connect(grid, &CalendarGrid::editingStarted, this, [this](int row) {
        if (!table_) return;
        try {
            if (row != table_->recNo()) table_->moveTo(row);
            table_->edit();
        } catch (const std::exception& e) {
            showErrorBox(this, e);
        }
    });
}

void TBoardScreen::buildBoard() {
    const QPoint f = g_.frame;
    const int cw = frameWidth / 3, ch = frameHeight / 3;

    kansi = new QLabel(QStringLiteral("干支"), this);
    kansi->setObjectName(QStringLiteral("kansi"));
    rokugilbl = new QLabel(QStringLiteral("六儀"), this);
    rokugilbl->setObjectName(QStringLiteral("rokugilbl"));
    for (QLabel* l : {kansi, rokugilbl}) {
        l->setFont(pixelFont(15, true));
        l->setStyleSheet(QStringLiteral("color: yellow;"));
    }
    kansi->setGeometry(f.x(), g_.headerY, 260, 20);
    // Whose board stands in the frame, beside the 六儀 and clear of 南.
    rokugilbl->setGeometry(f.x(), g_.headerY + 21, 92, 20);
    boardlbl = new QLabel(this);
    boardlbl->setObjectName(QStringLiteral("boardlbl"));
    // The owner label runs from 94 px right of the frame's left to 14 px short of its middle: 227
    // − 14 − 94 = 119 px.
    boardlbl->setGeometry(f.x() + 94, g_.headerY + 22, frameWidth / 2 - 14 - 94, 19);
    boardlbl->setFont(pixelFont(11));
    boardlbl->setToolTip(QStringLiteral("表示中の盤の日付（時盤は時刻も）"));

    // button is a reference to the member pointer, so the loop's assignment sets houitori,
    // detailButton, prnbtn and closeButton themselves.
    struct Action {
        QPushButton*& button;
        const char* name;
        QString caption;
    };
    const Action actions[] = {{houitori, "houitori", QStringLiteral("方位取")},
                              {detailButton, "detaail", QStringLiteral("詳細")},
                              {prnbtn, "prnbtn", QStringLiteral("印刷")},
                              {closeButton, "BitBtn1", QStringLiteral("閉じる")}};
    // Four 50 px buttons at 53 px steps: the first starts 246 px into the frame and the last ends
    // at its right edge.
    int bx = f.x() + frameWidth - 4 * 53 + 3;
    for (const Action& a : actions) {
        a.button = new QPushButton(a.caption, this);
        a.button->setObjectName(QString::fromLatin1(a.name));
        a.button->setGeometry(bx, g_.headerY + 2, 50, 28);
        a.button->setFont(pixelFont(13));
        bx += 53;
    }
    connect(houitori, &QPushButton::clicked, this, [this] { houitoriClick(); });
    connect(detailButton, &QPushButton::clicked, this, [this] { detaailClick(); });
    connect(prnbtn, &QPushButton::clicked, this, [this] { prnbtnClick(); });
    // 閉じる only hides the window; it stays alive and keeps its state.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);

    auto direction = [&](const QString& text, int x, int y, int w, Qt::Alignment align) {
        auto* l = new QLabel(text, this);
        l->setFont(pixelFont(g_.directionPx, true));
        l->setStyleSheet(QStringLiteral("color: white;"));
        l->setAlignment(align);
        l->setGeometry(x, y, w, g_.directionPx + 4);
    };
    direction(QStringLiteral(" 南 "), f.x(), f.y() - g_.directionPx - 5, frameWidth, Qt::AlignHCenter);
    direction(QStringLiteral(" 北 "), f.x(), f.y() + frameHeight + 2, frameWidth, Qt::AlignHCenter);
    // The side labels stand between the grid and the frame.
    const int sideWidth = f.x() - g_.gridWidth - 2;
    // When the east text fits between the grid and the frame, it is right-aligned against the
    // frame; otherwise it is left-aligned so its start stays visible.
    const bool eastFits =
        QFontMetrics(pixelFont(g_.directionPx, true)).horizontalAdvance(g_.east) <= sideWidth;
    direction(g_.east, g_.gridWidth + 1, f.y() + frameHeight / 2 - 10, sideWidth,
              eastFits ? Qt::AlignRight : Qt::AlignLeft);
    direction(g_.west, f.x() + frameWidth + 3, f.y() + frameHeight / 2 - 10,
              g_.client.width() - f.x() - frameWidth - 3, Qt::AlignLeft);

    const QFont cellFont = pixelFont(13, true);
    for (PalaceNo p = 1; p <= 9; ++p) {
        // Three 38 px cells with 6 px gaps take 126 px, centred in the 151 px third with 12 px on
        // each side.
        const int x0 = f.x() + ((p - 1) % 3) * cw + (cw - 3 * cellSize.width() - 2 * 6) / 2;
        const int y0 = f.y() + ((p - 1) / 3) * ch + 8;
        auto cell = [&](const char* prefix, int col, int row) {
            auto* b = new QToolButton(this);
            // Object names are the prefix plus the palace number, such as "sei1" … "sei9".
            b->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(p));
            b->setGeometry(x0 + col * (cellSize.width() + 6), y0 + row * (cellSize.height() + 3),
                           cellSize.width(), cellSize.height());
            b->setFont(cellFont);
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoRaise(true);
            return b;
        };
        seiCell[p] = cell("sei", 0, 0);
        kyuCell[p] = cell("kyu", 1, 0);
        tenCell[p] = cell("ten", 2, 0);
        monCell[p] = cell("mon", 0, 1);
        jinCell[p] = cell("jin", 1, 1);
        tiCell[p] = cell("ti", 2, 1);
        // The plate property selects the window stylesheet's ten and ti background colours.
        tenCell[p]->setProperty("plate", "ten");
        tiCell[p]->setProperty("plate", "ti");
        // Palace 5 gets cells but no memo, so Memo[5] stays unset; showSnapshot fills memos only
        // for outerPalaces.
        if (p == 5) continue;
        auto* m = new PalaceTextBox(this);
        m->setObjectName(QStringLiteral("Memo%1").arg(p));
        // Each memo sits 10 px below the two cell rows, centred in its third.
        m->setGeometry(f.x() + ((p - 1) % 3) * cw + (cw - memoSize.width()) / 2 + 1,
                       y0 + 2 * cellSize.height() + 10, memoSize.width(), memoSize.height() - 8);
        m->setFont(pixelFont(12, false, QStringLiteral("ＭＳ ゴシック")));
        m->setReadOnly(true);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        Memo[p] = m;
    }
    // Set on the window, this sheet styles every QToolButton on it, which means every palace cell.
    setStyleSheet(QStringLiteral(
        "QToolButton { background: #f7f3e3; color: #101060; border: 1px solid #b8a35a; border-radius: 2px; }"
        "QToolButton[plate=\"ten\"] { background: #fff6c8; }"
        "QToolButton[plate=\"ti\"] { background: #e6eefc; }"
        "QToolButton:hover { border-color: #ff8800; }"));
}

void TBoardScreen::paintEvent(QPaintEvent* event) {
    // The yellow frame and its third lines are drawn after the background; child widgets paint
    // over them.
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(frameYellow, 2));
    const QRect r(g_.frame, QSize(frameWidth, frameHeight));
    painter.drawRect(r);
    for (int i = 1; i < 3; ++i) {
        painter.drawLine(r.left() + i * frameWidth / 3, r.top(), r.left() + i * frameWidth / 3, r.bottom());
        painter.drawLine(r.left(), r.top() + i * frameHeight / 3, r.right(), r.top() + i * frameHeight / 3);
    }
}

void TBoardScreen::attach(Thoshimidb1& store) {
    // The table and model are taken from the store by this kind's table and are shared with other
    // screens on it.
    table_ = &store.table(boardKind(kind_).table);
    model_ = &store.model(boardKind(kind_).table);
    grid->setModel(model_);
    sizeColumns();
    navigator->setCursor(table_);
    // Cursor moves, row edits and reloads each refresh the bound fields; moves and reloads also
    // bring the grid to the cursor's row.
    connect(table_, &CalendarTable::currentChanged, this, [this](int row) { followCursor(row); });
    connect(table_, &CalendarTable::rowChanged, this, [this](int) { refreshBoundFields(); });
    connect(table_, &CalendarTable::recordsChanged, this, [this] {
        refreshBoundFields();
        followCursor(table_->recNo());
    });
    connect(table_, &CalendarTable::stateChanged, navigator, [this] { navigator->updateButtons(); });
    // The model is shared by every grid on the table: only the grid that
    // wrote the cell reports its refusal.
    connect(model_, &CalendarModel::failed, this, [this](const QString& text) {
        if (grid->committing()) showErrorBox(this, text);
    });
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                if (now.isValid()) gridRowChanged(now.row());
            });
    // The initial sync puts the grid and the edits on the cursor's current record.
    followCursor(table_->recNo());
    refreshBoundFields();
}

// Each column takes its own width where all the columns fit the grid so,
// else the width of the widest form of its field (its sample) and of its
// title; where even those do not fit, the titles wider than their cells
// break onto a second line. Every column thus shows whole at the screen's
// fixed size; the last one takes what room is left.
void TBoardScreen::sizeColumns() {
    QHeaderView* header = grid->horizontalHeader();
    const QFontMetrics cellMetrics(grid->font()), titleMetrics(header->font());
    constexpr int titlePadding = 3; // the title's margins and the grid line
    struct Sized {
        int column;
        int own, cells, title, titleHalf; // widths: its own, the cells, the title on one line, on two
    };
    std::vector<Sized> sized;
    for (const Column& col : columns_) {
        // A column whose field the table lacks is left out.
        const int c = table_->fieldIndex(col.field);
        if (c < 0) continue;
        const QString title = col.title.isEmpty() ? qs(col.field) : col.title;
        // The title is split at its middle, with the first half taking the odd character. For
        // example, "節入日" splits as "節入" / "日"; titleHalf is the wider half plus padding.
        const qsizetype half = (title.size() + 1) / 2;
        const int halfWidth = std::max(titleMetrics.horizontalAdvance(title.left(half)),
                                       titleMetrics.horizontalAdvance(title.mid(half)));
        sized.push_back({c, col.width, CalendarGrid::widthFor(cellMetrics, col.sample),
                         titleMetrics.horizontalAdvance(title) + titlePadding, halfWidth + titlePadding});
        if (!col.title.isEmpty()) model_->setHeaderData(c, Qt::Horizontal, col.title);
    }
    // The room excludes a vertical scroll bar's width.
    const int room = grid->width() - grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    enum class Fit { own, content, twoLines };
    auto widthOf = [](const Sized& s, Fit fit) {
        const int content = std::max(s.cells, fit == Fit::twoLines ? s.titleHalf : s.title);
        return fit == Fit::own ? std::max(s.own, content) : content;
    };
    Fit fit = Fit::own;
    // The fits are tried in order and the first whose total fits is used. If none fits, the loop
    // ends on twoLines, which is applied anyway.
    for (Fit tried : {Fit::own, Fit::content, Fit::twoLines}) {
        fit = tried;
        int total = 0;
        for (const Sized& s : sized) total += widthOf(s, tried);
        if (total <= room) break;
    }
    for (const Sized& s : sized) grid->setColumnWidth(s.column, widthOf(s, fit));
    if (fit == Fit::twoLines) {
        // Titles are centred and wrapped, and the header is made two lines tall.
        header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
        header->setFixedHeight(2 * titleMetrics.lineSpacing() + 4);
    }
    header->setStretchLastSection(true);
}

void TBoardScreen::refreshBoundFields() {
    if (!table_) return;
    // Each edit shows the current record's text for its field, paired by index.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        boundEdits[i]->setText(table_->fieldText(fields_[i].field));
    navigator->updateButtons();
    markBoardOwner();
}

bool TBoardScreen::showsOtherRecord() const {
    // With no board shown there is nothing to mismatch.
    if (!shown_.record || !table_) return false;
    // No current record, or a current record with another key, means the board belongs to a
    // different record.
    if (table_->recNo() < 0 || table_->current()[schema::Key] != shown_.record->key) return true;
    // For kinds with a slot, the same record at a different slot also counts as another board.
    return hasSlot(kind_) && slot() != shown_.period.slot;
}

// The board names its record; a board that is not the current record's
// (the cursor moved without a compute) says so in red.
void TBoardScreen::markBoardOwner() {
    if (!shown_.record) {
        boardlbl->clear();
        mismatchlbl->hide();
        return;
    }
    const QString owner = qs(shown_.recordLabel());
    boardlbl->setText(QStringLiteral("盤:") + owner);
    const bool other = showsOtherRecord();
    boardlbl->setStyleSheet(other ? QStringLiteral("color: #ff8080;") : QStringLiteral("color: #a0e0ff;"));
    mismatchlbl->setVisible(other);
    mismatchlbl->setToolTip(other ? QStringLiteral("表示中の盤は %1 のものです。選択中の行の盤は、"
                                                   "その行をクリックすると表示されます。印刷・詳細・方位取は"
                                                   "表示中の盤について行います。")
                                        .arg(owner)
                                  : QString());
}

// The grid shows the table's current record wherever the cursor was moved from.
void TBoardScreen::followCursor(int row) {
    refreshBoundFields();
    // The fields are refreshed even for a negative row. following_ makes the selection change
    // below return early in gridRowChanged, so the cursor is not moved again.
    if (row < 0 || !model_ || following_) return;
    following_ = true;
    const QModelIndex cur = grid->currentIndex();
    const QModelIndex target = model_->index(row, cur.isValid() ? cur.column() : 0);
    // The highlight goes with the cursor, also where a click selected
    // another row that the cursor could not move to.
    if (cur.row() != row || !grid->selectionModel()->isSelected(target)) {
        grid->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        grid->scrollTo(target);
    }
    following_ = false;
}

// Keyboard or mouse moved the grid's current row: move the cursor there,
// without recomputing.
void TBoardScreen::gridRowChanged(int row) {
    // A move made by followCursor, or to the row the cursor is already on, does nothing.
    if (following_ || !table_ || row == table_->recNo()) return;
    try {
        table_->moveTo(row);
    } catch (const std::exception& e) {
        showErrorBox(this, e);
        // The click that moved the grid goes on to select its cell: put the
        // grid back on the cursor's (pending) row once it has.
        followCursor(table_->recNo());
        // A zero-delay timer runs after the click has finished selecting its cell, then puts the
        // grid back on the cursor's row.
        QTimer::singleShot(0, this, [this] {
            if (table_) followCursor(table_->recNo());
        });
    }
}

// Built once. Each entry gives the field, its own width, a title (empty: the field name) and a
// sample of its widest text.
const std::vector<TBoardScreen::Column>& TBoardScreen::dayColumns() {
    static const std::vector<Column> columns = {
        {"日", 65, {}, QStringLiteral("0000/00/00")},
        {"干支", 38, {}, QStringLiteral("甲子")},
        {"陰陽", 20, {}, QStringLiteral("陰")},
        {"局", 28, {}, QStringLiteral("0")},
        {"節気", 32, {}, QStringLiteral("冬至")},
        {"3元", 32, {}, QStringLiteral("上元")},
        {"節入り日", 30, QStringLiteral("節入日"), QStringLiteral("00/00")},
        {"時刻", 20, {}, QStringLiteral("00:00")},
    };
    return columns;
}

void TBoardScreen::DBGrid1CellClick() {
    compute();
}

void TBoardScreen::CaptionDBNavi1Click(TCaptionDBNavi::Button) {
    compute();
}

void TBoardScreen::compute() {
    try {
        // If any step throws, the box is shown and showSnapshot is not reached, so shown_ and the
        // cells keep the previous board.
        decode();
        calculate();
        showBoard();
    } catch (const std::exception& e) {
        showErrorBox(this, e);
    }
}

void TBoardScreen::decode() {
    run_.decode(table_ ? table_->current() : CalendarRecord{}, slot());
}

void TBoardScreen::calculate() {
    run_.calculate();
}

void TBoardScreen::showBoard() {
    showSnapshot(run_.snapshot());
}

void TBoardScreen::showSnapshot(const BoardSnapshot& s) {
    // shown_ is replaced before markBoardOwner runs, so the labels name the new board.
    shown_ = s;
    ++shownSerial_;
    markBoardOwner();
    const BoardFields& b = s.fields;
    kansi->setText(qs(s.header));
    rokugilbl->setText(qs(s.rokugi));
    for (PalaceNo p = 1; p <= 9; ++p) {
        tiCell[p]->setText(qs(b.ti[p]));
        tiCell[p]->setToolTip(qs(kanSetumei[static_cast<std::size_t>(stemNumber(b.ti[p]))]));
    }
    for (PalaceNo p = 1; p <= 9; ++p) {
        tenCell[p]->setText(qs(b.ten[p]));
        tenCell[p]->setToolTip(qs(kanSetumei[static_cast<std::size_t>(stemNumber(b.ten[p]))]));
    }
    for (PalaceNo p = 1; p <= 9; ++p) {
        seiCell[p]->setText(qs(b.sei[p]));
        seiCell[p]->setToolTip(qs(at(seiSetumei, b.seiNo[p], Field::star)));
    }
    for (PalaceNo p = 1; p <= 9; ++p) {
        // Palace 5's gate cell is skipped and keeps whatever text it had.
        if (p == 5) continue;
        monCell[p]->setText(qs(b.mon[p]));
        monCell[p]->setToolTip(qs(at(monSetumei, b.monNo[p], Field::gate)));
    }
    for (PalaceNo p = 1; p <= 9; ++p) {
        kyuCell[p]->setText(qs(b.kyu[p]));
        kyuCell[p]->setToolTip(qs(at(kyuSetumei, b.kyuNo[p], Field::nineStar)));
    }
    for (PalaceNo p = 1; p <= 9; ++p) {
        jinCell[p]->setText(qs(b.jin[p]));
        jinCell[p]->setToolTip(qs(at(jinSetumei, b.jinNo[p], Field::deity)));
    }
    for (PalaceNo p : outerPalaces) fillTextBox(p, s);
}

void TBoardScreen::fillTextBox(PalaceNo p, const BoardSnapshot& s) {
    Memo[p]->setLines({}, false); // a palace whose lines cannot be read stays empty
    QStringList lines;
    for (const std::string& line : s.memoLines(p)) lines << qs(line);
    // The second argument says whether the palace has a pattern line.
    Memo[p]->setLines(lines, !s.patternLine(p).empty());
}

void TBoardScreen::houitoriClick() {
    try {
        // Without a 方位取 window set, an Error is shown instead.
        if (!houitoriWindow_) throw Error("方位取りの画面が用意されていません。");
        houitoriWindow_->showBoard(shown_);
    } catch (const std::exception& e) {
        showErrorBox(this, e);
    }
}

void TBoardScreen::detaailClick() {
    // Each click opens a new, non-modal detail window for the shown board, parented to this
    // screen.
    auto* window = new Tdetailfrm(shown_, prntunt_, this);
    window->show();
}

void TBoardScreen::prnbtnClick() {
    try {
        if (!prntunt_) throw Error("印刷モジュールが用意されていません。");
        // The report is built from the shown board, not the current record; the footer is read
        // from the settings at each print.
        BoardReport r = reportOf(shown_, footerFromSettings());
        r.moment = reportNotes();
        printReport(this, *prntunt_, reportFileName(shown_),
                    [&r](QPainter& p, const Tprntunt& layout) { paintBoardReport(p, layout, r); });
    } catch (const std::exception& e) {
        showErrorBox(this, e);
    }
}

} // namespace hoshi
