#pragma once
// Tdetailfrm: the direction detail window, "盤の星の詳細説明". It explains
// one direction of the board a board screen showed when its "詳細" was
// pressed: the two stems as pictures and with their meanings, the star,
// gate, nine-star and deity of the palace, the palace's reading, the
// inauspicious patterns found there, and the response period; and prints
// it.
//
// It computes nothing and keeps the board it was opened on: every
// direction press and the printout read that board's snapshot, whatever
// was computed since. Its title and first memo line name the board and
// the direction.

#include <QWidget>

#include "boardrun.h"
#include "detailreport.h"

class QLabel;
class QTextEdit;
class QPushButton;

namespace hoshi {

class TPieChart3D;
class Tprntunt;

class Tdetailfrm : public QWidget {
    Q_OBJECT
public:
    // A window owned by `owner` on the board, opened on 東南 and placed
    // clear of the window opened before it.
    Tdetailfrm(const BoardSnapshot& board, Tprntunt* printModule, QWidget* owner);

    const BoardSnapshot& board() const { return board_; }

    // The direction press of palace p (the button's Tag).
    void bClick(PalaceNo p);
    // "印刷": the window's report on the selected printer or into a PDF file.
    void prnbtnClick();
    // What the window shows, as the report prints it (the footer from the
    // settings file, read now). Error before a board was shown.
    DetailReport report() const;

    Palaces<QPushButton*> b{}; // b[1..9], none for the centre
    QLabel* compass = nullptr;
    QLabel* guide = nullptr;
    QLabel* houi = nullptr;
    QLabel *tenLabel = nullptr, *tiLabel = nullptr, *kyuLabel = nullptr, *monLabel = nullptr,
           *miyaLabel = nullptr, *kamiLabel = nullptr;
    QLabel *tenbanlbl = nullptr, *tibanlbl = nullptr, *kyuseilbl = nullptr, *hatimonlbl = nullptr,
           *kyugulbl = nullptr, *hatijinlbl = nullptr;
    QLabel* tenimg = nullptr;
    QLabel* tiimg = nullptr;
    QTextEdit* memo = nullptr;
    TPieChart3D* chart = nullptr;
    QPushButton* prnbtn = nullptr;
    QPushButton* closeButton = nullptr;

    // The memo's lines as it displays them.
    QStringList memoDisplayedLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeClearOfPrevious();

    BoardSnapshot board_;
    Tprntunt* prntunt_;
    std::optional<DetailReport> shown_;
};

} // namespace hoshi
