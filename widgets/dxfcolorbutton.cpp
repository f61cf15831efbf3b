/*
 * A focusable oval push button with a shaded colour face. renderFaces paints a released image and
 * a pressed image whenever the colour, size or device pixel ratio changes, and paintEvent draws
 * one of them with an optional glyph and caption lines arranged around each other. Mouse and key
 * handlers track a transient press and emit clicked. Buttons on the same parent with the same
 * non-zero group index form a group: one going down releases the others, and allowAllUp is copied
 * across the group. The widget mask is the ellipse of its rectangle, so only the oval receives the
 * mouse and is painted.
 */
#include "dxfcolorbutton.h"

#include "glyphs.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace hoshi {

namespace {

// Pixels between the glyph and the caption block; dropped when either of them is empty.
constexpr int glyphSpacing = 4;

// `base` moved the fraction f of the way toward white, channel by channel.
QColor towardWhite(const QColor& base, double f) {
    // For example, c = 100 and f = 0.4 give 100 + 155 × 0.4 = 162.
    auto channel = [f](int c) { return int(std::lround(c + (255 - c) * f)); };
    return QColor(channel(base.red()), channel(base.green()), channel(base.blue()));
}

QPointF lerp(QPointF from, QPointF to, double t) {
    return from + (to - from) * t;
}

// Ellipses k = 0..r (r = half the diagonal of `outer`, rounded), each filled
// with `face` blended k / (1.2 r) toward white, shrinking from `outer` toward
// the point `toward`. The run stops after the fraction `until` of the way.
void shade(QPainter& p, const QColor& face, const QRectF& outer, QPointF toward, double until) {
    // For the default 100 by 40 face, hypot is about 107.7, so r = 54 and steps = 64.8. The last
    // ellipse is only 54 / 64.8 ≈ 0.83 of the way toward white.
    const int r = int(std::lround(std::hypot(outer.width(), outer.height()) / 2));
    // The max with 1 keeps the divisor positive when r is 0.
    const double steps = std::max(1.2 * r, 1.0);
    for (int k = 0; k <= r; ++k) {
        // r = 0, an empty rectangle, draws a single ellipse at t = 0.
        const double t = r ? double(k) / r : 0.0;
        // With until = 0.3 and r = 54, ellipses k = 0 to 16 are drawn, since 16/54 ≈ 0.296 and
        // 17/54 ≈ 0.315.
        if (t > until) break;
        p.setBrush(towardWhite(face, k / steps));
        p.drawEllipse(QRectF(lerp(outer.topLeft(), toward, t), lerp(outer.bottomRight(), toward, t)));
    }
}

} // namespace

TdxfColorButton::TdxfColorButton(QWidget* parent) : QWidget(parent) {
    // paintEvent covers the whole widget with a face image, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus); // reached with Tab, pressed with Space or Enter
    setProperty("ownsFocusRing", true); // its dotted ring inside the oval
    // The mask and faces are set up for the initial size here; resizeEvent redoes both whenever
    // the size changes.
    resize(100, 40);
    setMask(QRegion(rect(), QRegion::Ellipse));
    renderFaces();
}

QSize TdxfColorButton::sizeHint() const {
    return {100, 40};
}

void TdxfColorButton::setColor(const QColor& color) {
    // An equal colour skips the re-render, which repaints both full images.
    if (color_ == color) return;
    color_ = color;
    renderFaces();
    update();
}

void TdxfColorButton::setCaption(const QStringList& lines) {
    caption_ = lines;
    update();
}

void TdxfColorButton::setGlyph(const QPixmap& glyph) {
    glyph_ = glyphs::transparent(glyph);
    update();
}

void TdxfColorButton::setButtonLayout(ButtonLayout layout) {
    layout_ = layout;
    update();
}

void TdxfColorButton::setGroupIndex(int index) {
    groupIndex_ = index;
    // Index 0 means no group, and such a button can never stay down.
    if (index == 0) down_ = false;
    // Joining a group while down releases any sibling already down in that group.
    updateExclusive();
    update();
}

