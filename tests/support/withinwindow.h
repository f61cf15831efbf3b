#pragma once
// What a reader notices of a window's layout: a visible control that
// reaches past the window's client area, or covers another, is cut off.

#include <QStringList>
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

} // namespace hoshi::test
