/*
 * Shows the direction-taking paragraphs of a board in a read-only memo and prints them. The
 * constructor builds the fixed-size window, its memo and two buttons once. showBoard then swaps in
 * new text each time: it stores the paragraphs from houitoriPageOf in paragraphs_, loads them into
 * the memo and brings the window forward. prnbtnClick paints paragraphs_ rather than the memo's
 * text, so the printout matches the last showBoard call. Any failure while printing is reported in
 * an error box.
 */
#include "houitorifrm.h"

#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "boardrun.h"
#include "centreonscreen.h"
#include "errorbox.h"
#include "houitoripage.h"
#include "memotext.h"
#include "printjob.h"
#include "prntunt.h"

namespace hoshi {

Thouitorifrm::Thouitorifrm(Tprntunt* printModule, QWidget* parent)
    : QWidget(parent, Qt::Window), prntunt_(printModule) {
    setObjectName(QStringLiteral("houitorifrm"));
    setWindowTitle(QStringLiteral("方位取りの時期"));
    setFixedSize(649, 325);
    closeOnEscape(*this);
    memo = makeMemo(this, QRect(0, 0, 649, 265));
    QFont buttonFont(QStringLiteral("ＭＳ Ｐゴシック"));
    buttonFont.setPixelSize(14);
    buttonFont.setBold(true);
    prnbtn = new QPushButton(QStringLiteral("プリント出力"), this);
    prnbtn->setObjectName(QStringLiteral("prnbtn"));
    prnbtn->setGeometry(170, 280, 130, 32);
    closeButton = new QPushButton(QStringLiteral("閉じる"), this);
    closeButton->setObjectName(QStringLiteral("BitBtn1"));
    closeButton->setGeometry(350, 280, 130, 32);
    for (QPushButton* b : {prnbtn, closeButton}) b->setFont(buttonFont);
    connect(prnbtn, &QPushButton::clicked, this, [this] { prnbtnClick(); });
    // Closing only hides the window, so the same instance can be refilled by the next showBoard.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    centreOnScreen(*this);
}

void Thouitorifrm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every show scrolls back to the first line, including a reopening after the reader scrolled
    // and closed the window.
    scrollToTop(*memo);
}

void Thouitorifrm::showBoard(const BoardSnapshot& board) {
    paragraphs_ = houitoriPageOf(board);
    setParagraphs(*memo, paragraphs_);
    show();
    raise();
    activateWindow();
    // The memo scrolls to the top again after show and raise, because setParagraphs already
    // scrolled before the window became visible.
    scrollToTop(*memo);
}

QStringList Thouitorifrm::displayedLines() const {
    return hoshi::displayedLines(*memo);
}

void Thouitorifrm::prnbtnClick() {
    try {
        // Without a print module this throws, the catch below turns it into an error box, and
        // nothing is printed.
        if (!prntunt_) throw Error("印刷モジュールが用意されていません。");
        const QStringList paragraphs = paragraphs_;
        printReport(
            this, *prntunt_, QStringLiteral("方位取りの時期.pdf"),
            [&paragraphs](QPainter& p, const Tprntunt& layout) { paintHouitoriPage(p, layout, paragraphs); });
    } catch (const std::exception& e) {
        showErrorBox(this, e);
    }
}

} // namespace hoshi
