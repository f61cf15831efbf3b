#pragma once
// The compass rose of a travel plan: the eight direction sectors as the
// reader divides the compass, the margins either side of each border
// shaded, the destination's azimuth as a line from the centre (the
// geodesic solid, the rhumb line dashed), and beside it the distance and
// azimuth of each line. One painter for the planner's screen and the
// printed plan.

#include <QString>
#include <QStringList>

#include "travelplan.h"

class QPainter;
class QRectF;

namespace hoshi {

struct CompassRose {
    Sectors sectors = Sectors::even45;
    double margin = 3;      // degrees shaded either side of a border
    double declination = 0; // the rose's top is magnetic north when not 0
    double geodesic = 0;    // the lines' azimuths from the rose's north
    double rhumb = 0;
    PalaceNo toward = 0; // the direction searched: its sector stands out
    QStringList beside;  // the lines written to the right of the rose
};

CompassRose compassRoseOf(const TravelPlan& plan);

// Paints the rose in a square at the left of `box` (as high as the box, at
// most half its width) and the text lines to its right, sized to the box;
// nothing reaches outside `box`. The painter's font family is kept, its
// size set from the box.
void paintCompassRose(QPainter& p, const QRectF& box, const CompassRose& rose);

} // namespace hoshi
