/*
 * Builds and paints a compass rose for a travel plan. compassRoseOf copies the plan's sector rule,
 * margin, declination, the two lines' azimuths and the palace sought, and writes the text shown
 * beside the rose. paintCompassRose draws the rose in a square at the box's left, with its side at
 * most half the box's width, and fits the text into the space to its right. Azimuths are degrees
 * clockwise from the top; polar and wedge turn them into Qt coordinates.
 */
#include "compassrose.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QtMath>

#include <cmath>

#include "qtext.h"

namespace hoshi {

namespace {

// A point at `radius` from `centre` in the direction of `azimuth` (degrees
// clockwise from the top).
QPointF polar(const QPointF& centre, double radius, double azimuth) {
    const double a = qDegreesToRadians(azimuth);
    // Screen y grows downward, hence the minus on the cosine. With radius 10, azimuth 0 gives
    // centre + (0, -10), straight up, and azimuth 90 gives centre + (10, 0).
    return centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

// The wedge from `from` clockwise through `width` degrees, between two radii.
QPainterPath wedge(const QPointF& centre, double inner, double outer, double from, double width) {
    QPainterPath path;
    // Qt's angles run counter-clockwise from three o'clock.
    const QRectF out(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    const QRectF in(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    // Example: from 0 with width 45 starts at Qt angle 90 (the top) and sweeps -45 to the 45°
    // azimuth. The inner arc then runs from Qt 45 back through +45 to 90, so the outline closes
    // into a ring segment.
    path.arcMoveTo(out, 90 - from);
    path.arcTo(out, 90 - from, -width);
    path.arcTo(in, 90 - from - width, width);
    path.closeSubpath();
    return path;
}

// The figures of a line, under its name: "831.41 km  8.95°  北".
QString lineText(const Course& c, const Way& w) {
    QString s = QStringLiteral("　%1 km  %2°").arg(qs(fixed2(c.distanceKm)), qs(azimuthText(c.azimuth)));
    // The bearing from magnetic north is shown only when there is a declination.
    if (w.rule.declination != 0) s += QStringLiteral("（磁北から %1°）").arg(qs(azimuthText(c.reference)));
    return s + QStringLiteral("  ") + qs(directionName(c.palace));
}

} // namespace

CompassRose compassRoseOf(const TravelPlan& plan) {
    const Way& w = plan.way;
    CompassRose r;
    r.sectors = w.rule.sectors;
    r.margin = w.rule.margin;
    r.declination = w.rule.declination;
    r.geodesic = w.geodesic.reference;
    r.rhumb = w.rhumb.reference;
    r.toward = plan.toward();
    // The two lines about the geodesic come first and the two about the rhumb line next; the
    // colours chosen when painting rely on this order.
    r.beside << QStringLiteral("測地線（最短の道）") << lineText(w.geodesic, w)
             << QStringLiteral("航程線（一定の方位）") << lineText(w.rhumb, w)
             << (w.rule.declination == 0
                     ? QStringLiteral("上は真北")
                     : QStringLiteral("上は磁北（偏角 %1）").arg(qs(declinationText(w.rule.declination))))
             << (w.rule.sectors == Sectors::even45
                     ? QStringLiteral("方位は 45° ずつ")
                     : QStringLiteral("方位は 北・東・南・西 30°、間の四つ 60°"))
             << QStringLiteral("網掛け：境から %1° 以内").arg(qs(fixed2(w.rule.margin)));
    return r;
}

void paintCompassRose(QPainter& p, const QRectF& box, const CompassRose& rose) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Example: a 400×150 box gives side min(150, 200) = 150 and a centre 75 units in from the
    // box's left and top.
    const double side = std::min(box.height(), box.width() / 2);
    const QPointF centre(box.left() + side / 2, box.top() + side / 2);
    QFont font = p.font();
    font.setPixelSize(std::max(6, static_cast<int>(side / 16)));
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double labelRoom = fm.height() * 1.6;
    // The outer radius leaves labelRoom for the direction names; the inner radius is 18% of the
    // outer.
    const double outer = side / 2 - labelRoom;
    const double inner = outer * 0.18;

    // The sectors, the searched one coloured; then the margins either side of each border.
    p.setPen(QPen(Qt::black, std::max(1.0, side / 300)));
    int n = 0;
    for (const Sector& s : sectorsOf(rose.sectors)) {
        const QColor fill =
            s.palace == rose.toward ? QColor(255, 236, 170) : (n++ % 2 ? QColor(245, 245, 245) : Qt::white);
        p.setBrush(fill);
        p.drawPath(wedge(centre, inner, outer, s.start, s.width));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150, 110));
    for (const Sector& s : sectorsOf(rose.sectors))
        if (rose.margin > 0) p.drawPath(wedge(centre, inner, outer, s.start - rose.margin, 2 * rose.margin));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, std::max(1.0, side / 300)));
    p.drawEllipse(centre, outer, outer);
    p.drawEllipse(centre, inner, inner);

