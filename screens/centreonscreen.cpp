/*
 * These helpers place top-level windows in the primary screen's available area and let Esc hide
 * them. fitAndCentre first clamps a wanted size to that area.
 */
#include "centreonscreen.h"

#include <QShortcut>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace hoshi {

void closeOnEscape(QWidget& window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::hide);
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the window stays where it is.
    if (!screen) return;
    QRect frame(QPoint(), window.size());
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void fitAndCentre(QWidget& window, const QSize& wanted) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    QSize size = wanted;
    // Example: wanted 1400 × 1000 on a 1280 × 1024 area becomes 1264 × 976. The minimum size below
    // still wins over this cap.
    if (screen) size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48)); // the frame
    window.resize(size.expandedTo(window.minimumSize()));
    centreOnScreen(window);
}

} // namespace hoshi
