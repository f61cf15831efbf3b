#include "palacetextbox.h"

#include <QLabel>
#include <QScrollBar>

#include "memotext.h"

namespace hoshi {

PalaceTextBox::PalaceTextBox(QWidget* parent) : QPlainTextEdit(parent), pin_(new QLabel(this)) {
    pin_->setObjectName(QStringLiteral("patternLine"));
    pin_->setAutoFillBackground(true);
    pin_->setStyleSheet(QStringLiteral("QLabel { background: palette(base); color: palette(text);"
                                       " border-top: 1px solid #c0c0c0; padding: 0px 2px; }"));
    pin_->hide();
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PalaceTextBox::followScroll);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &PalaceTextBox::followScroll);
}

void PalaceTextBox::setLines(const QStringList& lines, bool pinLast) {
    clear();
    for (const QString& line : lines) appendPlainText(line);
    setViewportMargins(0, 0, 0, 0);
    // Pinned only where the lines do not all fit.
    const bool pin = pinLast && !lines.isEmpty() && verticalScrollBar()->maximum() > 0;
    pin_->setText(pin ? lines.last() : QString());
    pin_->setFont(font());
    setViewportMargins(0, 0, 0, pin ? fontMetrics().lineSpacing() + 3 : 0);
    placePin();
    scrollToTop(*this);
    followScroll();
}

QString PalaceTextBox::pinnedLine() const {
    return pin_->isVisible() ? pin_->text() : QString();
}

void PalaceTextBox::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    placePin();
}

void PalaceTextBox::placePin() {
    const QRect view = viewport()->geometry();
    const int h = viewportMargins().bottom();
    pin_->setGeometry(view.left(), view.bottom() + 1, view.width(), h);
}

// The pin stands in for the pattern line while that line is below the
// visible text, and gives way once the text has scrolled to its end.
void PalaceTextBox::followScroll() {
    const QScrollBar* bar = verticalScrollBar();
    const bool pinned = !pin_->text().isEmpty() && bar->value() < bar->maximum();
    pin_->setVisible(pinned);
}

} // namespace hoshi
