#pragma once
// Thouitorifrm: "方位取りの時期", the direction-taking text of the board a
// board screen shows, and its printout. Made once at start-up; every
// "方位取" press replaces its text with that of the pressing screen's board
// and shows it again.

#include <QStringList>
#include <QWidget>

class QPushButton;
class QTextEdit;

namespace hoshi {

class Tprntunt;
struct BoardSnapshot;

class Thouitorifrm : public QWidget {
    Q_OBJECT
public:
    explicit Thouitorifrm(Tprntunt* printModule, QWidget* parent = nullptr);

    // The direction-taking text of the board: replaces the memo, shows the
    // window on top and scrolls to the first line. Error for a board not
    // read from a record.
    void showBoard(const BoardSnapshot& board);
    // "プリント出力": the text shown, laid out for paper.
    void prnbtnClick();
    // The text's paragraphs, as printed.
    const QStringList& paragraphs() const { return paragraphs_; }
    // The memo's lines as it displays them.
    QStringList displayedLines() const;

    QTextEdit* memo = nullptr;
    QPushButton* prnbtn = nullptr;
    QPushButton* closeButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Tprntunt* prntunt_;
    QStringList paragraphs_;
};

} // namespace hoshi
