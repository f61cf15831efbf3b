#pragma once
// Tplanfrm: the planner (方位と時期). The reader keeps named places (add,
// rename, delete, set the home), picks an origin and a destination (a
// place or typed coordinates), sees on one compass rose the direction of
// the destination along the geodesic and the rhumb line and how near a
// sector border it lies, lists the next periods a purpose's search finds
// good in that direction (a click shows the board on its board screen),
// and prints the one-page plan.

#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "boardscreen.h"
#include "kanmo1.h"
#include "travelplan.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace hoshi {

class Tprntunt;

// The compass rose of the plan shown, painted by the printed page's painter.
class CompassView : public QWidget {
public:
    explicit CompassView(QWidget* parent = nullptr);
    void setPlan(const std::optional<TravelPlan>& plan);
    QSize sizeHint() const override { return {520, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TravelPlan> plan_;
};

class Tplanfrm : public QWidget {
    Q_OBJECT
public:
    Tplanfrm(const BoardScreens& screens, const TKanMo1& kanmo, Tprntunt* printLayout, QString calendarFolder,
             std::function<QDate()> today, QWidget* parent = nullptr);

    // Reads the stored places into the list and the two choosers; a file
    // that cannot be read is said on the status line and the list stays
    // empty and locked, so nothing overwrites it.
    void loadPlaces();

    // The handlers of the buttons.
    void addClick();
    void renameClick();
    void deleteClick();
    void homeClick();
    void directionClick();
    void searchClick();
    void periodClick(int row);
    void printClick();

    // The plan the window shows; nullopt before the first direction.
    const std::optional<TravelPlan>& plan() const { return plan_; }

    QTableWidget* placeList = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* coordinatesEdit = nullptr;
    QPushButton *addButton = nullptr, *renameButton = nullptr, *deleteButton = nullptr, *homeButton = nullptr;
    QComboBox *fromBox = nullptr, *toBox = nullptr;
    QRadioButton *even45 = nullptr, *cardinal30 = nullptr, *geodesicLine = nullptr, *rhumbLine = nullptr;
    QLineEdit* declinationEdit = nullptr;
    QDoubleSpinBox* marginBox = nullptr;
    QPushButton* directionButton = nullptr;
    CompassView* compass = nullptr;
    QLabel* warningLabel = nullptr;
    QComboBox* purposeBox = nullptr; // one item per purpose search
    QCheckBox* femaleBox = nullptr;  // the 縁づくり search's "女"
    QDateEdit* fromDate = nullptr;
    QSpinBox* countBox = nullptr;
    QPushButton* searchButton = nullptr;
    QLabel* periodsHeading = nullptr;
    QTableWidget* periodList = nullptr;
    QPushButton* printButton = nullptr;
    QLabel* status = nullptr;

private:
    // Recomputes the way after an option changed, when one is shown.
    void optionsChanged();
    // The way of the choosers and options now; throws Error.
    TravelPlan computePlan() const;
    void showPlan();
    void fillChoosers();
    // Stores `list` (Error shown, list kept as it was, on a refusal).
    bool store(const std::vector<Place>& list);
    int selectedPlace() const;

    BoardScreens screens_;
    const TKanMo1& kanmo_;
    Tprntunt* printLayout_;
    QString calendarFolder_;
    std::function<QDate()> today_;
    std::vector<Place> places_;
    bool placesLocked_ = false; // the places file could not be read
    std::optional<TravelPlan> plan_;
};

} // namespace hoshi
