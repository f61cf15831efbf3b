#pragma once
// PalaceTextBox: a palace's text box on a board screen. It holds the
// palace's lines (direction and mark, reading, pattern) and shows the first
// one; a pattern line that the box is too short to show with the reading
// stays in sight at the box's foot, pinned there, until the text scrolls to
// it.

#include <QPlainTextEdit>
#include <QStringList>

class QLabel;

namespace hoshi {

class PalaceTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PalaceTextBox(QWidget* parent = nullptr);

    // Replaces the lines and scrolls to the first. `pinLast`: the last line
    // is the pattern line.
    void setLines(const QStringList& lines, bool pinLast);

    // The pinned line as it shows now; empty when none is pinned or the
    // text has scrolled to it.
    QString pinnedLine() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePin();
    void followScroll();

    QLabel* pin_;
};

} // namespace hoshi
