/*
 * Shows nine 3×3 grids and two radio buttons that choose the yang or yin response table. fill
 * writes into every cell the stem name that responseStem gives for a grid number i and a palace p.
 * Palace p goes to row (p-1)/3 and column (p-1)%3. The grids are stored at you[1] to you[9], and
 * all of them share one CellPainter that draws every cell. The constructor fills with the yang
 * table, matching the radio button it checks. cell reads a cell's text back.
 */
#include "oukihlp.h"

#include <QHeaderView>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "centreonscreen.h"
#include "qtext.h"

namespace hoshi {

namespace {

// Column width and row height of a grid cell in pixels, and the width of the dark line left
// between cells.
constexpr int column = 40, rowHeight = 26, line = 2;

// One drawing for every grid: the centre cell yellow, the others white,
// black text centred in one line; the 2-pixel lines are the grid's dark
// ground showing between the cells.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect.adjusted(line / 2, line / 2, -(line - line / 2), -(line - line / 2));
        // Row 1, column 1 is the centre cell, which fill uses for palace 5: (5-1)/3 = 1 and
        // (5-1)%3 = 1.
        p->fillRect(r, index.row() == 1 && index.column() == 1 ? Qt::yellow : Qt::white);
        p->setPen(Qt::black);
        p->setFont(option.font);
        p->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, index.data().toString());
    }
};

} // namespace

Toukihlp::Toukihlp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("oukihlp"));
    setWindowTitle(QStringLiteral("応期盤表"));
    setFixedSize(460, 385);
    closeOnEscape(*this);
    QFont radioFont(QStringLiteral("ＭＳ Ｐゴシック"));
    radioFont.setPixelSize(15);
    radioFont.setBold(true);
    youbtn = new QRadioButton(QStringLiteral("陽局"), this);
    youbtn->setObjectName(QStringLiteral("youbtn"));
    youbtn->setGeometry(130, 10, 90, 26);
    youbtn->setStyleSheet(QStringLiteral("color: blue;"));
    inbtn = new QRadioButton(QStringLiteral("陰局"), this);
    inbtn->setObjectName(QStringLiteral("inbtn"));
    inbtn->setGeometry(250, 10, 90, 26);
    inbtn->setStyleSheet(QStringLiteral("color: red;"));
    for (QRadioButton* r : {youbtn, inbtn}) r->setFont(radioFont);
    youbtn->setChecked(true);

    // One delegate, parented to this window rather than to any grid, serves all nine grids.
    auto* painter = new CellPainter(this);
    QFont cellFont(QStringLiteral("ＭＳ ゴシック"));
    cellFont.setPixelSize(16);
    // 3 × 40 + 2 = 122 pixels wide and 3 × 26 + 2 = 80 high; the extra 2 pixels hold the 1-pixel
    // border on each side from the style sheet.
    const int gridWidth = 3 * column + 2, gridHeight = 3 * rowHeight + 2; // with a 1-pixel border
    for (int i = 1; i <= 9; ++i) {
        auto* g = new QTableWidget(3, 3, this);
        g->setObjectName(QStringLiteral("you%1").arg(i));
        // The grid's number is also kept as the "Tag" property, so code holding only the widget
        // can find which of the nine it is.
        g->setProperty("Tag", i);
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        g->horizontalHeader()->setDefaultSectionSize(column);
        g->verticalHeader()->setDefaultSectionSize(rowHeight);
        g->setShowGrid(false);
        g->setFrameShape(QFrame::NoFrame);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionMode(QAbstractItemView::NoSelection);
        g->setFocusPolicy(Qt::NoFocus);
        g->setItemDelegate(painter);
        g->setFont(cellFont);
        g->setStyleSheet(QStringLiteral("QTableWidget { background: #202020; border: 1px solid #202020; }"));
        // Grids run left to right and then top to bottom. For example, i = 5 gets col 1 and row 1,
        // which puts it at x = 20 + 146 = 166 and y = 50 + 112 = 162.
        const int col = (i - 1) % 3, row = (i - 1) / 3;
        g->setGeometry(20 + col * (gridWidth + 24), 50 + row * (gridHeight + 32), gridWidth, gridHeight);
        you[static_cast<std::size_t>(i)] = g;
    }
    you[1]->setEnabled(false); // you1 alone takes no input

    connect(youbtn, &QRadioButton::clicked, this, [this] {
        // The check guards against a click that leaves the button unchecked; clicking the already
        // chosen button fills the same table again.
        if (youbtn->isChecked()) fill(ResponseTable::yang);
    });
    connect(inbtn, &QRadioButton::clicked, this, [this] {
        if (inbtn->isChecked()) fill(ResponseTable::yin);
    });
    fill(ResponseTable::yang);
    centreOnScreen(*this);
}

void Toukihlp::fill(ResponseTable table) {
    for (int i = 1; i <= 9; ++i)
        for (PalaceNo p = 1; p <= 9; ++p) {
            QTableWidget* g = you[static_cast<std::size_t>(i)];
            const int c = (p - 1) % 3, r = (p - 1) / 3;
            auto* item = g->item(r, c);
            // Items are created on the first fill and reused afterwards, so switching tables only
            // rewrites their text.
            if (!item) g->setItem(r, c, item = new QTableWidgetItem);
            item->setText(qs(kanName[static_cast<std::size_t>(responseStem(table, i, p))]));
        }
}

QString Toukihlp::cell(int grid, int column, int row) const {
    // Note the argument order: column comes before row here, while item() takes row first. you.at
    // throws std::out_of_range for a grid index past the end of the array, and a cell without an
    // item gives an empty string.
    const QTableWidgetItem* item = you.at(static_cast<std::size_t>(grid))->item(row, column);
    return item ? item->text() : QString();
}

} // namespace hoshi