void TdxfColorButton::setDown(bool down) {
    if (groupIndex_ == 0) down = false;
    if (down == down_) return;
    // Releasing a down button is refused unless allowAllUp is set, so a group keeps one button
    // down once any has gone down.
    if (down_ && !allowAllUp_) return;
    down_ = down;
    update();
    // Only going down needs the siblings to be released.
    if (down_) updateExclusive();
}

void TdxfColorButton::setAllowAllUp(bool allow) {
    allowAllUp_ = allow;
    // Copies the new flag to every grouped sibling with the same index.
    updateExclusive();
}

// Tells the group on the same parent: a button that is down releases the
// others, and the group shares allowAllUp.
void TdxfColorButton::updateExclusive() {
    // Only direct children of the same parent are searched, so buttons nested deeper are never in
    // the group.
    if (groupIndex_ == 0 || !parentWidget()) return;
    const auto siblings = parentWidget()->findChildren<TdxfColorButton*>(Qt::FindDirectChildrenOnly);
    for (TdxfColorButton* other : siblings) {
        if (other == this || other->groupIndex_ != groupIndex_) continue;
        if (down_ && other->down_) {
            other->down_ = false;
            other->update();
        }
        other->allowAllUp_ = allowAllUp_;
    }
}

// The released face: the face colour two fifths toward white, under ellipses
// shrinking toward a highlight a fifth in from the top left. The pressed
// face: the same ellipses for three tenths of their way, then a second run
// inside the rectangle inset by a tenth, shrinking toward its lower right.
void TdxfColorButton::renderFaces() {
    // The images are made at device pixels (size × dpr) and tagged with dpr, so drawing them at
    // (0,0) fills the widget exactly.
    const qreal dpr = devicePixelRatioF();
    const double w = width(), h = height();
    auto blank = [&] {
        QImage image(size() * dpr, QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(towardWhite(color_, 2.0 / 5));
        return image;
    };
    const QRectF whole(0, 0, w, h);
    const QPointF highlight(w / 5, h / 5);

    released_ = blank();
    {
        QPainter p(&released_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        shade(p, color_, whole, highlight, 1.0);
    }

    pressedFace_ = blank();
    {
        QPainter p(&pressedFace_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        shade(p, color_, whole, highlight, 3.0 / 10);
        // For 100 by 40, inner runs from (10,4) to (90,36), 80 by 32, and lowlight is (74, 29.6).
        const QRectF inner = whole.adjusted(w / 10, h / 10, -w / 10, -h / 10);
        const QPointF lowlight = inner.bottomRight() - QPointF(inner.width() / 5, inner.height() / 5);
        shade(p, color_, inner, lowlight, 1.0);
    }
}

bool TdxfColorButton::inside(QPoint pos) const {
    // The same ellipse as the mask, used to decide whether a drag or a release is over the button.
    return QRegion(rect(), QRegion::Ellipse).contains(pos);
}

void TdxfColorButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setMask(QRegion(rect(), QRegion::Ellipse));
    renderFaces();
}

void TdxfColorButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        // Disabling the button mid-press clears the press and the drag, so the later release does
        // nothing.
        if (!isEnabled()) pressed_ = dragging_ = false;
        update();
        break;
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        update();
        break;
    default:
        break;
    }
}

