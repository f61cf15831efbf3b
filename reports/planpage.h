#pragma once
// The one-page travel plan for a client (方位計画書): origin, destination,
// distance, azimuth and direction with any warning, the compass rose, and
// the next good periods toward that direction, as plain data made from a
// travel plan, and its painter.

#include <QString>
#include <QStringList>
#include <vector>

#include "compassrose.h"
#include "prntunt.h"
#include "travelplan.h"

class QPainter;

namespace hoshi {

struct PlanPage {
    QString title;     // after "奇門遁甲   立向"
    QStringList lines; // 出発地, 行き先, the direction line
    CompassRose rose;
    QString warning; // "" when there is none
    QString periodsHeading;
    struct Row {
        QString period, mark, pattern, reading;
    };
    std::vector<Row> periods;
    QString periodsNote; // the calendar ran out, or no search was made
    ReportFooter footer;
};

PlanPage planPageOf(const TravelPlan& plan, const ReportFooter& footer);

// The page: title, the place and direction lines from 24 mm, the rose and
// its text in 10–190 mm × 46–126 mm, the warning, then the periods (each
// period line and its reading broken at the right edge) while they fit
// above the footer; the footer. Periods that do not fit are counted on a
// last line.
void paintPlanPage(QPainter& p, const Tprntunt& layout, const PlanPage& page);

} // namespace hoshi
