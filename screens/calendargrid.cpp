/*
 * A delegate draws each cell's text at textMargin instead of the style's wider margin, and
 * widthFor sizes a column to that margin. The edit and commitData overrides report when editing
 * begins and mark the span in which an editor writes into the model. commitOpenEditor writes out
 * and closes a pending edit.
 */
#include "calendargrid.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace hoshi {

namespace {

// Paints a cell's text at the grid's own margin, narrower than the style's,
// so that a calendar's eight columns fit a narrow grid.
class TightCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style paints the item with its text removed, which keeps the background, selection and
    // focus, and then the text is drawn here in the normal or highlighted colour.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget); // background, selection, focus
        painter->save();
        painter->setFont(opt.font);
        const bool selected = opt.state & QStyle::State_Selected;
        painter->setPen(opt.palette.color(QPalette::Normal, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(opt.rect.adjusted(CalendarGrid::textMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          text);
        painter->restore();
    }
};

} // namespace

CalendarGrid::CalendarGrid(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new TightCells(this));
}

// Example: a widest text 40 pixels wide gives 2 + 40 + 1 = 43 pixels.
int CalendarGrid::widthFor(const QFontMetrics& font, const QString& widest) {
    return textMargin + font.horizontalAdvance(widest) + 1; // the grid line
}

void CalendarGrid::commitOpenEditor() {
    if (state() != EditingState) return;
    for (QWidget* editor : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!editor->isVisible()) continue;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool CalendarGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // This is read before the base call, so editingStarted fires only when editing begins, not
    // when it passes from one cell to another.
    const bool wasEditing = state() == EditingState;
    const bool opened = QTableView::edit(index, trigger, event);
    if (opened && !wasEditing) emit editingStarted(index.row());
    return opened;
}

void CalendarGrid::commitData(QWidget* editor) {
    // Model-change handlers can ask committing() during this write.
    committing_ = true;
    QTableView::commitData(editor);
    committing_ = false;
}

} // namespace hoshi
