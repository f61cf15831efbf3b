#pragma once
// Tjibanfrm: the hour board screen. It shares the day table's cursor with
// the day board screen and computes the board of the two-hour period chosen
// on its time bar: positions 0..11 are the periods from 23時 to 21時 (slot =
// position + 1); the bar's last tick, 12, folds back to 11.

#include <optional>

#include "boardscreen.h"
#include "moment.h"

class QLabel;
class QSlider;

namespace hoshi {

class TMomentDialog;

class Tjibanfrm : public TBoardScreen {
    Q_OBJECT
public:
    Tjibanfrm(Calculators& calc, const TKanMo1& kanmo, QWidget* parent = nullptr);

    void kanteiClick() { compute(); }
    // The slot of the time bar's position: position + 1.
    int slot() const override;

    // The time bar's change notification: fold 12 back to 11, name the
    // period, compute.
    void timeBarChange();
    // Puts the time bar on a slot 1..12 and names its period, without
    // computing (a search shows the board it stops on itself).
    void setSlotQuietly(int slot);

    // 「日時から」: opens the moment dialog.
    void momentClick();
    // The board of a moment: the day table's cursor on its record, the time
    // bar on its slot, computed. Returns the moment's record, slot and what
    // is near it; throws Error (nothing moved) for a record the calendar
    // does not have.
    MomentBoard showMoment(const Moment& m, int guardMinutes = defaultGuardMinutes);
    // The board across a boundary near the moment: another record or slot,
    // or (a 節入り) the moment's record and slot read with the other term.
    void showNeighbour(const MomentBoard& m, const Near& n);
    // The lines the report prints above its title while the board of a
    // moment (or of its neighbour) is shown.
    QStringList reportNotes() const override;

    QPushButton* momentButton = nullptr;
    TMomentDialog* momentDialog = nullptr; // made at the first 「日時から」
    QSlider* timeBar = nullptr;
    QLabel* tlabel = nullptr;
    std::array<QLabel*, 13> Label{}; // Label[1..12] under the bar

    // The period text of a time-bar position 0..11.
    static QString slotText(int position);

private:
    // Moves the cursor and the time bar to a record and slot and computes.
    void showKey(const HourKey& k);

    // What the board shown was read for, while it stands.
    struct MomentShown {
        QStringList lines;
        int serial;
    };
    std::optional<MomentShown> momentShown_;
};

} // namespace hoshi
