/*
 * Keeps one ring widget around the control that has the keyboard focus. Each focusChanged signal
 * runs follow, which moves the event filter to the new target and drops hidden, top-level or
 * ownsFocusRing widgets. When the target's window changes, follow rebuilds the ring as a child of
 * that window. place sets the ring's geometry, and the filter runs it again whenever the target
 * moves, resizes, shows or hides.
 */
#include "focusring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace hoshi {

namespace {

// The ring itself: a child of the focused control's window that lets the
// mouse through and paints only its outline.
class Ring : public QWidget {
public:
    explicit Ring(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The outline is inset one pixel so that the two-pixel pen stays inside the ring's own
        // area.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.setPen(QPen(QColor(255, 153, 0), FocusRing::width)); // orange, seen on navy and on white
        p.drawRect(r.adjusted(1, 1, 0, 0));
    }
};

bool wantsRing(const QWidget* w) {
    return w && w->isVisible() && w->window() != w && !w->property("ownsFocusRing").toBool();
}

} // namespace

FocusRing::FocusRing(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

FocusRing::~FocusRing() {
    // The ring belongs to the target's window, not to this object, so it is deleted here; if the
    // window already destroyed it, the pointer is null.
    delete ring_.data();
}

QWidget* FocusRing::target() const {
    return ring_ && ring_->isVisible() ? target_.data() : nullptr;
}

void FocusRing::follow(QWidget* now) {
    if (target_) target_->removeEventFilter(this);
    target_ = wantsRing(now) ? now : nullptr;
    if (!target_) {
        if (ring_) ring_->hide();
        return;
    }
    target_->installEventFilter(this);
    QWidget* window = target_->window();
    if (!ring_ || ring_->parentWidget() != window) {
        delete ring_.data();
        ring_ = new Ring(window);
    }
    place();
}

void FocusRing::place() {
    if (!ring_ || !target_) return;
    // These are window coordinates, since the ring is a child of the window; a control at (10, 20)
    // gets a ring at (8, 18), 4 pixels larger each way.
    const QPoint origin = target_->mapTo(target_->window(), QPoint(0, 0));
    // At a window's edge the ring stays inside the window, over the control's edge.
    const QRect around = QRect(origin, target_->size()).adjusted(-width, -width, width, width);
    ring_->setGeometry(around.intersected(target_->window()->rect()));
    ring_->setVisible(target_->isVisible());
    ring_->raise();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    return QObject::eventFilter(watched, event);
}

} // namespace hoshi