void TdxfColorButton::paintEvent(QPaintEvent*) {
    // After a move to a screen with another pixel ratio, the faces are re-rendered here on the
    // next paint.
    if (released_.devicePixelRatio() != devicePixelRatioF()) renderFaces();
    QPainter p(this);
    p.drawImage(QPoint(0, 0), isPressed() ? pressedFace_ : released_);

    const QFontMetrics fm = fontMetrics();
    // Height of "Wg" covers both an ascender and a descender, and is used for every caption line.
    const int lineHeight = fm.boundingRect(QStringLiteral("Wg")).height();
    int blockWidth = 0;
    for (const QString& line : caption_) blockWidth = std::max(blockWidth, fm.horizontalAdvance(line));
    const QSize block(blockWidth, lineHeight * int(caption_.size()));
    const QSize image = glyph_.isNull() ? QSize() : glyph_.deviceIndependentSize().toSize();
    const int gap = block.isEmpty() || image.isEmpty() ? 0 : glyphSpacing;

    const bool sideBySide = layout_ == dxfGlyphLeft || layout_ == dxfGlyphRight;
    const QSize total =
        sideBySide ? QSize(image.width() + gap + block.width(), std::max(image.height(), block.height()))
                   : QSize(std::max(image.width(), block.width()), image.height() + gap + block.height());
    // Centres the content. For example, a 60 by 30 total in a 100 by 40 widget starts at (20,5).
    QPoint origin((width() - total.width()) / 2, (height() - total.height()) / 2);
    if (isPressed()) origin += QPoint(1, 1);

    QPoint glyphAt, blockAt;
    switch (layout_) {
    case dxfGlyphLeft:
        glyphAt = {0, (total.height() - image.height()) / 2};
        blockAt = {image.width() + gap, (total.height() - block.height()) / 2};
        break;
    case dxfGlyphRight:
        blockAt = {0, (total.height() - block.height()) / 2};
        glyphAt = {block.width() + gap, (total.height() - image.height()) / 2};
        break;
    case dxfGlyphTop:
        glyphAt = {(total.width() - image.width()) / 2, 0};
        blockAt = {(total.width() - block.width()) / 2, image.height() + gap};
        break;
    case dxfGlyphBottom:
        blockAt = {(total.width() - block.width()) / 2, 0};
        glyphAt = {(total.width() - image.width()) / 2, block.height() + gap};
        break;
    }

    if (!image.isEmpty()) {
        const QPixmap shown = glyphs::asShown(*this, glyph_);
        p.drawPixmap(origin + glyphAt, shown);
    }

    const Qt::Alignment align = layout_ == dxfGlyphLeft    ? Qt::AlignLeft
                                : layout_ == dxfGlyphRight ? Qt::AlignRight
                                                           : Qt::AlignHCenter;
    auto drawLines = [&](QPoint offset, const QColor& ink) {
        p.setPen(ink);
        QRect line(origin + blockAt + offset, QSize(block.width(), lineHeight));
        for (const QString& text : caption_) {
            p.drawText(line, int(align | Qt::AlignVCenter), text);
            line.translate(0, lineHeight);
        }
    };
    // A disabled caption is embossed: Light ink one pixel down and right, then Dark ink on top of
    // it.
    if (isEnabled()) {
        drawLines({0, 0}, palette().color(QPalette::ButtonText));
    } else {
        drawLines({1, 1}, palette().color(QPalette::Light));
        drawLines({0, 0}, palette().color(QPalette::Dark));
    }
    // The keyboard focus: a dotted ring inside the oval, in the caption's ink.
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::ButtonText), 1.5, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The focus ring is inset 4 pixels so that it stays inside the masked oval.
        p.drawEllipse(QRectF(rect()).adjusted(4, 4, -4, -4));
    }
}

void TdxfColorButton::mousePressEvent(QMouseEvent* event) {
    // The signal is emitted for every button and even while the widget is disabled, because it
    // comes before the checks.
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() != Qt::LeftButton || !isEnabled()) return;
    // A button that is already down shows no transient press; only dragging_ is set.
    if (!down_) {
        pressed_ = true;
        update();
    }
    dragging_ = true;
}

// While the left button is held the face follows the mouse in and out.
void TdxfColorButton::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->buttons(), event->modifiers(), event->position().toPoint());
    if (!dragging_) return;
    // The face shows pressed only while the pointer is over the oval and the button is not held
    // down.
    const bool now = !down_ && inside(event->position().toPoint());
    if (now != pressed_) {
        pressed_ = now;
        update();
    }
}

void TdxfColorButton::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    pressed_ = false;
    const bool click = inside(event->position().toPoint());
    // Only grouped buttons toggle, and setDown may still refuse the release.
    if (click && groupIndex_ != 0) setDown(!down_);
    update();
    // clicked is emitted for grouped and ungrouped buttons alike, but only when the release is
    // inside the oval.
    if (click) emit clicked();
}

void TdxfColorButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Keys act on the press itself; auto-repeat is ignored, so holding Space clicks only once.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
        if (groupIndex_ != 0) setDown(!down_);
        update();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TdxfColorButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TdxfColorButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void TdxfColorButton::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked();
    // Qt delivers a double click in place of the second press, so it is passed on as a press to
    // keep each press paired with its release.
    mousePressEvent(event);
}

} // namespace hoshi
