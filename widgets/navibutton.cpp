/*
 * A navigator button that centres a glyph and a caption over a panel drawn by the style, with the
 * caption on the side named by captionEdge. contentSize stacks or lines up the measured caption
 * and glyph with a gap between them, and both sizeHint and paintEvent build on it, so the hint and
 * the painted layout agree. A flat button draws its panel only while pressed or under the mouse,
 * which is why entering and leaving repaint it.
 */
#include "navibutton.h"

#include "glyphs.h"
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace hoshi {

namespace {

constexpr int spacing = 2; // between glyph and caption
constexpr int margin = 3;  // between content and panel edge

} // namespace

TNaviButton::TNaviButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::TabFocus); // reached with Tab and pressed with Space; a click leaves the focus where it is
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_NoMousePropagation); // the navigator watches moves itself
}

void TNaviButton::setGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    updateGeometry();
    update();
}

void TNaviButton::setCaptionEdge(Qt::Edge edge) {
    if (edge_ == edge) return;
    edge_ = edge;
    updateGeometry();
    update();
}

void TNaviButton::setCaptionColor(const QColor& color) {
    if (captionColor_ == color) return;
    captionColor_ = color;
    update();
}

QColor TNaviButton::captionColor() const {
    // The fallback is the Active group's ButtonText; paintEvent picks its own colour and uses the
    // Disabled group for a disabled button.
    return captionColor_.isValid() ? captionColor_ : palette().color(QPalette::Active, QPalette::ButtonText);
}

void TNaviButton::setFlat(bool flat) {
    if (flat_ == flat) return;
    flat_ = flat;
    update();
}

QSize TNaviButton::captionSize() const {
    // Measured as drawn with mnemonics, so an ampersand that marks a shortcut adds no width; empty
    // text gives an empty size, which contentSize treats as absent.
    return text().isEmpty() ? QSize() : fontMetrics().size(Qt::TextShowMnemonic, text());
}

QSize TNaviButton::glyphSize() const {
    // In logical pixels: a 64 by 64 pixmap with a device pixel ratio of 2 counts as 32 by 32.
    return glyph_.isNull() ? QSize() : glyph_.deviceIndependentSize().toSize();
}

QSize TNaviButton::contentSize() const {
    const QSize caption = captionSize();
    const QSize image = glyphSize();
    if (caption.isEmpty()) return image;
    if (image.isEmpty()) return caption;
    // A 40 by 14 caption and a 16 by 16 glyph give 40 by 32 on the top or bottom edge and 58 by 16
    // on the left or right.
    if (edge_ == Qt::TopEdge || edge_ == Qt::BottomEdge)
        return {qMax(caption.width(), image.width()), caption.height() + spacing + image.height()};
    return {caption.width() + spacing + image.width(), qMax(caption.height(), image.height())};
}

QSize TNaviButton::sizeHint() const {
    // The 1 by 1 floor turns an empty button's invalid size into 7 by 7 after the margins; 58 by
    // 16 content gives 64 by 22.
    return contentSize().expandedTo(QSize(1, 1)) + QSize(2 * margin, 2 * margin);
}

QSize TNaviButton::minimumSizeHint() const {
    // Equal to sizeHint, so a layout cannot squeeze the button below its content.
    return sizeHint();
}

void TNaviButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool sunken = isDown();
    const bool hot = underMouse() && isEnabled();

    if (!flat_ || sunken || hot) {
        QStyleOptionButton panel;
        panel.initFrom(this);
        panel.features = flat_ ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        panel.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
        // initFrom takes MouseOver from the widget's hover state; a disabled button under the
        // mouse must not look hot.
        if (!hot) panel.state &= ~QStyle::State_MouseOver;
        style()->drawPrimitive(flat_ ? QStyle::PE_PanelButtonTool : QStyle::PE_PanelButtonCommand, &panel, &p,
                               this);
    }

    const QSize content = contentSize();
    QRect box(QPoint(0, 0), content);
    box.moveCenter(rect().center());
    // While pressed, the content shifts one pixel down and right.
    if (sunken) box.translate(1, 1);

    QRect glyphRect, textRect;
    const QSize image = glyphSize();
    const QSize caption = captionSize();
    // The spacing applies only when both glyph and caption are present, as in contentSize.
    const int gap = image.isEmpty() || caption.isEmpty() ? 0 : spacing;
    switch (edge_) {
    case Qt::BottomEdge:
        glyphRect = QRect(box.left(), box.top(), box.width(), image.height());
        textRect = QRect(box.left(), box.top() + image.height() + gap, box.width(), caption.height());
        break;
    case Qt::TopEdge:
        textRect = QRect(box.left(), box.top(), box.width(), caption.height());
        glyphRect = QRect(box.left(), box.top() + caption.height() + gap, box.width(), image.height());
        break;
    case Qt::LeftEdge:
        textRect = QRect(box.left(), box.top(), caption.width(), box.height());
        glyphRect = QRect(box.left() + caption.width() + gap, box.top(), image.width(), box.height());
        break;
    case Qt::RightEdge:
        glyphRect = QRect(box.left(), box.top(), image.width(), box.height());
        textRect = QRect(box.left() + image.width() + gap, box.top(), caption.width(), box.height());
        break;
    }

    if (!image.isEmpty()) {
        const QPixmap shown = glyphs::asShown(*this, glyph_);
        QRect target(QPoint(0, 0), image);
        target.moveCenter(glyphRect.center());
        p.drawPixmap(target, shown);
    }
    if (!caption.isEmpty()) {
        p.setPen(!isEnabled()              ? palette().color(QPalette::Disabled, QPalette::ButtonText)
                 : captionColor_.isValid() ? captionColor_
                                           : palette().color(QPalette::ButtonText));
        p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
}

void TNaviButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    if (flat_) update();
}

void TNaviButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    if (flat_) update();
}

} // namespace hoshi