    // The directions' names outside the rim, at each sector's middle.
    p.setPen(Qt::black);
    for (const Sector& s : sectorsOf(rose.sectors)) {
        const QString name = qs(directionName(s.palace));
        const QPointF at = polar(centre, outer + labelRoom / 2, s.start + s.width / 2);
        const QSizeF size(fm.horizontalAdvance(name), fm.height());
        p.drawText(QRectF(at - QPointF(size.width() / 2, size.height() / 2), size), Qt::AlignCenter, name);
    }
    // Magnetic north up: true north marked on the rim.
    if (rose.declination != 0) {
        p.setPen(QPen(QColor(0, 110, 0), std::max(1.0, side / 200)));
        // The tick sits at azimuth minus the declination; a declination of 7 puts it at -7°, the
        // same as 353°.
        p.drawLine(polar(centre, outer, -rose.declination),
                   polar(centre, outer + labelRoom * 0.35, -rose.declination));
    }

    // The lines: rhumb dashed under the geodesic.
    const double width = std::max(1.5, side / 120);
    QPen rhumbPen(QColor(0, 70, 200), width, Qt::DashLine);
    p.setPen(rhumbPen);
    // The rhumb line is drawn first so the solid geodesic lies on top of it.
    p.drawLine(centre, polar(centre, outer, rose.rhumb));
    p.setPen(QPen(QColor(200, 0, 0), width));
    p.drawLine(centre, polar(centre, outer, rose.geodesic));
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, width, width);

    // The text beside the rose, in a size that fits the box.
    const QRectF text(box.left() + side + fm.height(), box.top(), box.width() - side - fm.height(),
                      box.height());
    // text's width drops to 0 or below when the box is no wider than side plus one font height;
    // then no text is drawn.
    if (text.width() > 0 && !rose.beside.isEmpty()) {
        QFont tf = p.font();
        int px = std::max(6, static_cast<int>(side / 14));
        // Shrinks the font a pixel at a time until the widest line fits and the lines at 1.5
        // spacing fit the height, stopping at 6 px whether they fit or not.
        for (;; --px) {
            tf.setPixelSize(px);
            const QFontMetricsF m(tf);
            double widest = 0;
            for (const QString& l : rose.beside) widest = std::max(widest, m.horizontalAdvance(l));
            if (px <= 6 ||
                (widest <= text.width() && m.lineSpacing() * 1.5 * rose.beside.size() <= text.height()))
                break;
        }
        p.setFont(tf);
        const QFontMetricsF m(tf);
        double y = text.top();
        for (int i = 0; i < rose.beside.size(); ++i) {
            // The two lines' texts carry their pen's colour.
            p.setPen(i < 2 ? QColor(200, 0, 0) : i < 4 ? QColor(0, 70, 200) : QColor(Qt::black));
            // Lines still too wide at the final size are cut with an ellipsis on the right.
            p.drawText(QRectF(text.left(), y, text.width(), m.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       m.elidedText(rose.beside[i], Qt::ElideRight, text.width()));
            y += m.lineSpacing() * 1.5;
        }
    }
    // Restores the pen, brush, font and render hint saved on entry.
    p.restore();
}

} // namespace hoshi
