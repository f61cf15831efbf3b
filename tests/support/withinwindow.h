#pragma once
// What a reader notices of a window's layout: a visible control that
// reaches past the window's client area, or covers another, is cut off.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

namespace hoshi::test {

// The visible direct children of `w` that do not lie whole inside it, by
// object name (or class name when unnamed).
inline QStringList cutOffControls(const QWidget& w) {
    QStringList out;
    for (const QWidget* c : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(&w) && !w.rect().contains(c->geometry()))
            out << (c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className())
                                              : c->objectName());
    return out;
}

namespace detail {
inline QString nameOf(const QWidget* c) {
    return c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
}
} // namespace detail

// What a reader sees cut off anywhere in a window: a visible control that
// reaches past its parent, a label's or a button's text that does not fit
// it. By object name (or class name).
inline QStringList clippedControls(const QWidget& window) {
    QStringList out;
    for (const QWidget* c : window.findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&window) || c->isWindow()) continue;
        const QWidget* parent = c->parentWidget();
        if (parent && !parent->rect().contains(c->geometry()))
            out << detail::nameOf(c) + QStringLiteral(" (outside ") + detail::nameOf(parent) + ")";
    }
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&window) || l->text().isEmpty() || l->wordWrap() || Qt::mightBeRichText(l->text()))
            continue;
        const QRect room = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
        // Spaces that pad a label's text may run past it unseen.
        const QRect need = l->fontMetrics().boundingRect(room, int(l->alignment()), l->text().trimmed());
        if (need.width() > room.width() || need.height() > room.height())
            out << detail::nameOf(l) + ": " + l->text();
    }
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&window) || b->text().isEmpty()) continue;
        const bool check = qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b);
        const int margin = qobject_cast<const QPushButton*>(b) ? 8 : 2;
        const bool fits = check ? b->sizeHint().width() <= b->width()
                                : b->fontMetrics().horizontalAdvance(b->text()) + margin <= b->width() &&
                                      b->fontMetrics().height() <= b->height();
        if (!fits) out << detail::nameOf(b) + ": " + b->text();
    }
    return out;
}

} // namespace hoshi::test
