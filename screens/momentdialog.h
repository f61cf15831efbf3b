#pragma once
// TMomentDialog: 「日時から」 on the hour screen. The reader types a
// client's date and time (standard time), chooses a place or a longitude,
// the clock of the reader's school and the guard's width; 表示 puts the hour
// screen on the board of that moment, and the dialog names the moment on
// its clock and each boundary near it, with a button that opens the board
// across it.

#include <QDialog>
#include <QStringList>
#include <optional>
#include <vector>

#include "moment.h"
#include "places.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace hoshi {

class Tjibanfrm;

class TMomentDialog : public QDialog {
    Q_OBJECT
public:
    explicit TMomentDialog(Tjibanfrm& screen);

    // The moment the fields describe. Throws Error naming the field (日付,
    // 時刻, 経度, 場所) that cannot be read.
    Moment moment() const;
    // 表示: the board of the moment on the hour screen, the moment's lines
    // and the neighbours' buttons here. An error is shown in the error box
    // and changes nothing.
    void showClick();
    // The reader's places again (when the dialog is shown).
    void reloadPlaces();

    QLineEdit* dateEdit = nullptr;
    QLineEdit* timeEdit = nullptr;
    QComboBox* placeBox = nullptr; // 経度で指定, then the reader's places
    QLineEdit* longitudeEdit = nullptr;
    QComboBox* clockBox = nullptr; // in the order of `clocks`
    QSpinBox* guardBox = nullptr;
    QPushButton* showButton = nullptr;
    QLabel* result = nullptr;                   // the moment's lines
    std::vector<QPushButton*> neighbourButtons; // one per boundary near the moment

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeChosen(int index);
    void showNear(const MomentBoard& m);

    Tjibanfrm& screen_;
    std::vector<Place> places_;
    QStringList shownLines_; // the result's lines for the moment shown, before any 表示中 line
    QVBoxLayout* nearLayout_ = nullptr;
    bool placed_ = false;
};

} // namespace hoshi
