/*
 * Paints a fixed set of small scene pictures, one per stem name, plus a compass rose, and writes
 * them as 24-bit BMP files. Each draw function gets a painter on coordinates spanning kW by kH and
 * layers shapes back to front with the helpers above it, most of which fill a path with a gradient
 * taken from the path's bounding box. Pictures that scatter detail create their own SeededRandom
 * with a fixed seed, so their output repeats exactly. Any added, removed or reordered call that
 * takes numbers from it changes everything drawn after. The kPictures registry ties each name to
 * its draw function in pictureNames order; paintStemPicture looks a name up there, and
 * writeStemPictures paints and saves every name and then the compass.
 */
#include "stempictures.h"

#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "paintkit.h"
#include "seededrandom.h"

namespace hoshi::assets {

namespace {

// Width and height of the area every picture lays out in; the scenery helpers fill from 0 to kW
// and from their top down to kH.
constexpr double kW = 220;
constexpr double kH = 127;
constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------- colours and fills

QColor mix(const QColor& a, const QColor& b, double t) {
    // Each channel moves from a towards b by t and is rounded: red 100 to 200 at t = 0.25 gives
    // 125. Alpha is blended too, so mixing with a translucent colour lowers opacity.
    const auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

// The gradient runs from the top to the bottom of the path's bounding box, so the two colours land
// on the shape's own top and bottom edges wherever it sits.
void fillVertical(QPainter& p, const QPainterPath& path, const QColor& top, const QColor& bottom) {
    const QRectF b = path.boundingRect();
    fillPath(p, path, ramp(b.topLeft(), b.bottomLeft(), {top, bottom}));
}

QPainterPath rectPath(const QRectF& r) {
    QPainterPath path;
    path.addRect(r);
    return path;
}

// Rectangle form of the same vertical fill, used for skies, grounds and walls.
void fillVertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    fillVertical(p, rectPath(r), top, bottom);
}

// Light from the upper left, as on every object in the set.
void fillLit(QPainter& p, const QPainterPath& path, const QColor& light, const QColor& dark) {
    // Running the gradient corner to corner of the bounding box puts `light` at its top-left and
    // `dark` at its bottom-right, whatever the shape's size.
    const QRectF b = path.boundingRect();
    fillPath(p, path, ramp(b.topLeft(), b.bottomRight(), {light, dark}));
}

// Left-to-right shading for round bodies: a highlight left of the middle.
void fillRound(QPainter& p, const QPainterPath& path, const QColor& base) {
    // Five evenly spaced stops across the box's width: a dark edge at 0, the highlight at 0.25,
    // the base colour in the middle, darker at 0.75 and darkest at the right edge.
    const QRectF b = path.boundingRect();
    fillPath(p, path,
             ramp(b.topLeft(), b.topRight(),
                  {base.darker(135), base.lighter(135), base, base.darker(150), base.darker(190)}));
}

// Polished metal: bright and dark bands across the surface.
void fillMetal(QPainter& p, const QPainterPath& path, QPointF from, QPointF to, const QColor& base) {
    // Unlike the other fills, the gradient axis comes from the caller, so a blade, anvil or bar
    // can band along its own height; stops fall at 0, 0.25, 0.5, 0.75 and 1.
    fillPath(
        p, path,
        ramp(from, to, {base.lighter(115), base.lighter(175), base, base.darker(140), base.darker(210)}));
}

// Squashes a round glow into an ellipse: scaling y by ry/rx makes the circle of radius rx ry tall,
// so rx 22 and ry 4 give a shadow 44 wide and 8 tall. save and restore keep the transform from
// reaching later drawing.
void paintShadow(QPainter& p, QPointF c, double rx, double ry, int alpha = 90) {
    p.save();
    p.translate(c);
    p.scale(1.0, ry / rx);
    paintGlow(p, QPointF(0, 0), rx, QColor(20, 15, 10, alpha));
    p.restore();
}

// A soft halo at 0.9 of the size, with a star on top whose inner radius of 0.16·size turns it into
// four thin long arms and four short ones, the first pointing right.
void paintSparkle(QPainter& p, QPointF c, double size, const QColor& colour) {
    paintGlow(p, c, size * 0.9, faded(colour, 150));
    fillPath(p, starPath(c, size, size * 0.16, 0), colour);
}

// ---------------------------------------------------------------- paths

QPainterPath ellipsePath(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// The vector is copied into a QPolygonF and the subpath closed, so callers list each corner once
// without repeating the first.
QPainterPath polygonPath(const std::vector<QPointF>& pts) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
    path.closeSubpath();
    return path;
}

QPointF midpoint(QPointF a, QPointF b) {
    return (a + b) / 2.0;
}

// A closed curve with rounded corners at the given points.
QPainterPath smoothClosed(const std::vector<QPointF>& pts) {
    QPainterPath path;
    const std::size_t n = pts.size();
    // The curve starts midway between the last and first point. Each segment uses a given point
    // only as its control and ends midway to the next point, so the outline passes through the
    // midpoints but never touches the corners. pts must hold at least one point.
    path.moveTo(midpoint(pts[n - 1], pts[0]));
    for (std::size_t i = 0; i < n; ++i) path.quadTo(pts[i], midpoint(pts[i], pts[(i + 1) % n]));
    path.closeSubpath();
    return path;
}

// A smooth skyline through the points, filled down to `bottom`.
QPainterPath ridgePath(const std::vector<QPointF>& pts, double bottom) {
    QPainterPath path;
    // The path drops from `bottom` straight up to the first point and back down after the last, so
    // the fill reaches `bottom` on both sides.
    path.moveTo(pts.front().x(), bottom);
    path.lineTo(pts.front());
    // Interior points act only as controls: the line passes exactly through the first and last
    // points, and in between it runs through the midpoints of neighbours.
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) path.quadTo(pts[i], midpoint(pts[i], pts[i + 1]));
    path.lineTo(pts.back());
    path.lineTo(pts.back().x(), bottom);
    path.closeSubpath();
    return path;
}

QPainterPath rollingRidge(SeededRandom& rng, double y, double amplitude, double step, double bottom) {
    std::vector<QPointF> pts;
    // Points start one step left of 0 and run to one step past kW, so the ridge leaves both
    // picture edges. Each point takes one number from rng, so the number of draws depends on step:
    // step 40 gives x = −40, 0, …, 240, which is eight points.
    for (double x = -step; x <= kW + step; x += step) pts.emplace_back(x, y + amplitude * rng.symmetric());
    return ridgePath(pts, bottom);
}

// A profile given as (half width, y) pairs, mirrored about x = cx.
QPainterPath latheProfile(double cx, const std::vector<QPointF>& halfWidths) {
    std::vector<QPointF> outline;
    // The right side is laid out in the given order, then the same rows are mirrored to the left
    // in reverse, so the outline goes round the shape once. closeSubpath joins the two copies of
    // the first row with a straight line, which forms the vase mouth in drawKabin.
    for (const QPointF& hw : halfWidths) outline.emplace_back(cx + hw.x(), hw.y());
    for (auto it = halfWidths.rbegin(); it != halfWidths.rend(); ++it)
        outline.emplace_back(cx - it->x(), it->y());
    QPainterPath path;
    // Smoothed as in ridgePath: the first and last outline points are hit exactly, and the rest
    // serve as controls.
    path.moveTo(outline.front());
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
        path.quadTo(outline[i], midpoint(outline[i], outline[i + 1]));
    path.lineTo(outline.back());
    path.closeSubpath();
    return path;
}

// ---------------------------------------------------------------- scenery

struct Sky {
    // Gradient ends for paintSky: `top` at y 0 and `bottom` at the horizon.
    QColor top, bottom;
};
const Sky kClearSky{QColor(72, 142, 218), QColor(196, 228, 246)};
const Sky kSoftSky{QColor(120, 176, 226), QColor(214, 236, 246)};
const Sky kGreySky{QColor(112, 124, 138), QColor(182, 190, 196)};
const Sky kDuskSky{QColor(28, 30, 70), QColor(150, 80, 86)};

const QColor kGrassLight(142, 194, 88);
const QColor kGrassDark(72, 134, 58);
const QColor kBark(112, 76, 48);
const QColor kLeaf(74, 150, 64);

// One extra row past the horizon overlaps whatever is drawn there, so no seam shows between sky
// and ground.
void paintSky(QPainter& p, double horizon, const Sky& sky) {
    fillVertical(p, QRectF(0, 0, kW, horizon + 1), sky.top, sky.bottom);
}

// Fills from `top` down to the bottom edge, with the far colour at the top.
void paintGround(QPainter& p, double top, const QColor& far, const QColor& near) {
    fillVertical(p, QRectF(0, top, kW, kH - top), far, near);
}

// Every size is a multiple of the width w, so a cloud scales as a whole: w 80 gives a base 80 wide
// and 16 tall, with its largest puff of radius 16 above the middle.
void paintCloud(QPainter& p, QPointF c, double w, const QColor& light, const QColor& dark) {
    QPainterPath cloud;
    cloud.addRoundedRect(QRectF(c.x() - w / 2, c.y() - w * 0.08, w, w * 0.2), w * 0.1, w * 0.1);
    cloud.addEllipse(QPointF(c.x() - w * 0.2, c.y() - w * 0.06), w * 0.17, w * 0.15);
    cloud.addEllipse(QPointF(c.x() + w * 0.04, c.y() - w * 0.12), w * 0.2, w * 0.19);
    cloud.addEllipse(QPointF(c.x() + w * 0.25, c.y() - w * 0.03), w * 0.14, w * 0.12);
    // Winding fill keeps the overlapping parts filled instead of punching holes where they
    // overlap, as the default odd-even rule would. simplified then merges them into one outline
    // whose bounding box spans the whole cloud for the vertical gradient.
    cloud.setFillRule(Qt::WindingFill);
    fillVertical(p, cloud.simplified(), light, dark);
}

void paintHills(QPainter& p, SeededRandom& rng, double y, double amplitude, double step, const QColor& top,
                const QColor& bottom) {
    // The ridge is filled down to kH + 1, so hills always reach the bottom edge; any ground or
    // water must be drawn after them to cover their lower part.
    fillVertical(p, rollingRidge(rng, y, amplitude, step, kH + 1), top, bottom);
}

// Short glints on open water, longer and thicker towards the viewer.
void paintShimmer(QPainter& p, SeededRandom& rng, const QRectF& area, int count, const QColor& colour) {
    for (int i = 0; i < count; ++i) {
        // depth sets the glint's height in the area and scales its length and pen width, so glints
        // near the bottom are larger. With depth 1 and a unit draw of 0.5, a glint is 4 + 18 = 22
        // long and 1.8 wide. Each glint takes four numbers from rng.
        const double depth = rng.unit();
        const double y = area.top() + area.height() * depth;
        const double x = area.left() + area.width() * rng.unit();
        const double len = 4 + 18 * depth * (0.5 + rng.unit());
        p.setPen(QPen(faded(colour, 60 + rng.below(110)), 0.6 + depth * 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - len / 2, y), QPointF(x + len / 2, y));
    }
}

// Calm open water below a far shore.
void paintOpenWater(QPainter& p, SeededRandom& rng, double shore, const QColor& far, const QColor& near) {
    // The glints start 2 below the shore so none sits on the shoreline. This always places 40
    // white glints, so it moves rng on by the same amount each time.
    fillVertical(p, QRectF(0, shore, kW, kH - shore), far, near);
    paintShimmer(p, rng, QRectF(0, shore + 2, kW, kH - shore - 2), 40, QColor(255, 255, 255));
}

void paintRipples(QPainter& p, QPointF c, double rx, int rings, const QColor& colour) {
    // Rings are outlines only; the brush stays cleared for later calls.
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < rings; ++k) {
        // Ring k has radius rx·(k+1)/rings and loses alpha in the same steps through integer
        // division: 3 rings at alpha 200 give 200, 133 and 66 from the inside out. Each ring is
        // 0.3 as tall as it is wide, as if seen at a low angle.
        const double r = rx * (k + 1) / rings;
        p.setPen(QPen(faded(colour, colour.alpha() * (rings - k) / rings), 1.0));
        p.drawEllipse(c, r, r * 0.3);
    }
}

void paintRain(QPainter& p, SeededRandom& rng, const QRectF& area, int count, double slant, double length,
               const QColor& colour, double width) {
    for (int i = 0; i < count; ++i) {
        // Starting x is spread over the area widened leftwards by length·slant. Streaks move right
        // as they fall, so without this the lower left corner would lack streaks.
        const QPointF top(area.left() + (area.width() + length * slant) * rng.unit() - length * slant,
                          area.top() + area.height() * rng.unit());
        // Each streak's length is `length` times 0.6 plus a random share of 0.6; its lower end
        // moves slant·len sideways for len downward.
        const double len = length * (0.6 + 0.6 * rng.unit());
        const QPointF bottom = top + QPointF(slant * len, len);
        // The pen is a gradient along the streak, transparent at the top and full colour at the
        // bottom, so each drop fades in like a trail. It is rebuilt for each streak because its
        // ends are in picture coordinates.
        p.setPen(QPen(ramp(top, bottom, {faded(colour, 0), colour}), width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(top, bottom);
    }
}

// A room corner: a wall and a table top seen slightly from above.
void paintRoom(QPainter& p, double tableTop, const QColor& wallTop, const QColor& wallBottom,
               const QColor& tableFar, const QColor& tableNear) {
    fillVertical(p, QRectF(0, 0, kW, tableTop), wallTop, wallBottom);
    fillVertical(p, QRectF(0, tableTop, kW, kH - tableTop), tableFar, tableNear);
    // A lighter, half-transparent line marks the table edge; the 0.5 offset centres a 1-wide pen
    // on one pixel row instead of smearing it over two.
    p.setPen(QPen(faded(tableFar.lighter(140), 160), 1.0));
    p.drawLine(QPointF(0, tableTop + 0.5), QPointF(kW, tableTop + 0.5));
}

// ---------------------------------------------------------------- plants

// A tapered blade of grass bending sideways by `bend`.
void paintBlade(QPainter& p, QPointF base, double height, double bend, double width, const QColor& colour) {
    // The tip sits `bend` across and `height` above the base. The left edge bulges towards the
    // bend and the right edge comes back slightly lower, so the blade tapers to a point.
    const QPointF tip = base + QPointF(bend, -height);
    QPainterPath blade;
    blade.moveTo(base - QPointF(width / 2, 0));
    blade.quadTo(base + QPointF(bend * 0.15 - width * 0.3, -height * 0.6), tip);
    blade.quadTo(base + QPointF(bend * 0.15 + width * 0.4, -height * 0.55), base + QPointF(width / 2, 0));
    blade.closeSubpath();
    // The gradient runs along the base-to-tip line: darker at the foot, lighter at the tip.
    fillPath(p, blade, ramp(base, tip, {colour.darker(135), colour, colour.lighter(125)}));
}

void paintTuft(QPainter& p, SeededRandom& rng, QPointF base, double height, int blades,
               const QColor& colour) {
    for (int i = 0; i < blades; ++i) {
        // Each blade takes three numbers. The spread shifts its foot by up to 0.12 of `height` and
        // bends its tip by 0.5 of it in the same direction, so the blades fan out from the tuft.
        const double spread = rng.symmetric();
        const double h = height * (0.55 + 0.45 * rng.unit());
        // Each blade is darkened by a random share, at most 0.6, of the way towards
        // colour.darker(150).
        const QColor c = mix(colour, colour.darker(150), rng.unit() * 0.6);
        paintBlade(p, base + QPointF(spread * height * 0.12, 0), h, spread * height * 0.5,
                   1.2 + height * 0.05, c);
    }
}

// An almond leaf from `base` in direction `angleDeg` (0 = right, -90 = up).
void paintLeaf(QPainter& p, QPointF base, double angleDeg, double length, double width,
               const QColor& colour) {
    // The leaf is drawn in a frame turned by angleDeg about the base, so it can be laid out along
    // +x. Qt's downward y axis makes positive angles turn clockwise, which is why −90 points up.
    p.save();
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    // Two cubics from base to tip and back, with controls up to 0.6·width to either side, make the
    // almond shape; the midrib stops at 0.85 of the length.
    leaf.cubicTo(QPointF(length * 0.3, -width * 0.6), QPointF(length * 0.75, -width * 0.5),
                 QPointF(length, 0));
    leaf.cubicTo(QPointF(length * 0.75, width * 0.5), QPointF(length * 0.3, width * 0.6), QPointF(0, 0));
    // The gradient runs across the leaf, lighter on the side that faces −y before rotation.
    fillPath(p, leaf,
             ramp(QPointF(0, -width / 2), QPointF(0, width / 2), {colour.lighter(125), colour.darker(130)}));
    p.setPen(QPen(faded(colour.darker(160), 150), 0.6));
    p.drawLine(QPointF(0, 0), QPointF(length * 0.85, 0));
    p.restore();
}

// Uses the same turned frame as paintLeaf. The outline starts 0.15·size from the base and reaches
// 1.2·size, leaving a short gap for the stalk, and the vein stops at size.
void paintHeartLeaf(QPainter& p, QPointF base, double angleDeg, double size, const QColor& colour) {
    p.save();
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath leaf;
    leaf.moveTo(size * 0.15, 0);
    leaf.cubicTo(QPointF(size * 0.05, -size * 0.55), QPointF(size * 0.75, -size * 0.6),
                 QPointF(size * 1.2, 0));
    leaf.cubicTo(QPointF(size * 0.75, size * 0.6), QPointF(size * 0.05, size * 0.55),
                 QPointF(size * 0.15, 0));
    fillPath(p, leaf,
             ramp(QPointF(0, -size / 2), QPointF(0, size / 2), {colour.lighter(130), colour.darker(125)}));
    p.setPen(QPen(faded(colour.darker(170), 140), 0.6));
    p.drawLine(QPointF(size * 0.15, 0), QPointF(size, 0));
    p.restore();
}

// Petals are ellipses centred 0.55·r out with a half-length of 0.5·r, so each spans 0.05·r to
// 1.05·r from the centre. Petal k is turned by turnDeg + k·360/petals.
void paintBlossom(QPainter& p, QPointF c, double r, int petals, const QColor& petal, const QColor& centre,
                  double turnDeg = 0) {
    for (int k = 0; k < petals; ++k) {
        p.save();
        p.translate(c);
        p.rotate(turnDeg + k * 360.0 / petals);
        const QPainterPath shape = ellipsePath(QPointF(r * 0.55, 0), r * 0.5, r * 0.26);
        // The petal gradient runs outward in the turned frame, darker near the heart.
        fillPath(p, shape, ramp(QPointF(0, 0), QPointF(r, 0), {petal.darker(115), petal.lighter(120)}));
        p.restore();
    }
    // The centre disc's gradient is moved up and left by 0.1·r so the disc looks lit from that
    // side; at radius 0.26·r the disc covers the petal roots.
    QRadialGradient g(c - QPointF(r * 0.1, r * 0.1), r * 0.3);
    g.setColorAt(0, centre.lighter(130));
    g.setColorAt(1, centre.darker(120));
    fillPath(p, ellipsePath(c, r * 0.26, r * 0.26), g);
}

void paintConifer(QPainter& p, QPointF base, double height, const QColor& colour) {
    // The trunk is 0.07·height wide and 0.18·height tall, centred on base.x.
    p.fillRect(QRectF(base.x() - height * 0.035, base.y() - height * 0.18, height * 0.07, height * 0.18),
               kBark.darker(130));
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers step up by 0.24·height and narrow by 24% each. With height 40, the tier bottoms
        // sit 4, 13.6 and 23.2 above the base, with half widths 10.8, 8.2 and 5.6. The top tier
        // ends at the full height, and the lower tiers end 16.8 above their own bottom.
        const double bottom = base.y() - height * (0.1 + tier * 0.24);
        const double half = height * 0.27 * (1.0 - tier * 0.24);
        const double top = tier == 2 ? base.y() - height : bottom - height * 0.42;
        QPainterPath t;
        t.moveTo(base.x(), top);
        // Concave sides meet at the tier's top point, and the bottom curve dips 0.05·height below
        // the bottom corners. Each tier is drawn over the top of the one below.
        t.quadTo(QPointF(base.x() - half * 0.4, bottom - height * 0.12), QPointF(base.x() - half, bottom));
        t.quadTo(QPointF(base.x(), bottom + height * 0.05), QPointF(base.x() + half, bottom));
        t.quadTo(QPointF(base.x() + half * 0.4, bottom - height * 0.12), QPointF(base.x(), top));
        fillPath(p, t,
                 ramp(QPointF(base.x() - half, 0), QPointF(base.x() + half, 0),
                      {colour.lighter(130), colour, colour.darker(145)}));
    }
}

// A cloud of leaves: overlapping discs, darker below and lit on the upper left.
void paintCrown(QPainter& p, SeededRandom& rng, QPointF c, double rx, double ry, int blobs,
                const QColor& colour) {
    // A clump centre and its radius.
    struct Blob {
        QPointF at;
        double r;
    };
    std::vector<Blob> list;
    // Clump radii scale with the smaller of rx and ry, so a flat crown gets small clumps.
    const double size = std::min(rx, ry);
    for (int i = 0; i < blobs; ++i) {
        // A random angle and a distance of sqrt(u)·0.8 spread the clumps evenly over the ellipse's
        // area rather than bunching them at the centre, and keep their centres inside the crown.
        // Each blob takes three numbers from rng.
        const double a = rng.unit() * 2 * kPi, d = std::sqrt(rng.unit()) * 0.8;
        list.push_back(
            {c + QPointF(std::cos(a) * rx * d, std::sin(a) * ry * d), size * (0.3 + 0.22 * rng.unit())});
    }
    // One silhouette, darker below, then soft light patches on the upper side of each clump.
    QPainterPath silhouette;
    silhouette.setFillRule(Qt::WindingFill);
    // A core ellipse fills the gaps between random clumps so the crown is never hollow; simplified
    // merges all the discs into one outline for the vertical fill.
    silhouette.addEllipse(c, rx * 0.75, ry * 0.7);
    for (const Blob& b : list) silhouette.addEllipse(b.at, b.r, b.r);
    silhouette = silhouette.simplified();
    fillVertical(p, silhouette, colour.lighter(105), colour.darker(160));
    // Sorting by y, largest first, paints the highlights of the lowest clumps first, so higher
    // ones lie over them.
    std::sort(list.begin(), list.end(), [](const Blob& a, const Blob& b) { return a.at.y() > b.at.y(); });
    for (const Blob& b : list) {
        // Each highlight is moved up and left of its clump by 0.3 and 0.25 of its radius, and
        // fades to transparent at 0.8 of the radius.
        const QPointF hi = b.at - QPointF(b.r * 0.25, b.r * 0.3);
        QRadialGradient g(hi, b.r * 0.8);
        g.setColorAt(0, faded(colour.lighter(135), 230));
        g.setColorAt(0.7, faded(colour.lighter(110), 120));
        g.setColorAt(1, faded(colour, 0));
        fillPath(p, ellipsePath(hi, b.r * 0.8, b.r * 0.8), g);
    }
}

void paintRoundTree(QPainter& p, SeededRandom& rng, QPointF base, double height, const QColor& colour) {
    // The trunk reaches 0.45·height up. The crown is centred 0.62·height up with radii of 0.32 and
    // 0.3 of height, so its lower edge at 0.32·height overlaps the trunk top. Six blobs take 18
    // numbers from rng.
    p.fillRect(QRectF(base.x() - height * 0.05, base.y() - height * 0.45, height * 0.1, height * 0.45),
               kBark.darker(115));
    paintCrown(p, rng, base - QPointF(0, height * 0.62), height * 0.32, height * 0.3, 6, colour);
}

// ---------------------------------------------------------------- fire, wood and stone

struct FlameColours {
    // Colours for paintFlames' three layers, outermost first.
    QColor outer, middle, core;
};
const FlameColours kFire{QColor(224, 64, 22), QColor(255, 146, 32), QColor(255, 238, 150)};
const FlameColours kGasFlame{QColor(40, 80, 240), QColor(80, 160, 255), QColor(210, 240, 255)};

QPainterPath flameShape(QPointF base, double w, double h, double lean) {
    // The tip is moved sideways by lean. The first cubic sweeps down the right side to its widest
    // point, 0.18·h above the base. The second rounds the bottom just below the base, and the
    // third climbs the left side back to the tip.
    const QPointF tip(base.x() + lean, base.y() - h);
    QPainterPath f;
    f.moveTo(tip);
    f.cubicTo(QPointF(tip.x() + w * 0.05, base.y() - h * 0.55),
              QPointF(base.x() + w * 0.5, base.y() - h * 0.45),
              QPointF(base.x() + w * 0.5, base.y() - h * 0.18));
    f.cubicTo(QPointF(base.x() + w * 0.5, base.y() + h * 0.06),
              QPointF(base.x() - w * 0.5, base.y() + h * 0.06),
              QPointF(base.x() - w * 0.5, base.y() - h * 0.18));
    f.cubicTo(QPointF(base.x() - w * 0.5, base.y() - h * 0.45),
              QPointF(tip.x() - w * 0.05, base.y() - h * 0.55), tip);
    return f;
}

// Three nested layers of flame tongues rising from `base`.
void paintFlames(QPainter& p, QPointF base, double w, double h, const FlameColours& colours) {
    // Fractions of the fire's size: dx and width of w, height and lean of h.
    struct Tongue {
        double dx, height, width, lean;
    };
    // The seven tongues overlap round the centre. The middle ones are tallest, and those at dx
    // ±0.4 are about half as tall and lean outward by about 0.2.
    constexpr std::array<Tongue, 7> tongues = {{{0.0, 1.0, 0.5, 0.06},
                                                {-0.22, 0.74, 0.42, -0.16},
                                                {0.24, 0.8, 0.4, 0.15},
                                                {-0.38, 0.46, 0.3, -0.2},
                                                {0.4, 0.5, 0.3, 0.18},
                                                {-0.08, 0.86, 0.42, -0.1},
                                                {0.1, 0.9, 0.4, 0.12}}};
    // A glow behind the fire, centred 0.35·h above the base, with a radius of 0.9 times the larger
    // of w and h.
    paintGlow(p, base - QPointF(0, h * 0.35), std::max(w, h) * 0.9, faded(colours.middle, 90));
    const std::array<double, 3> scales = {1.0, 0.7, 0.42};
    const std::array<QColor, 3> fills = {colours.outer, colours.middle, colours.core};
    // Layers go outer to inner, each scaled down in offset, width, height and lean about the same
    // base, so they stay nested and the brightest core ends up on top.
    for (std::size_t layer = 0; layer < 3; ++layer) {
        const double s = scales[layer];
        // The tongues are united into one path per layer, so overlaps are not painted twice where
        // the fill turns translucent.
        QPainterPath all;
        for (const Tongue& t : tongues)
            all = all.united(flameShape(base + QPointF(t.dx * w * s, 0), t.width * w * s, t.height * h * s,
                                        t.lean * h * s));
        const QRectF b = all.boundingRect();
        // Stops at 0, 0.5 and 1 from bottom to top give solid colour up to the middle, fading to
        // alpha 170 at the tips.
        fillPath(p, all,
                 ramp(b.bottomLeft(), b.topLeft(), {fills[layer], fills[layer], faded(fills[layer], 170)}));
    }
}

// The sawn end of a log: bark rim, pale wood and growth rings.
void paintLogEnd(QPainter& p, QPointF c, double rx, double ry, const QColor& bark) {
    // The bark ellipse is filled first and the wood is inset to 0.84 of it, leaving a bark rim.
    fillPath(p, ellipsePath(c, rx, ry), bark.darker(115));
    // The wood gradient's centre sits up and left of the middle, and its radius is the larger
    // semi-axis.
    QRadialGradient g(c - QPointF(rx * 0.2, ry * 0.2), std::max(rx, ry));
    g.setColorAt(0, QColor(238, 204, 150));
    g.setColorAt(1, QColor(196, 148, 96));
    fillPath(p, ellipsePath(c, rx * 0.84, ry * 0.84), g);
    p.setBrush(Qt::NoBrush);
    // The ring pen scales with ry but never drops below 0.5. Rings sit at 0.28, 0.5 and 0.7 of the
    // radii, and a darker line from the centre towards the upper right marks a crack.
    p.setPen(QPen(QColor(160, 112, 70, 150), std::max(0.5, ry * 0.05)));
    for (const double k : {0.28, 0.5, 0.7}) p.drawEllipse(c, rx * k, ry * k);
    p.setPen(QPen(QColor(120, 80, 50, 170), std::max(0.5, ry * 0.05)));
    p.drawLine(c, c + QPointF(rx * 0.55, -ry * 0.6));
}

// A log lying from `a` to `b`, its sawn end towards b.
void paintLog(QPainter& p, QPointF a, QPointF b, double r, const QColor& bark) {
    // The body is drawn in a frame whose x axis runs along a→b. atan2 gives radians, and dividing
    // by kDegree gives the degrees that rotate expects.
    const double len = QLineF(a, b).length();
    p.save();
    p.translate(a);
    p.rotate(std::atan2(b.y() - a.y(), b.x() - a.x()) / kDegree);
    QPainterPath body;
    // The body starts 0.3·r behind a and runs to b; corner radii of 0.3·r and r round its ends.
    body.addRoundedRect(QRectF(-r * 0.3, -r, len + r * 0.3, 2 * r), r * 0.3, r);
    fillPath(p, body, ramp(QPointF(0, -r), QPointF(0, r), {bark.lighter(135), bark, bark.darker(170)}));
    p.setPen(QPen(faded(bark.darker(180), 150), std::max(0.6, r * 0.08), Qt::SolidLine, Qt::RoundCap));
    // Three bark streaks at heights −0.5, 0.05 and 0.55 of r, each covering a different share of
    // the length. For −0.5 that is 0.08 to about 0.92 of it, and for 0.55 it is 0.185 to 0.6.
    for (const double y : {-0.5, 0.05, 0.55}) {
        const double from = len * (0.08 + 0.1 * (y + 0.5)), to = len * (0.6 + 0.3 * (0.55 - y));
        p.drawLine(QPointF(from, y * r), QPointF(to, y * r + r * 0.06));
    }
    p.restore();
    // The sawn end is drawn in a fresh frame at b after the body, so it covers the body's end. Its
    // radius across the log is 0.38·r, which makes it look foreshortened.
    p.save();
    p.translate(b);
    p.rotate(std::atan2(b.y() - a.y(), b.x() - a.x()) / kDegree);
    paintLogEnd(p, QPointF(0, 0), r * 0.38, r, bark);
    p.restore();
}

void paintStone(QPainter& p, QPointF c, double rx, double ry, const QColor& colour) {
    // The shadow sits right of and below the stone, slightly wider than it, and is drawn before
    // it.
    paintShadow(p, c + QPointF(rx * 0.2, ry * 0.7), rx * 1.1, ry * 0.45, 70);
    // Seven irregular corners round the centre, rounded by smoothClosed, give the boulder outline.
    QPainterPath stone =
        smoothClosed({c + QPointF(-rx, ry * 0.7), c + QPointF(-rx * 0.85, -ry * 0.5),
                      c + QPointF(-rx * 0.1, -ry), c + QPointF(rx * 0.8, -ry * 0.7),
                      c + QPointF(rx, ry * 0.4), c + QPointF(rx * 0.5, ry), c + QPointF(-rx * 0.5, ry)});
    fillLit(p, stone, colour.lighter(135), colour.darker(150));
}

// ---------------------------------------------------------------- the pictures

void drawAme(QPainter& p) {
    // Roof heights, ripple offsets and rain all take numbers from this generator, in that order.
    SeededRandom rng(101);
    paintSky(p, 84, kGreySky);
    for (int i = 0; i < 5; ++i)
        paintCloud(p, QPointF(10 + 50 * i, 12 + 6 * (i % 2)), 80, QColor(150, 158, 170),
                   QColor(104, 112, 126));
    // A row of roofs in the haze.
    for (int i = 0; i < 6; ++i) {
        // Roofs 30 wide every 38 leave 8-wide gaps. Each roof takes one number to raise or lower
        // its gable peak by up to 5 units of a unit draw, and its eaves sit 8 below the peak.
        const double x = 4 + 38 * i, w = 30, top = 62 + 5 * rng.unit();
        // The half-transparent grey lets the sky show through the roofs as haze.
        fillPath(p, polygonPath({{x, 84}, {x, top + 8}, {x + w / 2, top}, {x + w, top + 8}, {x + w, 84}}),
                 QColor(128, 138, 150, 150));
    }
    paintGround(p, 84, QColor(96, 106, 118), QColor(62, 70, 82));
    // Three puddles, each with two ripple sets near its centre, offset up to 14 across and 2 down
    // by symmetric draws.
    for (const QPointF c : {QPointF(50, 104), QPointF(150, 96), QPointF(176, 116)}) {
        fillPath(p, ellipsePath(c, 28, 6), QColor(150, 166, 184, 170));
        for (int k = 0; k < 2; ++k)
            paintRipples(p, c + QPointF(14 * rng.symmetric(), 2 * rng.symmetric()), 10, 3,
                         QColor(225, 235, 245, 200));
    }
    // Rain comes last so it falls over everything: 110 streaks leaning 0.18 sideways per unit of
    // fall.
    paintRain(p, rng, QRectF(0, 0, kW, kH), 110, 0.18, 14, QColor(225, 234, 248, 190), 1.0);
}

void drawOoame(QPainter& p) {
    SeededRandom rng(102);
    paintSky(p, 86, {QColor(34, 38, 52), QColor(92, 98, 110)});
    // Lightning behind the rain.
    const std::vector<QPointF> bolt = {{160, 14}, {150, 38}, {160, 40}, {146, 70}, {154, 72}, {140, 92}};
    // The glow and the bolt are painted before the clouds, so the clouds hide the bolt's upper
    // end.
    paintGlow(p, QPointF(152, 50), 60, QColor(200, 210, 255, 90));
    // The bolt is stroked twice along the same polyline, first with a 5-wide translucent blue pen
    // as its halo, then with a 1.8-wide near-white core. The width test picks the colour.
    for (const double w : {5.0, 1.8}) {
        p.setPen(QPen(w > 2 ? QColor(180, 190, 255, 110) : QColor(255, 255, 235), w, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF(QList<QPointF>(bolt.begin(), bolt.end())));
    }
    for (int i = 0; i < 6; ++i)
        paintCloud(p, QPointF(-10 + 46 * i, 10 + 5 * (i % 2)), 90, QColor(70, 74, 88), QColor(36, 40, 50));
    // Trees bent over by the wind.
    for (const QPointF base : {QPointF(30, 88), QPointF(74, 88)}) {
        // Each trunk curves up and to the right, and its crown is centred 22 right and 34 up from
        // the base.
        QPainterPath trunk;
        trunk.moveTo(base);
        trunk.quadTo(base + QPointF(0, -18), base + QPointF(14, -30));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(26, 28, 32), 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(trunk);
        p.save();
        p.translate(base + QPointF(22, -34));
        // The shear moves points sideways in proportion to their y in the crown's frame, so the
        // crown leans as if blown by wind.
        p.shear(0.5, 0);
        paintCrown(p, rng, QPointF(0, 0), 20, 11, 12, QColor(44, 62, 58));
        p.restore();
    }
    // The ground is laid after the trees and covers their feet from 86 down.
    paintGround(p, 86, QColor(52, 60, 72), QColor(28, 34, 44));
    // Glints and ripples of random sizes spread over the wet ground read as standing water.
    paintShimmer(p, rng, QRectF(0, 88, kW, 38), 30, QColor(170, 180, 200));
    for (int i = 0; i < 9; ++i)
        paintRipples(p, QPointF(kW * rng.unit(), 92 + 32 * rng.unit()), 6 + 8 * rng.unit(), 3,
                     QColor(190, 200, 220, 170));
    // Sheets of rain: faint wide bands, then dense streaks.
    for (int i = 0; i < 5; ++i) {
        // Five faint slanted bands, each 18 wide and leaning 32 right over the picture's height;
        // alpha 22 makes them only tint what lies below.
        const double x = 30 + 45 * i;
        fillPath(p, polygonPath({{x, 0}, {x + 18, 0}, {x + 50, kH}, {x + 32, kH}}),
                 QColor(200, 210, 230, 22));
    }
    // Dense rain comes last: 320 streaks with twice drawAme's lean.
    paintRain(p, rng, QRectF(0, 0, kW, kH), 320, 0.36, 22, QColor(205, 215, 235, 170), 0.9);
}

void drawDoro(QPainter& p) {
    SeededRandom rng(103);
    // The sky ends at 26 and the ground starts at 32. Because the ground covers the lower part of
    // the hills, only their crests show as a low green fringe.
    paintSky(p, 26, kGreySky);
    paintHills(p, rng, 24, 2, 20, QColor(110, 140, 80), QColor(90, 110, 64));
    paintGround(p, 32, QColor(120, 90, 62), QColor(82, 56, 36));
    // Lumps and ruts in the mud.
    for (int i = 0; i < 90; ++i) {
        // Each mark takes four numbers. depth places it lower and lets it grow larger nearer the
        // viewer, and a draw below 0.5 picks a dark rut; otherwise it is a lit lump with a
        // highlight stroke.
        const double depth = rng.unit();
        const QPointF c(kW * rng.unit(), 34 + 93 * depth);
        const double r = 2 + 9 * depth * rng.unit();
        if (rng.unit() < 0.5) {
            fillPath(p, ellipsePath(c, r * 1.7, r * 0.4), QColor(56, 34, 20, 90));
        } else {
            fillPath(p, ellipsePath(c, r * 1.5, r * 0.42), QColor(150, 112, 76, 90));
            p.setPen(QPen(QColor(255, 240, 220, 90), 0.7, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c - QPointF(r * 0.8, r * 0.2), c + QPointF(r * 0.3, -r * 0.3));
        }
    }
    // Puddles reflecting the grey sky.
    const std::vector<std::vector<QPointF>> puddles = {
        {{20, 62}, {48, 56}, {74, 60}, {70, 68}, {40, 70}},
        {{150, 84}, {184, 78}, {216, 84}, {210, 98}, {160, 100}},
        {{16, 108}, {60, 102}, {92, 110}, {80, 122}, {30, 122}}};
    for (const auto& pts : puddles) {
        const QPainterPath puddle = smoothClosed(pts);
        // A dark copy moved 1.5 down is painted first, so the grey puddle on top leaves a dark rim
        // along its lower edge.
        fillPath(p, puddle.translated(0, 1.5), QColor(60, 40, 26));
        fillVertical(p, puddle, QColor(150, 140, 126), QColor(112, 98, 82));
        p.save();
        // Clipping keeps each puddle's six glints inside its curved edge; restore removes the clip
        // before the next puddle.
        p.setClipPath(puddle);
        paintShimmer(p, rng, puddle.boundingRect(), 6, QColor(230, 230, 225));
        p.restore();
    }
    // A trail of boot prints.
    for (int k = 0; k < 5; ++k) {
        // t runs from 0 to 1 over five prints. The prints move down from y 42 to 114 and left by
        // 24, and grow from 0.7 to 1.6 in size. They alternate 7·s to each side as left and right
        // feet.
        const double t = k / 4.0;
        const double s = 0.7 + 0.9 * t;
        const QPointF c(128 - 24 * t + (k % 2 ? 7 : -7) * s, 42 + 72 * t);
        p.save();
        p.translate(c);
        // Squashing y by 0.7 lays the print flat on the ground.
        p.scale(s, s * 0.7);
        // A sole: broad toe, narrow waist, round heel; a lit rim of pushed-up mud.
        const QPainterPath print =
            smoothClosed({{-5, -14}, {5, -14}, {6, -4}, {3, 2}, {4, 10}, {-4, 10}, {-3, 2}, {-6, -4}});
        // The pale copy is moved up 1.5, so it shows only as a rim above the dark print drawn over
        // it.
        fillPath(p, print.translated(0, -1.5), QColor(176, 140, 100, 200));
        fillVertical(p, print, QColor(40, 24, 14), QColor(80, 54, 34));
        p.restore();
    }
    // Eighteen short pale strokes over the mud as wet glints, each taking three numbers.
    for (int i = 0; i < 18; ++i) {
        const QPointF c(kW * rng.unit(), 40 + 85 * rng.unit());
        p.setPen(QPen(QColor(255, 245, 230, 120), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(2 + 3 * rng.unit(), 0));
    }
    paintTuft(p, rng, QPointF(206, kH), 18, 9, kGrassDark);
    paintTuft(p, rng, QPointF(110, 36), 6, 5, kGrassDark);
}

void drawDorokawa(QPainter& p) {
    SeededRandom rng(104);
    // A swollen river of brown water flowing across between two banks.
    const double farBank = 50;
    // The sky meets the far bank at 50; from farBank + 2 down everything is brown river water.
    paintSky(p, farBank, {QColor(120, 128, 138), QColor(200, 198, 190)});
    paintCloud(p, QPointF(60, 16), 70, QColor(186, 190, 196), QColor(150, 156, 166));
    paintCloud(p, QPointF(168, 12), 60, QColor(186, 190, 196), QColor(150, 156, 166));
    paintHills(p, rng, 38, 4, 36, QColor(110, 130, 110), QColor(90, 112, 80));
    // Tree spots and heights are drawn once and stored, so the reflection and the upright row use
    // the same places.
    std::vector<std::pair<QPointF, double>> treeAt;
    for (double x = 0; x < kW + 10; x += 14 + 8 * rng.unit())
        treeAt.emplace_back(QPointF(x, farBank), 14 + 6 * rng.unit());
    // The river is filled before any tree; its top edge is hidden later by the bank strip from 49
    // to 53.
    fillVertical(p, QRectF(0, farBank + 2, kW, kH - farBank), QColor(176, 138, 88), QColor(120, 82, 44));
    // The far bank mirrored in the water.
    p.save();
    // The clip keeps the reflection within 30 rows below the bank, and the translate and scale(1,
    // −1) after it map y to 2·farBank + 4 − y = 104 − y. So a tree base at 50 lands at 54, just
    // under the bank, and its crown hangs downward. Opacity 0.3 makes the image faint.
    p.setClipRect(QRectF(0, farBank, kW, 30));
    p.translate(0, 2 * farBank + 4);
    p.scale(1, -1);
    p.setOpacity(0.3);
    // The mirrored trees and the upright trees each get a fresh generator with the same seed, so
    // their crowns come out identical and neither one moves the main rng.
    SeededRandom mirrored(404);
    for (const auto& [at, h] : treeAt) paintRoundTree(p, mirrored, at, h, QColor(60, 60, 30));
    p.restore();
    SeededRandom upright(404);
    for (const auto& [at, h] : treeAt) paintRoundTree(p, upright, at, h, QColor(80, 112, 60));
    // A thin strip across the bank line hides the tree feet and the joint between the trees and
    // their reflection.
    fillVertical(p, QRectF(0, farBank - 1, kW, 4), QColor(110, 140, 70), QColor(96, 72, 44));
    // Sky light on the water and streaks drawn out by the current.
    fillVertical(p, QRectF(0, 64, kW, 16), QColor(214, 196, 164, 0), QColor(214, 196, 164, 90));
    // This band and the one above it meet at y 80: alpha rises from 0 at 64 to 90 at 80 and falls
    // back to 0 at 90, making a soft stripe of sky light.
    fillVertical(p, QRectF(0, 80, kW, 10), QColor(214, 196, 164, 90), QColor(214, 196, 164, 0));
    for (int i = 0; i < 40; ++i) {
        // t places each streak between 60 and 108 down and makes lower streaks longer and wider;
        // each slopes down 0.03 per unit of length. Every streak takes four numbers.
        const double t = rng.unit();
        const double y = farBank + 10 + 48 * t;
        const double x = kW * rng.unit(), len = 10 + 40 * t * rng.unit();
        p.setPen(QPen(faded(QColor(246, 226, 186), 70 + rng.below(120)), 0.6 + 1.0 * t, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + len, y + 0.3 * len / 10));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(96, 62, 32, 160), 1.0));
    for (const QPointF c : {QPointF(40, 74), QPointF(110, 94), QPointF(176, 66)}) {
        // Eddies are two nested open arcs at each spot. drawArc takes angles in sixteenths of a
        // degree, so 30·16 starts at 30° and 250·16 sweeps 250°.
        p.drawArc(QRectF(c.x() - 10, c.y() - 3, 20, 6), 30 * 16, 250 * 16);
        p.drawArc(QRectF(c.x() - 5, c.y() - 1.5, 10, 3), 200 * 16, 250 * 16);
    }
    // A drifting log with ripples round it, and a snag of two short dark strokes near the far
    // bank.
    paintLog(p, QPointF(124, 76), QPointF(152, 73), 3.2, QColor(90, 60, 36));
    paintRipples(p, QPointF(138, 77), 22, 2, QColor(240, 214, 160, 160));
    p.setPen(QPen(QColor(70, 48, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(62, 62), QPointF(72, 60));
    p.drawLine(QPointF(66, 61), QPointF(68, 57));
    // The near bank, with a muddy edge and foam along it.
    const QPainterPath near = ridgePath({{-10, 104}, {40, 100}, {100, 106}, {160, 100}, {230, 98}}, kH + 2);
    // The near bank is built from one path in three layers. A pale copy 2.5 higher is the foam,
    // the path itself is the mud, and a green copy 5 lower is the grass, which leaves a 5-high mud
    // edge below the foam.
    fillPath(p, near.translated(0, -2.5), QColor(240, 226, 200, 170));
    fillVertical(p, near, QColor(120, 92, 58), QColor(90, 64, 38));
    fillVertical(p, near.translated(0, 5), QColor(110, 150, 70), QColor(70, 110, 50));
    // Five tufts along the bottom, each taking numbers for its height and blades.
    for (const double x : {12.0, 50.0, 96.0, 150.0, 200.0})
        paintTuft(p, rng, QPointF(x, kH), 14 + 8 * rng.unit(), 8, QColor(90, 130, 56));
}

void drawGarasu(QPainter& p) {
    // Wall down to 92, with the table top below it.
    paintRoom(p, 92, QColor(200, 218, 228), QColor(168, 190, 204), QColor(176, 134, 96), QColor(136, 96, 64));
    // A window pane behind, with light falling through.
    const QRectF window(12, 8, 196, 70);
    // The frame is the window grown by 3 on every side and filled first; the pane sits inside it.
    fillVertical(p, window.adjusted(-3, -3, 3, 3), QColor(236, 240, 242), QColor(214, 222, 228));
    fillVertical(p, window, QColor(150, 200, 238), QColor(206, 232, 246));
    // Three slanted, translucent white bands across the pane show light falling through; each
    // leans 26 to the left over the pane's 70 rows.
    for (const double x : {40.0, 110.0, 150.0})
        fillPath(p, polygonPath({{x, 8}, {x + 16, 8}, {x - 10, 78}, {x - 26, 78}}),
                 QColor(255, 255, 255, 70));
    // A mullion and a transom, both 4 wide, split the pane into four lights; they are painted
    // after the light bands so they cover them.
    p.fillRect(QRectF(108, 8, 4, 70), QColor(236, 240, 242));
    p.fillRect(QRectF(12, 41, 196, 4), QColor(236, 240, 242));

    const QColor tint(210, 240, 250);
    // glass paints a shape as tinted glass with a left-to-right gradient, more opaque at the edges
    // than in the middle. It adds a white outline and a dark outline moved by (0.8, 0.6), which
    // reads as the far edge. It leaves the brush cleared and the dark pen set.
    const auto glass = [&](const QPainterPath& shape) {
        const QRectF b = shape.boundingRect();
        fillPath(p, shape,
                 ramp(b.topLeft(), b.topRight(),
                      {faded(tint, 150), faded(tint, 60), faded(tint, 40), faded(tint.darker(130), 120)}));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 220), 1.2));
        p.drawPath(shape);
        p.setPen(QPen(QColor(70, 110, 130, 130), 0.8));
        p.drawPath(shape.translated(0.8, 0.6));
    };
    // A round-capped white stroke for reflections; it leaves that pen set on the painter.
    const auto highlight = [&](QPointF a, QPointF b, double w) {
        p.setPen(QPen(QColor(255, 255, 255, 210), w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };

    // A wine glass.
    paintShadow(p, QPointF(74, 100), 22, 4);
    // The bowl runs from its rim at y 30 down to 66. The wine follows just inside it from y 46,
    // starting 0.4 in from each edge, and is painted first so the glass tint lies over it.
    QPainterPath bowl;
    bowl.moveTo(56, 30);
    bowl.cubicTo(QPointF(54, 52), QPointF(62, 64), QPointF(74, 66));
    bowl.cubicTo(QPointF(86, 64), QPointF(94, 52), QPointF(92, 30));
    bowl.closeSubpath();
    QPainterPath wine;
    wine.moveTo(55.6, 46);
    wine.cubicTo(QPointF(57, 58), QPointF(64, 65), QPointF(74, 65.5));
    wine.cubicTo(QPointF(84, 65), QPointF(91, 58), QPointF(92.4, 46));
    wine.closeSubpath();
    fillVertical(p, wine, QColor(190, 40, 70, 200), QColor(120, 10, 40, 220));
    glass(bowl);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    p.setBrush(QColor(255, 255, 255, 40));
    // The rim ellipse is centred on the bowl's mouth, which spans 56 to 92 at y 30, so its radius
    // of 18 covers the full width.
    p.drawEllipse(QPointF(74, 30), 18, 3);
    // A stem from 66 to 96 joins the bowl to a foot ellipse centred at 97.
    fillPath(p, polygonPath({{72.5, 66}, {75.5, 66}, {75.5, 96}, {72.5, 96}}), faded(tint, 180));
    glass(ellipsePath(QPointF(74, 97), 15, 3.2));
    highlight(QPointF(61, 36), QPointF(62, 54), 2.2);

    // A tumbler half full of water.
    paintShadow(p, QPointF(148, 101), 22, 4);
    // The tumbler narrows from 40 wide at the top to 32 at the bottom. At y 66 its left side is at
    // x ≈ 129.8 and its right at ≈ 166.2, so the water's top corners at 129.9 and 166.1 sit just
    // inside the glass.
    const QPainterPath tumbler = polygonPath({{128, 40}, {168, 40}, {164, 98}, {132, 98}});
    QPainterPath water;
    water.addPolygon(QPolygonF({QPointF(129.9, 66), QPointF(166.1, 66), QPointF(164, 94), QPointF(132, 94)}));
    fillVertical(p, water, QColor(150, 210, 240, 120), QColor(90, 160, 210, 150));
    glass(tumbler);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    p.setBrush(QColor(200, 235, 250, 80));
    // The water surface and the open top are translucent ellipses; the thick base is a strip from
    // 92 to 98.
    p.drawEllipse(QPointF(148, 66), 18, 2.5);
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawEllipse(QPointF(148, 40), 20, 3.4);
    fillPath(p, polygonPath({{132, 92}, {164, 92}, {164, 98}, {132, 98}}), faded(tint, 140));
    highlight(QPointF(134, 46), QPointF(137, 90), 2.4);
    highlight(QPointF(160, 48), QPointF(158, 70), 1.0);
    // Two glints on the rims, painted last so they sit on top of everything.
    paintSparkle(p, QPointF(90, 34), 5, QColor(255, 255, 255));
    paintSparkle(p, QPointF(165, 44), 4, QColor(255, 255, 255));
}

void drawGasuhi(QPainter& p) {
    // The whole picture starts dark; the stove top covers it from 92 down.
    fillVertical(p, QRectF(0, 0, kW, kH), QColor(34, 38, 50), QColor(12, 12, 18));
    // The stove top.
    fillPath(p, polygonPath({{0, 92}, {kW, 92}, {kW, kH}, {0, kH}}),
             ramp(QPointF(0, 92), QPointF(0, kH), {QColor(70, 72, 80), QColor(36, 38, 44)}));
    // A blue glow under the burner, wide enough to light the stove top.
    paintGlow(p, QPointF(110, 80), 90, QColor(60, 110, 255, 70));
    const QPointF c(110, 88);
    const double rx = 46, ry = 10;
    // A dark ellipse 12 wider and 5 taller than the cap, lower down, forms the recess round the
    // burner.
    fillPath(p, ellipsePath(c + QPointF(0, 7), rx + 12, ry + 5), QColor(22, 22, 26));
    // flameAt places a flame on the burner's elliptical rim at angle a. Its height is 17 ± 2,
    // varying three times round the ring, and it leans outward by cos(a)·6, so flames on the right
    // lean right. The blue outer shape is 8 wide, and the core is half as wide, half as tall and
    // leans half as far.
    const auto flameAt = [&](double a) {
        const QPointF base = c + QPointF(std::cos(a) * rx, std::sin(a) * ry - 1);
        const double h = 17 + 2 * std::sin(a * 3);
        const double lean = std::cos(a) * 6;
        fillPath(
            p, flameShape(base, 8, h, lean),
            ramp(base, base - QPointF(0, h), {faded(kGasFlame.outer, 230), faded(kGasFlame.middle, 120)}));
        fillPath(p, flameShape(base, 4, h * 0.5, lean * 0.5),
                 ramp(base, base - QPointF(0, h * 0.5), {kGasFlame.core, faded(kGasFlame.middle, 180)}));
    };
    // Angles sit half a step off, at (k + 0.5)·2π/22, so no flame falls exactly where sin(a)
    // changes sign. Flames with sin(a) < 0 lie on the upper, far side of the ring and are drawn
    // before the cap, which hides their bases.
    constexpr int count = 22;
    for (int k = 0; k < count; ++k) {
        const double a = (k + 0.5) * 2 * kPi / count;
        if (std::sin(a) < 0) flameAt(a);
    }
    // The burner cap.
    fillPath(p, ellipsePath(c + QPointF(0, 2.5), rx, ry), QColor(30, 30, 34));
    fillMetal(p, ellipsePath(c, rx - 1, ry - 1), c - QPointF(rx, 0), c + QPointF(rx, 0), QColor(96, 98, 108));
    fillMetal(p, ellipsePath(c - QPointF(0, 1.5), rx * 0.45, ry * 0.45), c - QPointF(rx * 0.45, 0),
              c + QPointF(rx * 0.45, 0), QColor(70, 72, 80));
    // The near half, with sin(a) ≥ 0, is drawn after the cap so these flames stand in front of it.
    for (int k = 0; k < count; ++k) {
        const double a = (k + 0.5) * 2 * kPi / count;
        if (std::sin(a) >= 0) flameAt(a);
    }
    // Pan supports on either side.
    for (const double x : {22.0, 174.0}) {
        // Each support is an L: an arm 24 long at the top and a 4-wide leg down to 100.
        fillMetal(p, polygonPath({{x, 72}, {x + 24, 72}, {x + 24, 78}, {x + 4, 78}, {x + 4, 100}, {x, 100}}),
                  QPointF(x, 72), QPointF(x, 100), QColor(50, 50, 56));
    }
}

void drawHana(QPainter& p) {
    SeededRandom rng(106);
    // The horizon is at kH, so the whole picture is sky until the hills are laid over its lower
    // part.
    paintSky(p, kH, {QColor(170, 214, 240), QColor(200, 232, 206)});
    // Fourteen blurred discs as an out-of-focus background, white or green depending on a draw
    // below 0.5; each takes five numbers.
    for (int i = 0; i < 14; ++i)
        paintGlow(p, QPointF(kW * rng.unit(), kH * rng.unit()), 8 + 14 * rng.unit(),
                  rng.unit() < 0.5 ? QColor(255, 255, 255, 90) : QColor(120, 190, 110, 110));
    paintHills(p, rng, 104, 4, 30, QColor(120, 180, 90), QColor(84, 146, 66));
    // Stem and leaves.
    QPainterPath stem;
    // The stem starts below the bottom edge and ends at the flower head at y 56.
    stem.moveTo(112, kH + 2);
    stem.cubicTo(QPointF(104, 100), QPointF(116, 80), QPointF(110, 56));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(64, 128, 50), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    // One leaf points left and slightly down (−160°), the other up and to the right (−25°).
    paintLeaf(p, QPointF(110, 100), -160, 34, 11, kLeaf);
    paintLeaf(p, QPointF(112, 88), -25, 30, 10, kLeaf);
    // The flower head: two rings of petals round a golden centre.
    const QPointF c(110, 48);
    paintGlow(p, c, 48, QColor(255, 255, 255, 90));
    // Two blossoms of ten petals each; the inner one is turned 18°, half the 36° between petals,
    // so its petals fall between the outer ones.
    paintBlossom(p, c, 38, 10, QColor(236, 92, 130), QColor(240, 190, 40), 0);
    paintBlossom(p, c, 26, 10, QColor(248, 140, 170), QColor(240, 190, 40), 18);
    // A golden glow, then ten seed dots 5.5 out from the centre, every 36°.
    paintGlow(p, c, 9, QColor(255, 220, 80));
    for (int k = 0; k < 10; ++k) {
        const double a = k * 36 * kDegree;
        fillPath(p, ellipsePath(c + QPointF(std::cos(a), std::sin(a)) * 5.5, 1.2, 1.2), QColor(170, 100, 20));
    }
}

void drawHasami(QPainter& p) {
    fillVertical(p, QRectF(0, 0, kW, kH), QColor(236, 230, 218), QColor(206, 198, 184));
    // A sheet of paper underneath.
    paintShadow(p, QPointF(120, 70), 80, 40, 40);
    // A paper sheet as a skewed quadrilateral over a broad, faint shadow.
    fillPath(p, polygonPath({{30, 18}, {196, 8}, {204, 112}, {40, 120}}), QColor(250, 250, 246));
    const QPointF pivot(118, 64);
    // half draws one blade and handle in a frame turned about the pivot. side chooses which side
    // of the cutting edge the blade's back and the finger ring lie on: −1 is above the edge in the
    // turned frame, +1 below.
    const auto half = [&](double angle, bool upper, const QColor& grip) {
        p.save();
        p.translate(pivot);
        p.rotate(angle);
        const double side = upper ? -1 : 1;
        // The blade: straight cutting edge along the axis, curved back.
        QPainterPath blade;
        blade.moveTo(0, 0);
        // The cutting edge runs nearly straight out to x 86 along the frame's axis, and the back
        // curves in to the pivot, never more than 6.5 from the edge.
        blade.lineTo(86, 0.5 * side);
        blade.quadTo(QPointF(60, 5 * side), QPointF(8, 6.5 * side));
        blade.lineTo(-4, 5 * side);
        blade.closeSubpath();
        // The metal bands run across the blade, from −6 to 6 in the turned frame.
        fillMetal(p, blade, QPointF(0, -6), QPointF(0, 6), QColor(168, 176, 186));
        p.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
        // A white line just off the edge reads as its ground bevel.
        p.drawLine(QPointF(4, 0.6 * side), QPointF(80, 0.8 * side));
        // The shank and the finger ring.
        QPainterPath ring;
        // The shank is a quadrilateral from near the pivot to x −26, joined to the ring ellipse
        // centred at x −42. simplified merges them, and a smaller ellipse, one unit further back,
        // is cut out as the finger hole.
        ring.moveTo(-2, 1 * side);
        ring.lineTo(-26, 6 * side);
        ring.lineTo(-26, 12 * side);
        ring.lineTo(-2, 6 * side);
        ring.closeSubpath();
        ring.addEllipse(QPointF(-42, 11 * side), 18, 12);
        ring = ring.simplified().subtracted(ellipsePath(QPointF(-43, 11 * side), 11, 6.5));
        // A faint dark copy moved by (2, 3) is the handle's shadow on the paper.
        fillPath(p, ring.translated(2, 3), QColor(60, 40, 30, 60));
        fillLit(p, ring, grip.lighter(130), grip.darker(140));
        p.restore();
    };
    paintShadow(p, pivot + QPointF(6, 8), 70, 18, 50);
    // The lower half, turned −14°, is drawn first, and the upper half, turned +14° with its back
    // above the edge, goes on top; the blades open 28° apart at the pivot.
    half(-14, false, QColor(200, 40, 40));
    half(14, true, QColor(200, 40, 40));
    // The pivot screw is drawn last so it covers both blades.
    fillMetal(p, ellipsePath(pivot, 4, 4), pivot - QPointF(4, 4), pivot + QPointF(4, 4),
              QColor(150, 150, 160));
    fillPath(p, ellipsePath(pivot, 1.2, 1.2), QColor(60, 60, 70));
}

void drawHi(QPainter& p) {
    SeededRandom rng(107);
    // The background runs from dark red at (110, 80) to near black at radius 140.
    QRadialGradient bg(QPointF(110, 80), 140);
    bg.setColorAt(0, QColor(110, 34, 12));
    bg.setColorAt(0.5, QColor(50, 14, 8));
    bg.setColorAt(1, QColor(14, 6, 6));
    p.fillRect(QRectF(0, 0, kW, kH), bg);
    // A warm glow at the bottom, then a fire 96 wide and 108 tall rising from y 120.
    paintGlow(p, QPointF(110, 124), 70, QColor(255, 120, 30, 120));
    paintFlames(p, QPointF(110, 120), 96, 108, kFire);
    // Twenty-six embers above the fire, each a glow three times its radius round a bright dot;
    // each ember takes three numbers.
    for (int i = 0; i < 26; ++i) {
        const QPointF c(50 + 120 * rng.unit(), 8 + 70 * rng.unit());
        const double r = 0.6 + 1.2 * rng.unit();
        paintGlow(p, c, r * 3, QColor(255, 150, 40, 120));
        fillPath(p, ellipsePath(c, r, r), QColor(255, 220, 120));
    }
}

// A faceted gem seen from above: `sides` outer corners on an ellipse and an inner table at 0.55 of
// it, turned by `turn` degrees.
void paintCutStone(QPainter& p, QPointF c, double rx, double ry, int sides, const QColor& colour,
                   double turn) {
    // The shadow is drawn first, below and to the right of the stone.
    paintShadow(p, c + QPointF(3, ry * 0.9), rx * 1.1, ry * 0.35, 110);
    std::vector<QPointF> outer, table;
    for (int k = 0; k < sides; ++k) {
        const double a = (turn + k * 360.0 / sides) * kDegree;
        outer.push_back(c + QPointF(std::cos(a) * rx, std::sin(a) * ry));
        table.push_back(c + QPointF(std::cos(a) * rx * 0.55, std::sin(a) * ry * 0.55));
    }
    for (int k = 0; k < sides; ++k) {
        const std::size_t i = static_cast<std::size_t>(k), j = static_cast<std::size_t>((k + 1) % sides);
        // mid is the outer edge's midpoint relative to the centre.
        const QPointF mid = (outer[i] + outer[j]) / 2.0 - c;
        // Facets facing the upper left catch the light.
        const double light = -(mid.x() + mid.y()) / (std::hypot(mid.x(), mid.y()) * std::sqrt(2.0));
        const QColor shade =
            light > 0 ? mix(colour, colour.lighter(180), light) : mix(colour, colour.darker(250), -light);
        // Each facet is the band between an outer edge and the matching table edge.
        fillPath(p, polygonPath({outer[i], outer[j], table[j], table[i]}), shade);
    }
    // The table is filled after the facets, and then both outlines are traced with a pale line.
    const QPainterPath top = polygonPath(table);
    fillLit(p, top, colour.lighter(160), colour.darker(120));
    p.setPen(QPen(faded(colour.lighter(190), 150), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(top);
    p.drawPath(polygonPath(outer));
}

// A diagonal four-stop gradient whose alternating light and dark stops read as folds in the
// velvet.
void drawHouseki(QPainter& p) {
    // Dark velvet with soft folds.
    fillPath(p, polygonPath({{0, 0}, {kW, 0}, {kW, kH}, {0, kH}}),
             ramp(QPointF(0, 0), QPointF(kW, kH),
                  {QColor(60, 26, 84), QColor(34, 14, 52), QColor(70, 30, 92), QColor(28, 10, 42)}));
    // A brilliant-cut diamond seen from the side.
    const QPointF top(110, 26);
    // Measured from the middle of the table top: the table's half width is 18, the girdle's half
    // width is 38 and lies 16 lower, and the pavilion point is 44 below the girdle.
    const double tableHalf = 18, girdleHalf = 38, crown = 16, pavilion = 44;
    paintShadow(p, QPointF(112, 112), 40, 6, 140);
    paintGlow(p, QPointF(110, 56), 60, QColor(200, 220, 255, 60));
    const QColor ice(170, 205, 240);
    const int facets = 6;
    for (int k = 0; k < facets; ++k) {
        const double u0 = static_cast<double>(k) / facets, u1 = static_cast<double>(k + 1) / facets;
        // at maps u from 0 to 1 onto x from −half to half, so the same u gives matching facet
        // edges on the table and the girdle.
        const auto at = [](double half, double u) { return -half + 2 * half * u; };
        // shade follows the facet's middle u, with argument u·π + 0.6. The first facet (u 1/12)
        // gets sin(0.86) ≈ 0.76 and is bright; the last (u 11/12) gets sin(3.48) ≈ −0.33, clamped
        // to 0. Pavilion facets use 1 − shade, so light and dark swap sides below the girdle.
        const double shade = std::sin((u0 + u1) * kPi * 0.5 + 0.6);
        const QColor c = mix(ice.darker(150), QColor(245, 250, 255), std::clamp(shade, 0.0, 1.0));
        const QColor c2 = mix(ice.darker(170), QColor(230, 240, 255), std::clamp(1 - shade, 0.0, 1.0));
        fillPath(
            p,
            polygonPath({top + QPointF(at(tableHalf, u0), 0), top + QPointF(at(tableHalf, u1), 0),
                         top + QPointF(at(girdleHalf, u1), crown), top + QPointF(at(girdleHalf, u0), crown)}),
            c);
        // Pavilion facets are triangles down to the point under the middle; every other one is
        // lightened by 15%.
        fillPath(p,
                 polygonPath({top + QPointF(at(girdleHalf, u0), crown),
                              top + QPointF(at(girdleHalf, u1), crown), top + QPointF(0, crown + pavilion)}),
                 k % 2 ? c2 : c2.lighter(115));
    }
    p.setPen(QPen(QColor(255, 255, 255, 140), 0.7));
    p.setBrush(Qt::NoBrush);
    // A pale line along the girdle separates the crown from the pavilion.
    p.drawLine(top + QPointF(-girdleHalf, crown), top + QPointF(girdleHalf, crown));
    // Four coloured stones round the diamond. The 8-sided green one is turned 22.5°, half its 45°
    // step, so flat edges face up and down instead of corners.
    paintCutStone(p, QPointF(46, 86), 22, 16, 10, QColor(200, 20, 50), 0);
    paintCutStone(p, QPointF(176, 88), 22, 16, 8, QColor(20, 150, 80), 22.5);
    paintCutStone(p, QPointF(36, 34), 12, 10, 8, QColor(40, 80, 210), 0);
    paintCutStone(p, QPointF(186, 36), 11, 9, 6, QColor(150, 70, 200), 0);
    // Sparkles go last, over the stones.
    paintSparkle(p, top + QPointF(-8, 4), 9, QColor(255, 255, 255));
    paintSparkle(p, QPointF(132, 58), 6, QColor(255, 255, 255));
    paintSparkle(p, QPointF(38, 80), 5, QColor(255, 230, 230));
    paintSparkle(p, QPointF(168, 82), 5, QColor(230, 255, 235));
}

void drawHuboku(QPainter& p) {
    SeededRandom rng(108);
    paintSky(p, 46, kSoftSky);
    paintCloud(p, QPointF(160, 18), 56, QColor(255, 255, 255), QColor(220, 232, 240));
    paintHills(p, rng, 42, 3, 40, QColor(110, 150, 130), QColor(120, 160, 140));
    paintOpenWater(p, rng, 46, QColor(120, 180, 214), QColor(40, 104, 160));
    // The log, its lower third under water.
    const QPointF a(38, 82), b(176, 74);
    // a and b are the log's ends. The log is drawn whole first; the water then covers its lower
    // part.
    const double r = 12;
    // A dark ellipse under the log is its shadow in the water.
    fillPath(p, ellipsePath(QPointF(108, 92), 78, 6), QColor(20, 50, 80, 90));
    paintLog(p, a, b, r, QColor(122, 88, 58));
    // Short twig with a leaf.
    p.setPen(QPen(QColor(100, 70, 46), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(84, 70), QPointF(78, 58));
    paintLeaf(p, QPointF(78, 58), -130, 12, 6, kLeaf);
    // under is the water at the log: its top edge is at y 84 at x 38 and at 76 at x 176, 2 below
    // the log's axis at both ends, with a small sine wobble. It is closed down to the bottom edge.
    QPainterPath under;
    under.moveTo(0, 84);
    for (double x = 0; x <= kW; x += 10) under.lineTo(x, 84 - (x - 38) * 8.0 / 138 + std::sin(x * 0.3) * 0.8);
    under.lineTo(kW, kH);
    under.lineTo(0, kH);
    under.closeSubpath();
    // Clip the water to the log so only its lower part is covered.
    QPainterPath logShape;
    // The same frame and shape as paintLog's body, but 1 larger on each side and reaching 0.7·r
    // past the start, so the clip also covers the sawn end, whose radius across the log is 0.38·r.
    logShape.addRoundedRect(QRectF(-r * 0.3, -r - 1, QLineF(a, b).length() + r * 0.7, 2 * r + 2), r * 0.4, r);
    // place repeats the translate and rotate that paintLog applies, mapping the outline into
    // picture coordinates for the clip.
    QTransform place;
    place.translate(a.x(), a.y());
    place.rotate(std::atan2(b.y() - a.y(), b.x() - a.x()) / kDegree);
    p.save();
    p.setClipPath(place.map(logShape));
    fillVertical(p, under, QColor(60, 130, 180, 210), QColor(30, 90, 140, 235));
    p.restore();
    // Ripples at both ends and the middle, where the log meets the water.
    for (const QPointF c : {QPointF(36, 85), QPointF(180, 77), QPointF(110, 81)})
        paintRipples(p, c, 30, 3, QColor(255, 255, 255, 200));
}

void drawIwa(QPainter& p) {
    SeededRandom rng(109);
    paintSky(p, 86, kClearSky);
    paintHills(p, rng, 74, 6, 40, QColor(150, 186, 170), QColor(160, 196, 178));
    paintGround(p, 86, kGrassLight, kGrassDark);
    // The first and last corners both sit at y 106, giving the rock a flat base; the shadow is
    // centred on it.
    const std::vector<QPointF> outline = {{44, 106}, {42, 78},  {60, 48},  {94, 30},
                                          {132, 30}, {162, 48}, {178, 78}, {176, 106}};
    paintShadow(p, QPointF(114, 106), 80, 9, 120);
    const QPainterPath rock = smoothClosed(outline);
    fillLit(p, rock, QColor(182, 178, 168), QColor(92, 88, 84));
    p.save();
    // The facet light, the shade, the cracks and the moss are clipped to the rock, so their
    // polygons may overshoot it freely.
    p.setClipPath(rock);
    // Lit top facet and shaded right face.
    fillPath(p, polygonPath({{56, 54}, {94, 28}, {136, 28}, {150, 46}, {116, 60}, {78, 64}}),
             QColor(255, 255, 250, 55));
    fillPath(p, polygonPath({{150, 46}, {190, 60}, {190, 112}, {136, 112}, {128, 70}}),
             QColor(30, 28, 30, 60));
    p.setPen(QPen(QColor(60, 56, 54, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF({QPointF(116, 60), QPointF(122, 74), QPointF(118, 90), QPointF(124, 108)}));
    p.drawPolyline(QPolygonF({QPointF(78, 64), QPointF(72, 80), QPointF(76, 94)}));
    // Moss near the foot.
    for (int i = 0; i < 8; ++i)
        fillPath(p, ellipsePath(QPointF(54 + 110 * rng.unit(), 98 + 8 * rng.unit()), 6 + 6 * rng.unit(), 3),
                 QColor(96, 140, 60, 120));
    p.restore();
    // Two small stones stand beside the rock, outside the clip.
    paintStone(p, QPointF(190, 104), 10, 6, QColor(150, 146, 138));
    paintStone(p, QPointF(28, 110), 8, 5, QColor(140, 136, 128));
    // Five tufts, each taking one number for its y and more for its blades.
    for (const double x : {40.0, 60.0, 96.0, 150.0, 178.0})
        paintTuft(p, rng, QPointF(x, 108 + 4 * rng.unit()), 10, 6, kGrassDark);
}

void drawKabin(QPainter& p) {
    // Wall down to 96, with the table below it.
    paintRoom(p, 96, QColor(238, 230, 214), QColor(214, 200, 180), QColor(150, 106, 70), QColor(112, 76, 50));
    const double cx = 110;
    // Flowers first, the vase in front of their stems.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 120, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
    const std::array<QPointF, 3> heads = {QPointF(86, 18), QPointF(112, 10), QPointF(136, 20)};
    // The stems converge at (cx, 44), inside the vase's neck, and are drawn before the vase so it
    // hides their lower ends.
    for (const QPointF h : heads) p.drawLine(QPointF(cx, 44), h);
    paintLeaf(p, QPointF(102, 34), -150, 16, 6, kLeaf);
    paintLeaf(p, QPointF(120, 32), -30, 16, 6, kLeaf);
    paintBlossom(p, heads[0], 14, 6, QColor(240, 200, 60), QColor(180, 100, 30));
    paintBlossom(p, heads[1], 15, 8, QColor(230, 70, 90), QColor(250, 210, 80), 10);
    paintBlossom(p, heads[2], 13, 5, QColor(250, 250, 250), QColor(240, 190, 40));

    paintShadow(p, QPointF(cx + 6, 112), 36, 5, 120);
    // Profile rows are (half width, y): a mouth 13 out at 36, a neck of 9, a belly swelling to 31
    // at 84, then narrowing to a foot of 16 at 114.
    const QPainterPath vase =
        latheProfile(cx, {{13, 36}, {9, 44}, {10, 54}, {26, 68}, {31, 84}, {24, 104}, {15, 112}, {16, 114}});
    fillRound(p, vase, QColor(40, 84, 168));
    // Glaze bands and a white pattern ring.
    p.save();
    // The bands and the ring of small blossoms are clipped to the vase, so the wide ellipses only
    // show across its body.
    p.setClipPath(vase);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(240, 236, 220, 200), 1.4));
    p.drawEllipse(QPointF(cx, 64), 40, 4);
    p.drawEllipse(QPointF(cx, 100), 40, 4);
    for (int k = 0; k < 6; ++k) {
        // Six blossoms, 9.6 apart, starting at cx − 24.
        const double x = cx - 24 + k * 9.6;
        paintBlossom(p, QPointF(x, 82), 6, 5, QColor(235, 232, 214, 200), QColor(200, 170, 80));
    }
    p.restore();
    // The dark ellipse at the top is the opening seen from above, sized to the mouth's half width
    // of 13.
    fillPath(p, ellipsePath(QPointF(cx, 36.5), 12.5, 2.5), QColor(18, 36, 80));
}

// The river winds from the horizon (t = 0) and widens towards the viewer (t = 1).
struct RiverCourse {
    // The y of a cross-section, the x of its centre and its half width.
    double y, centre, half;
};
RiverCourse riverAt(double t) {
    // t runs from the horizon at y 44 (t 0) to 4 below the bottom edge (t 1). The centre swings on
    // a sine whose size grows from 0.35 to 1 times 36 while drifting 8 left. At t 0 it is 112 −
    // 36·0.891·0.35 ≈ 100.8. The half width grows as 2 + 84·t^1.7, from 2 at the horizon to 86.
    return {44 + (kH + 4 - 44) * t, 112 + 36 * std::sin(kPi * (1.5 * t - 0.35)) * (0.35 + 0.65 * t) - 8 * t,
            2 + 84 * std::pow(t, 1.7)};
}

QPainterPath riverPath(double grow) {
    QPolygonF left, right;
    constexpr int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const RiverCourse r = riverAt(static_cast<double>(i) / steps);
        // grow widens each side by grow·(0.3 + half/40), more where the river is wide:
        // riverPath(3) adds 1.05 at the horizon and 7.35 at t 1, giving a sandy bank that widens
        // towards the viewer. A negative grow narrows the river.
        const double half = r.half + grow * (0.3 + r.half / 40);
        // 49 cross-sections; the left edge is walked down and the right edge back up, so the
        // outline closes once.
        left << QPointF(r.centre - half, r.y);
        right << QPointF(r.centre + half, r.y);
    }
    QPainterPath path;
    path.moveTo(left.front());
    for (const QPointF& pt : left) path.lineTo(pt);
    for (auto it = right.rbegin(); it != right.rend(); ++it) path.lineTo(*it);
    path.closeSubpath();
    return path;
}

void drawKawa(QPainter& p) {
    SeededRandom rng(111);
    paintSky(p, 48, kClearSky);
    paintCloud(p, QPointF(52, 20), 50, QColor(255, 255, 255, 220), faded(kClearSky.bottom, 200));
    paintHills(p, rng, 38, 5, 34, QColor(120, 170, 150), QColor(150, 198, 100));
    fillVertical(p, QRectF(0, 44, kW, kH - 44), QColor(150, 198, 100), QColor(86, 150, 62));
    for (int i = 0; i < 7; ++i) {
        // Seven trees along the horizon. Those within 22 of x 110 are skipped to leave the river's
        // source open, but a skipped tree has already taken one number for x.
        const double x = 8 + 30 * i + 10 * rng.symmetric();
        if (std::abs(x - 110) < 22) continue;
        paintRoundTree(p, rng, QPointF(x, 47 + 2 * rng.unit()), 12 + 4 * rng.unit(), QColor(70, 140, 70));
    }
    // The sand bank comes first, the water on top of it, then effects clipped to the water.
    fillPath(p, riverPath(3), QColor(190, 172, 120));
    const QPainterPath water = riverPath(0);
    fillVertical(p, water, QColor(180, 222, 244), QColor(50, 126, 196));
    p.save();
    p.setClipPath(water);
    // Light off the near bank and wave crests across the current.
    fillPath(p, riverPath(-2).translated(6, 0).intersected(water), faded(QColor(180, 222, 244), 70));
    // Before this, the river narrowed by 2, moved 6 right and cut to the water is filled faintly.
    // The wave crests' t starts at 0.08 to avoid the thread-thin far water.
    for (int i = 0; i < 40; ++i) {
        // Each crest sits across the current within 0.85 of the half width and grows longer,
        // thicker and higher with t.
        const double t = 0.08 + 0.92 * rng.unit();
        const RiverCourse r = riverAt(t);
        const double x = r.centre + r.half * 0.85 * rng.symmetric();
        const double len = 4 + 26 * t * (0.6 + 0.4 * rng.unit());
        QPainterPath wave;
        wave.moveTo(x - len / 2, r.y + 0.6 * t);
        wave.quadTo(QPointF(x, r.y - 1.6 * t), QPointF(x + len / 2, r.y + 0.6 * t));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(faded(QColor(255, 255, 255), 80 + rng.below(120)), 0.5 + 1.3 * t, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawPath(wave);
    }
    p.restore();
    for (int i = 0; i < 8; ++i) {
        // Four tufts at the left (x 6 to 42) and four at the right (150 to 204), leaving the
        // river's mouth clear.
        const double x = i < 4 ? 6 + 12 * i : 150 + 18 * (i - 4);
        paintTuft(p, rng, QPointF(x + 4 * rng.symmetric(), kH + 1), 10 + 6 * rng.unit(), 7,
                  QColor(86, 150, 62));
    }
}

// An ingot in oblique view. The front face a, b, c, d is a trapezoid narrowed by `inset` at the
// top; the top face and right side come from moving the top edge and the right edge by off.
void paintIngot(QPainter& p, QPointF bottomLeft, double w, double h) {
    // With w 46 and h 14, inset is 5.52 and off is (7.36, −7.7).
    const double inset = w * 0.12, dx = w * 0.16, dy = -h * 0.55;
    const QPointF a = bottomLeft, b = a + QPointF(w, 0);
    const QPointF c = b + QPointF(-inset, -h), d = a + QPointF(inset, -h);
    const QPointF off(dx, dy);
    // The side face goes first, then the top, then the front, so nearer faces overlap farther
    // ones.
    fillPath(p, polygonPath({b, c, c + off, b + off}), QColor(170, 112, 24));
    fillPath(p, polygonPath({d, c, c + off, d + off}),
             ramp(d + off, c, {QColor(255, 240, 160), QColor(244, 196, 70)}));
    fillPath(p, polygonPath({a, b, c, d}), ramp(d, a, {QColor(240, 186, 56), QColor(196, 132, 26)}));
    p.setPen(QPen(QColor(255, 250, 210, 180), 0.8));
    // A pale line along the front face's top edge.
    p.drawLine(d, c);
}

void drawKin(QPainter& p) {
    QRadialGradient bg(QPointF(110, 60), 130);
    bg.setColorAt(0, QColor(90, 56, 30));
    bg.setColorAt(1, QColor(24, 14, 10));
    p.fillRect(QRectF(0, 0, kW, kH), bg);
    paintGlow(p, QPointF(100, 70), 80, QColor(255, 200, 80, 70));
    paintShadow(p, QPointF(110, 106), 90, 10, 160);
    const double w = 46, h = 14;
    // Ingots are stacked 3, 2, 1. Each row rises by h + 1 and is centred on 110, then shifted 4
    // right to sit on the ingots below in the oblique view. Row 0 spans 3·46 + 2·2 = 142 and
    // starts at 39.
    for (int row = 0; row < 3; ++row) {
        const int n = 3 - row;
        const double y = 104 - row * (h + 1);
        const double x0 = 110 - (n * w + (n - 1) * 2) / 2 + row * 4;
        for (int i = 0; i < n; ++i) paintIngot(p, QPointF(x0 + i * (w + 2), y), w, h);
    }
    // Oval gold coins in front.
    for (const QPointF c : {QPointF(40, 112), QPointF(182, 114), QPointF(164, 120)}) {
        fillPath(p, ellipsePath(c + QPointF(0, 2), 15, 6), QColor(150, 96, 20));
        fillLit(p, ellipsePath(c, 15, 6), QColor(255, 236, 150), QColor(214, 150, 40));
        p.setPen(QPen(QColor(190, 130, 30), 0.6));
        p.setBrush(Qt::NoBrush);
        for (int k = -3; k <= 3; ++k) p.drawLine(c + QPointF(k * 3, -3), c + QPointF(k * 3, 3));
    }
    paintSparkle(p, QPointF(96, 62), 7, QColor(255, 250, 220));
    paintSparkle(p, QPointF(150, 84), 5, QColor(255, 250, 220));
    paintSparkle(p, QPointF(46, 108), 4, QColor(255, 250, 220));
}

void drawKonbo(QPainter& p) {
    SeededRandom rng(112);
    paintSky(p, 70, kSoftSky);
    paintHills(p, rng, 64, 4, 40, QColor(150, 180, 150), QColor(170, 170, 130));
    paintGround(p, 70, QColor(196, 176, 130), QColor(160, 132, 90));
    // A gnarled wooden club: thin grip, swelling to a knobbly head.
    const QPointF from(40, 110), to(188, 34);
    // The club lies in a frame turned from `from` towards `to`, its length along +x.
    const double len = QLineF(from, to).length();
    paintShadow(p, QPointF(120, 112), 76, 6, 110);
    p.save();
    p.translate(from);
    p.rotate(std::atan2(to.y() - from.y(), to.x() - from.x()) / kDegree);
    // radius gives the club's half thickness at distance x: a constant 5.5 over the first 30%,
    // then swelling by ((t − 0.3)/0.7)^1.4 up to 20.5 at the head, plus a wobble of up to
    // 1.6·swell. The two edges use different phases, so their bumps do not mirror.
    const auto radius = [&](double x, double phase) {
        const double t = x / len;
        const double swell = t < 0.3 ? 0 : std::pow((t - 0.3) / 0.7, 1.4);
        return 5.5 + 15 * swell + 1.6 * swell * std::sin(x * 0.45 + phase);
    };
    std::vector<QPointF> outline;
    // The upper edge every 3 units, then a half ellipse round the head, squashed to 0.8 along the
    // length, then the lower edge back to 0.
    for (double x = 0; x <= len; x += 3) outline.emplace_back(x, -radius(x, 0));
    for (int k = 1; k < 12; ++k) {
        // k from 1 to 11 covers −75° to 75° in 15° steps; the edge samples supply the ends of the
        // arc.
        const double a = -kPi / 2 + k * kPi / 12;
        const double r = radius(len, 0);
        outline.emplace_back(len + std::cos(a) * r * 0.8, std::sin(a) * r);
    }
    for (double x = len; x >= 0; x -= 3) outline.emplace_back(x, radius(x, 2.0));
    // After smoothing, winding fill lets the butt knob and the three knots be added as overlapping
    // ellipses and merged by simplified.
    QPainterPath club = smoothClosed(outline);
    club.setFillRule(Qt::WindingFill);
    club.addEllipse(QPointF(-2, 0), 6.5, 8);
    for (const QPointF knob : {QPointF(len * 0.66, -13), QPointF(len * 0.8, 16), QPointF(len * 0.9, -18)})
        club.addEllipse(knob, 4.5, 4);
    club = club.simplified();
    const QColor wood(160, 106, 60);
    // The wood gradient runs across the club's frame, lit on the −y side.
    fillPath(p, club, ramp(QPointF(0, -20), QPointF(0, 20), {wood.lighter(145), wood, wood.darker(180)}));
    p.save();
    p.setClipPath(club);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(100, 62, 34, 150), 0.8));
    // Five grain lines fan out towards the head and are clipped to the club.
    for (const double y : {-12.0, -6.0, 0.0, 6.0, 12.0}) {
        QPainterPath grain;
        grain.moveTo(len * 0.2, y * 0.3);
        grain.cubicTo(QPointF(len * 0.5, y * 0.5), QPointF(len * 0.7, y * 1.1), QPointF(len * 1.05, y * 1.3));
        p.drawPath(grain);
    }
    p.restore();
    // Knots where branches were cut off.
    for (const QPointF k : {QPointF(len * 0.66, -13), QPointF(len * 0.8, 16), QPointF(len * 0.9, -18),
                            QPointF(len * 0.76, 2)}) {
        // The knots are drawn at the same spots as the knobs, plus one more, as dark rings with
        // darker centres.
        fillPath(p, ellipsePath(k, 3.2, 2.6), QColor(96, 58, 30));
        fillPath(p, ellipsePath(k, 1.5, 1.2), QColor(60, 34, 18));
    }
    // Leather strips bound round the grip.
    for (int i = 0; i < 6; ++i) {
        // Six leather bands, 6 apart, each slanting 3 back across the grip's 13 of thickness.
        const double x = 6 + i * 6;
        fillPath(p, polygonPath({{x, -6.5}, {x + 4, -6.5}, {x + 1, 6.5}, {x - 3, 6.5}}), QColor(66, 40, 30));
    }
    p.restore();
    // Tufts along the bottom edge, 50 apart.
    for (int i = 0; i < 5; ++i) paintTuft(p, rng, QPointF(10 + 50 * i, kH), 10, 6, QColor(130, 150, 70));
}

void drawKusabana(QPainter& p) {
    SeededRandom rng(113);
    paintSky(p, 56, kClearSky);
    paintCloud(p, QPointF(60, 22), 60, QColor(255, 255, 255), QColor(226, 236, 244));
    paintHills(p, rng, 48, 4, 36, QColor(120, 170, 140), QColor(110, 168, 90));
    paintGround(p, 54, QColor(130, 186, 84), QColor(66, 128, 50));
    const std::array<QColor, 5> colours = {QColor(230, 50, 60), QColor(250, 210, 40), QColor(250, 250, 250),
                                           QColor(160, 90, 210), QColor(245, 130, 170)};
    // A flower's foot, its stem height and an index into `colours`.
    struct Plant {
        QPointF base;
        double height;
        std::size_t colour;
    };
    std::vector<Plant> plants;
    // Thirty plants, each taking four numbers. depth places a plant lower and makes it taller, and
    // the colour index picks one of five colours.
    for (int i = 0; i < 30; ++i) {
        const double depth = rng.unit();
        plants.push_back({QPointF(kW * rng.unit(), 58 + 70 * depth),
                          8 + 34 * depth * (0.7 + 0.3 * rng.unit()), static_cast<std::size_t>(rng.below(5))});
    }
    // Sorted by base y, so farther plants are painted first and nearer ones overlap them.
    std::sort(plants.begin(), plants.end(),
              [](const Plant& a, const Plant& b) { return a.base.y() < b.base.y(); });
    for (const Plant& pl : plants) {
        // s scales the stem width, the leaf and the flower to the plant's height relative to 40.
        const double s = pl.height / 40;
        paintTuft(p, rng, pl.base, pl.height * 0.6, 5, kGrassDark);
        const QPointF head = pl.base + QPointF(4 * s * rng.symmetric(), -pl.height);
        p.setPen(QPen(QColor(60, 120, 50), 0.6 + s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pl.base, head);
        paintLeaf(p, pl.base - QPointF(0, pl.height * 0.4), -30, 10 * s, 4 * s, kLeaf);
        // The petal count is 5, 6 or 7 by colour index mod 3, and each index turns the flower a
        // further 20°.
        paintBlossom(p, head, 4 + 9 * s, 5 + static_cast<int>(pl.colour % 3), colours[pl.colour],
                     QColor(250, 200, 40), 20.0 * static_cast<double>(pl.colour));
    }
}

void drawMaki(QPainter& p) {
    SeededRandom rng(114);
    // A shed wall of planks and a strip of ground.
    fillVertical(p, QRectF(0, 0, kW, 110), QColor(120, 96, 72), QColor(90, 70, 52));
    // Plank joints every 18 across the wall.
    p.setPen(QPen(QColor(70, 52, 38), 1.0));
    for (double x = 0; x < kW; x += 18) p.drawLine(QPointF(x, 0), QPointF(x, 110));
    // A dark band along the top edge of the wall.
    fillVertical(p, QRectF(0, 0, kW, 8), QColor(60, 46, 36), QColor(80, 62, 46));
    paintGround(p, 110, QColor(120, 100, 70), QColor(96, 78, 54));
    paintShadow(p, QPointF(110, 112), 100, 6, 120);
    // Rows of split logs seen end on, stacked in a pile.
    const std::array<int, 5> rows = {9, 8, 7, 5, 3};
    // Row sizes from the bottom are 9, 8, 7, 5 and 3.
    const double r = 11.5;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int n = rows[row];
        // Rows are 1.7·r apart, less than a log's 2·r, so each row sits down into the gaps of the
        // one below. Each row is centred on 110: a row of 9 starts at 110 − 8·11.5 = 18.
        const double y = 110 - r - static_cast<double>(row) * r * 1.7;
        const double x0 = 110 - (n - 1) * r;
        for (int i = 0; i < n; ++i) {
            // Each log takes five numbers, for its two position jitters, its size, its rotation
            // and its kind.
            const QPointF c(x0 + i * 2 * r + rng.symmetric() * 1.2, y + rng.symmetric());
            const double size = r * (0.92 + 0.1 * rng.unit());
            p.save();
            p.translate(c);
            p.rotate(rng.unit() * 360);
            // Split pieces: some whole, some halves, some quarters.
            const int kind = rng.below(3);
            // Kind 0 draws the whole end; other kinds set a clip in the turned frame. For kind 1
            // the kept rectangle ends 0.25·size below the centre, and the random rotation points
            // the cut in any direction.
            if (kind > 0) {
                QPainterPath keep;
                keep.addRect(
                    QRectF(-size * 1.2, -size * 1.2, size * 2.4, kind == 1 ? size * 1.45 : size * 2.4));
                if (kind == 2) keep = keep.intersected(ellipsePath(QPointF(0, 0), size * 1.2, size * 1.2));
                p.setClipPath(keep);
            }
            paintLogEnd(p, QPointF(0, 0), size, size, QColor(96, 64, 40));
            p.restore();
        }
    }
}

void drawMizuumi(QPainter& p) {
    SeededRandom rng(115);
    // The shore line, shared by the sky, the mountains, the woods and the reflection.
    const double shore = 62;
    paintSky(p, shore, kClearSky);
    paintCloud(p, QPointF(170, 18), 60, QColor(255, 255, 255), QColor(222, 234, 244));
    // Mountains as a ridge filled down to the shore.
    const QPainterPath range =
        ridgePath({{-10, 50}, {30, 28}, {60, 42}, {92, 22}, {130, 46}, {170, 34}, {230, 52}}, shore);
    fillVertical(p, range, QColor(116, 140, 176), QColor(150, 176, 190));
    // The wooded ridge at 55, filled to 1 below the shore.
    const QPainterPath woods = rollingRidge(rng, 55, 3, 9, shore + 1);
    fillVertical(p, woods, QColor(60, 110, 70), QColor(44, 90, 58));
    // The open water lays the water and its first 40 glints before the reflection.
    paintOpenWater(p, rng, shore, QColor(120, 180, 220), QColor(36, 96, 160));
    // Mirror image of the far shore.
    p.save();
    // Mirror about the shore: translate(0, 2·shore) with scale(1, −1) maps y to 124 − y, so a peak
    // at y 22 lands at 102. The clip keeps the image in the water, and opacity 0.35 makes it
    // faint. Because the reflection covers the first glints, a second shimmer is drawn on top.
    p.setClipRect(QRectF(0, shore, kW, kH - shore));
    p.translate(0, 2 * shore);
    p.scale(1, -1);
    p.setOpacity(0.35);
    fillPath(p, range, QColor(110, 134, 170));
    fillPath(p, woods, QColor(40, 84, 60));
    p.restore();
    paintShimmer(p, rng, QRectF(0, shore + 4, kW, kH - shore - 4), 26, QColor(255, 255, 255));
    // Reeds on the near bank.
    fillVertical(p, ridgePath({{-10, 108}, {30, 112}, {60, 124}, {70, 132}}, kH + 2), QColor(110, 160, 70),
                 QColor(70, 120, 50));
    // Nine reeds, 6 apart, at the left; every third one, starting with the second, carries a brown
    // head just below its tip.
    for (int i = 0; i < 9; ++i) {
        const QPointF base(4 + 6 * i, kH);
        const double h = 24 + 14 * rng.unit();
        paintBlade(p, base, h, 4 * rng.symmetric(), 1.6, QColor(90, 130, 60));
        if (i % 3 == 1) fillPath(p, ellipsePath(base + QPointF(0, -h + 2), 1.6, 4), QColor(110, 70, 40));
    }
}

void drawMori(QPainter& p) {
    SeededRandom rng(116);
    paintSky(p, 60, kSoftSky);
    fillVertical(p, QRectF(0, 50, kW, kH - 50), QColor(70, 110, 80), QColor(30, 66, 40));
    // Three layers drawn far to near, each lower, taller and darker than the last.
    const std::array<double, 3> bases = {58, 86, 126};
    const std::array<double, 3> heights = {30, 48, 80};
    const std::array<QColor, 3> tones = {QColor(100, 150, 130), QColor(60, 130, 80), QColor(34, 100, 52)};
    for (std::size_t layer = 0; layer < 3; ++layer) {
        // Trees are spaced about 0.36 of the layer's height, each gap scaled by 0.8 + 0.4·unit.
        // The first x is a random amount left of 0, so the layers do not all start at the edge.
        const double step = heights[layer] * 0.36;
        for (double x = -step * rng.unit(); x < kW + step; x += step * (0.8 + 0.4 * rng.unit())) {
            const double h = heights[layer] * (0.8 + 0.35 * rng.unit());
            const QPointF base(x, bases[layer] + 3 * rng.unit());
            // The extra number that picks a round tree is drawn only in the middle layer, because
            // && skips it elsewhere; about three in ten trees there become round.
            if (layer == 1 && rng.unit() < 0.3)
                paintRoundTree(p, rng, base, h * 0.8, QColor(90, 150, 70));
            else
                paintConifer(p, base, h, tones[layer]);
        }
    }
}

void drawOno(QPainter& p) {
    SeededRandom rng(117);
    paintSky(p, 78, kClearSky);
    paintHills(p, rng, 66, 5, 40, QColor(120, 170, 140), QColor(130, 176, 110));
    paintGround(p, 78, kGrassLight, kGrassDark);
    // A chopping stump.
    const QPointF top(150, 86);
    // The stump's shadow is drawn first, below and to the right.
    paintShadow(p, top + QPointF(4, 30), 40, 7, 120);
    // The stump's side has straight flanks and a base rounded to 34 below the top, shaded as a
    // round body; the sawn top is drawn over its upper edge.
    QPainterPath stump;
    stump.moveTo(top + QPointF(-30, 0));
    stump.lineTo(top + QPointF(-32, 26));
    stump.quadTo(top + QPointF(0, 34), top + QPointF(32, 26));
    stump.lineTo(top + QPointF(30, 0));
    stump.closeSubpath();
    fillRound(p, stump, kBark);
    paintLogEnd(p, top, 30, 8, kBark);
    // Split pieces on the grass.
    paintLog(p, QPointF(60, 112), QPointF(84, 118), 5, kBark);
    paintLog(p, QPointF(186, 114), QPointF(206, 108), 4.5, kBark);
    // The axe, leaning with its head high.
    p.save();
    // The axe frame sits at (92, 36), turned −28°. The head is at the origin and the handle runs
    // down +y.
    p.translate(92, 36);
    p.rotate(-28);
    QPainterPath handle;
    handle.moveTo(-3.5, 0);
    handle.cubicTo(QPointF(-4, 40), QPointF(-1, 70), QPointF(-4.5, 92));
    handle.quadTo(QPointF(0, 98), QPointF(4.5, 92));
    handle.cubicTo(QPointF(2, 70), QPointF(4, 40), QPointF(3.5, 0));
    handle.closeSubpath();
    fillRound(p, handle, QColor(196, 150, 90));
    QPainterPath head;
    head.moveTo(-12, -8);
    head.lineTo(8, -8);
    head.quadTo(QPointF(24, -9), QPointF(38, -13));
    head.cubicTo(QPointF(43, -4), QPointF(43, 10), QPointF(37, 19));
    head.cubicTo(QPointF(28, 12), QPointF(18, 8), QPointF(8, 8));
    head.lineTo(-12, 8);
    head.closeSubpath();
    fillMetal(p, head, QPointF(0, -13), QPointF(0, 19), QColor(120, 126, 136));
    // The bit's curve is stroked again in pale grey as the sharpened edge.
    QPainterPath edge;
    edge.moveTo(38, -13);
    edge.cubicTo(QPointF(43, -4), QPointF(43, 10), QPointF(37, 19));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(235, 240, 245), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(edge);
    // A dark oval where the handle passes through the head.
    fillPath(p, ellipsePath(QPointF(-2, 0), 3.5, 5), QColor(150, 110, 66));
    p.restore();
    for (const double x : {20.0, 44.0, 120.0, 200.0}) paintTuft(p, rng, QPointF(x, kH), 12, 6, kGrassDark);
}

void drawRo(QPainter& p) {
    SeededRandom rng(118);
    fillVertical(p, QRectF(0, 0, kW, kH), QColor(214, 200, 180), QColor(180, 164, 142));
    // A brick furnace with an arched mouth.
    const QRectF body(38, 16, 144, 94);
    // The furnace body, 144 × 94, filled before its brick joints.
    fillVertical(p, body, QColor(176, 84, 58), QColor(130, 56, 40));
    p.save();
    p.setClipRect(body);
    p.setPen(QPen(QColor(220, 196, 170, 200), 1.0));
    // Courses every 9 rows with head joints every 18, odd rows shifted by 9, all clipped to the
    // body.
    for (int row = 0; row * 9.0 < body.height(); ++row) {
        const double y = body.top() + row * 9.0;
        p.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
        for (double x = body.left() + (row % 2 ? 9 : 0); x < body.right(); x += 18)
            p.drawLine(QPointF(x, y), QPointF(x, y + 9));
    }
    p.restore();
    // A capping slab above the body and a plinth below it, each wider than the body.
    fillVertical(p, QRectF(30, 8, 160, 9), QColor(170, 166, 160), QColor(120, 116, 110));
    fillVertical(p, QRectF(28, 108, 164, 9), QColor(160, 156, 150), QColor(110, 106, 100));
    const QPointF archCentre(110, 64);
    const double radius = 34;
    QPainterPath mouth;
    // The mouth rises on straight jambs from 108 to the arch centre. arcTo then starts at 180° and
    // sweeps −180°, which in Qt's angle convention passes over the top to 0°, and the right jamb
    // comes back down.
    mouth.moveTo(archCentre.x() - radius, 108);
    mouth.lineTo(archCentre.x() - radius, archCentre.y());
    mouth.arcTo(QRectF(archCentre.x() - radius, archCentre.y() - radius, 2 * radius, 2 * radius), 180, -180);
    mouth.lineTo(archCentre.x() + radius, 108);
    mouth.closeSubpath();
    // Voussoirs round the arch.
    QPainterPath ring;
    // A disc 7 larger than the arch, cut to the part above its centre. The mouth filled later
    // covers its inside, leaving a 7-wide ring of voussoirs.
    ring.addEllipse(archCentre, radius + 7, radius + 7);
    fillPath(p, ring.intersected(rectPath(QRectF(0, 0, kW, archCentre.y()))), QColor(150, 66, 46));
    p.setPen(QPen(QColor(220, 196, 170, 200), 1.0));
    // Joints every 18° from 180° to 360°; with y pointing down, these angles lie on the upper
    // half.
    for (int k = 0; k <= 10; ++k) {
        const double a = (180 + k * 18) * kDegree;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(archCentre + d * radius, archCentre + d * (radius + 7));
    }
    // Inside the mouth, a red glow near the floor that fades to near black.
    QRadialGradient inside(QPointF(110, 100), 60);
    inside.setColorAt(0, QColor(160, 60, 20));
    inside.setColorAt(1, QColor(30, 12, 8));
    fillPath(p, mouth, inside);
    p.save();
    // Logs, flames and coals are clipped to the mouth so they stay inside the furnace.
    p.setClipPath(mouth);
    paintLog(p, QPointF(84, 104), QPointF(124, 98), 5, kBark.darker(140));
    paintLog(p, QPointF(140, 104), QPointF(100, 99), 5, kBark.darker(140));
    paintFlames(p, QPointF(110, 100), 48, 50, kFire);
    for (int i = 0; i < 10; ++i)
        fillPath(p, ellipsePath(QPointF(86 + 48 * rng.unit(), 104 + 3 * rng.unit()), 2.5, 1.5),
                 QColor(255, 140 + rng.below(80), 40));
    p.restore();
    // A warm glow over the hearth, outside the clip.
    paintGlow(p, QPointF(110, 114), 50, QColor(255, 150, 60, 90));
}

void drawSiba(QPainter& p) {
    SeededRandom rng(119);
    paintSky(p, 44, kClearSky);
    paintCloud(p, QPointF(150, 16), 54, QColor(255, 255, 255), QColor(224, 236, 246));
    // A clipped hedge at the far side.
    fillVertical(p, rollingRidge(rng, 36, 1.5, 8, 46), QColor(60, 120, 60), QColor(40, 92, 46));
    // Mowing stripes running towards the viewer.
    const QPointF vanish(110, -40);
    // Eighteen stripes, k from −9 to 8, wide enough to cover the lawn at the bottom edge.
    for (int i = -9; i < 9; ++i) {
        // at(k, y) gives the x on the line from the vanishing point (110, −40) that meets the
        // bottom at 110 + 26k. For k 1 that is 136 at y 127 and about 123.1 at y 44, where the
        // share (y + 40)/167 is about 0.503.
        const auto at = [&](double k, double y) {
            return QPointF(vanish.x() + k * 26 * (y - vanish.y()) / (kH - vanish.y()), y);
        };
        const QPainterPath stripe = polygonPath({at(i, 44), at(i + 1, 44), at(i + 1, kH), at(i, kH)});
        // For negative i, i % 2 is 0 or −1, and −1 counts as true, so the colours keep alternating
        // across zero.
        fillVertical(p, stripe, i % 2 ? QColor(120, 184, 76) : QColor(104, 166, 62),
                     i % 2 ? QColor(96, 168, 60) : QColor(72, 140, 48));
    }
    // 110 blades along the bottom edge, each taking four numbers.
    for (int i = 0; i < 110; ++i) {
        const double x = kW * rng.unit();
        paintBlade(p, QPointF(x, kH + 1), 6 + 8 * rng.unit(), 3 * rng.symmetric(), 1.6,
                   mix(QColor(80, 150, 50), QColor(140, 200, 90), rng.unit()));
    }
}

void drawTaiboku(QPainter& p) {
    SeededRandom rng(120);
    paintSky(p, kH, kClearSky);
    paintHills(p, rng, 98, 3, 40, kGrassLight, kGrassDark);
    paintShadow(p, QPointF(114, 110), 70, 7, 110);
    // Trunk with flared roots and limbs.
    QPainterPath trunk;
    // The trunk flares into roots at 84 and 140 along the ground, narrowing to 20 wide from y 84
    // up to 56.
    trunk.moveTo(84, 112);
    trunk.quadTo(QPointF(100, 106), QPointF(102, 84));
    trunk.lineTo(101, 56);
    trunk.lineTo(121, 56);
    trunk.lineTo(120, 84);
    trunk.quadTo(QPointF(122, 106), QPointF(140, 112));
    trunk.quadTo(QPointF(112, 108), QPointF(84, 112));
    fillRound(p, trunk, QColor(120, 84, 54));
    p.setBrush(Qt::NoBrush);
    // Three limbs, each a 6-wide curved stroke from the trunk top; the crown drawn next covers
    // their ends.
    for (const auto& limb : {std::array<QPointF, 3>{QPointF(106, 66), QPointF(92, 50), QPointF(64, 42)},
                             std::array<QPointF, 3>{QPointF(116, 64), QPointF(132, 48), QPointF(160, 40)},
                             std::array<QPointF, 3>{QPointF(110, 60), QPointF(108, 40), QPointF(114, 24)}}) {
        QPainterPath b;
        b.moveTo(limb[0]);
        b.quadTo(limb[1], limb[2]);
        p.setPen(QPen(QColor(104, 72, 46), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(b);
    }
    // A wide, flat crown of 34 clumps centred at y 38.
    paintCrown(p, rng, QPointF(110, 38), 88, 32, 34, QColor(62, 140, 56));
    p.setPen(QPen(QColor(80, 54, 34, 150), 1.0));
    // Bark lines are drawn after the crown so it does not hide them.
    p.drawLine(QPointF(108, 70), QPointF(107, 100));
    p.drawLine(QPointF(115, 76), QPointF(116, 104));
    for (const double x : {20.0, 44.0, 178.0, 204.0}) paintTuft(p, rng, QPointF(x, 116), 10, 7, kGrassDark);
}

void drawTaiyo(QPainter& p) {
    SeededRandom rng(121);
    paintSky(p, kH, {QColor(40, 110, 206), QColor(160, 208, 244)});
    const QPointF c(110, 54);
    paintGlow(p, c, 90, QColor(255, 246, 190, 150));
    // Sixteen rays every 22.5°, alternating 50 and 40 long. Each is a triangle starting at radius
    // 30, outside the disc of radius 26, with a base 12 wide; n is the unit normal that sets that
    // width.
    for (int k = 0; k < 16; ++k) {
        const double a = (k * 22.5) * kDegree;
        const double len = k % 2 == 0 ? 50 : 40;
        const QPointF d(std::cos(a), std::sin(a)), n(-std::sin(a), std::cos(a));
        fillPath(p, polygonPath({c + d * 30 + n * 6, c + d * len, c + d * 30 - n * 6}),
                 ramp(c + d * 30, c + d * len, {QColor(255, 214, 70), QColor(255, 180, 50, 120)}));
    }
    // The disc's gradient centre is moved up and left by 8 to light it from that side.
    QRadialGradient disc(c - QPointF(8, 8), 34);
    disc.setColorAt(0, QColor(255, 252, 210));
    disc.setColorAt(0.5, QColor(255, 214, 70));
    disc.setColorAt(1, QColor(250, 160, 40));
    fillPath(p, ellipsePath(c, 26, 26), disc);
    paintCloud(p, QPointF(30, 96), 44, QColor(255, 255, 255), QColor(220, 234, 246));
    paintCloud(p, QPointF(190, 30), 40, QColor(255, 255, 255), QColor(220, 234, 246));
    // The hills come last and cover the bottom of the lower cloud.
    paintHills(p, rng, 112, 4, 50, kGrassLight, kGrassDark);
}

void drawTakibi(QPainter& p) {
    SeededRandom rng(122);
    paintSky(p, 74, kDuskSky);
    // Twenty small stars in the top 40 rows.
    for (int i = 0; i < 20; ++i)
        fillPath(p, ellipsePath(QPointF(kW * rng.unit(), 40 * rng.unit()), 0.6, 0.6),
                 QColor(255, 255, 230, 180));
    // Dark conifer silhouettes along the horizon, each taking two numbers.
    for (double x = -6; x < kW + 10; x += 11 + 6 * rng.unit())
        paintConifer(p, QPointF(x, 76), 20 + 16 * rng.unit(), QColor(24, 30, 40));
    paintGround(p, 74, QColor(64, 46, 44), QColor(30, 22, 20));
    paintGlow(p, QPointF(110, 100), 90, QColor(255, 130, 40, 110));
    const QPointF c(110, 104);
    // Stone ring: back half, logs and flames, front half.
    const auto stones = [&](bool front) {
        // Draws six of the twelve stones on a 48 × 11 ellipse: front false keeps those with sin(a)
        // ≤ 0, the far upper half, and true keeps the near half. The angles 15°, 45°, … never make
        // sin(a) exactly 0.
        for (int k = 0; k < 12; ++k) {
            const double a = (k * 30 + 15) * kDegree;
            if ((std::sin(a) > 0) != front) continue;
            paintStone(p, c + QPointF(std::cos(a) * 48, std::sin(a) * 11), 8, 5.5, QColor(120, 110, 104));
        }
    };
    stones(false);
    // Three leaning sticks, stroked as thick lines, form the back of the fire.
    for (const auto& log :
         {std::pair{QPointF(78, 110), QPointF(104, 72)}, std::pair{QPointF(142, 110), QPointF(116, 72)},
          std::pair{QPointF(96, 114), QPointF(110, 70)}}) {
        p.setPen(QPen(QColor(70, 44, 30), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(log.first, log.second);
    }
    paintFlames(p, QPointF(110, 104), 64, 74, kFire);
    paintLog(p, QPointF(70, 108), QPointF(136, 112), 5.5, kBark);
    paintLog(p, QPointF(150, 106), QPointF(86, 114), 5.5, kBark.darker(115));
    stones(true);
    // Eighteen sparks above the fire, each a small glow round a bright dot.
    for (int i = 0; i < 18; ++i) {
        const QPointF s(80 + 60 * rng.unit(), 10 + 40 * rng.unit());
        paintGlow(p, s, 3, QColor(255, 170, 60, 160));
        fillPath(p, ellipsePath(s, 0.8, 0.8), QColor(255, 230, 150));
    }
}

void drawTanbo(QPainter& p) {
    SeededRandom rng(123);
    const double horizon = 40;
    paintSky(p, horizon, kClearSky);
    fillVertical(p, ridgePath({{-10, 32}, {40, 20}, {80, 30}, {130, 18}, {180, 28}, {230, 24}}, horizon + 1),
                 QColor(100, 140, 120), QColor(120, 160, 130));
    // Flooded fields reflect the sky; grassy ridges divide them.
    fillVertical(p, QRectF(0, horizon, kW, kH - horizon), QColor(170, 210, 232), QColor(110, 170, 210));
    paintShimmer(p, rng, QRectF(0, horizon, kW, kH - horizon), 24, QColor(255, 255, 255));
    const QPointF vanish(120, horizon - 6);
    // depthY squares t, so rows crowd towards the horizon: t 0.5 lands a quarter of the way down,
    // at 40 + 87·0.25 = 61.75.
    const auto depthY = [&](double t) { return horizon + (kH - horizon) * t * t; };
    const QColor ridge(112, 150, 70);
    // The cross ridges thicken with depth, from 1.5 plus 6·t².
    for (const double t : {0.22, 0.48, 0.78}) {
        const double y = depthY(t), thick = 1.5 + 6 * t * t;
        fillVertical(p, QRectF(0, y, kW, thick), ridge.lighter(115), ridge.darker(120));
    }
    // converging maps an x on the bottom edge to the same perspective line at height y, running to
    // a vanishing point 6 above the horizon.
    const auto converging = [&](double bottomX, double y) {
        return QPointF(vanish.x() + (bottomX - vanish.x()) * (y - vanish.y()) / (kH - vanish.y()), y);
    };
    // Three ridges running away from the viewer, 16 wide at the bottom edge.
    for (const double bx : {-80.0, 60.0, 250.0}) {
        QPainterPath aze = polygonPath({converging(bx - 8, horizon), converging(bx + 8, horizon),
                                        converging(bx + 8, kH), converging(bx - 8, kH)});
        fillVertical(p, aze, ridge.lighter(110), ridge.darker(115));
    }
    // Rows of young rice plants.
    for (int row = 1; row < 26; ++row) {
        const double t = row / 26.0;
        const double y = depthY(t);
        const double size = 1 + 9 * t;
        // Plant columns fall every 14 on the bottom edge, across a range wide enough to fill the
        // converging field. Columns off screen in this row, or within 12 of a ridge's line, are
        // skipped.
        for (double bx = -300; bx < 520; bx += 14) {
            const QPointF at = converging(bx, y);
            if (at.x() < -4 || at.x() > kW + 4) continue;
            bool onRidge = false;
            for (const double r : {-80.0, 60.0, 250.0})
                if (std::abs(bx - r) < 12) onRidge = true;
            if (onRidge) continue;
            // Three blades per plant: the middle one at full height, the side ones 0.75 as tall
            // and bent outward.
            for (int b = -1; b <= 1; ++b)
                paintBlade(p, at + QPointF(b * size * 0.1, 0), size * (b == 0 ? 1.0 : 0.75), b * size * 0.35,
                           0.4 + size * 0.08, QColor(90, 160, 60));
        }
    }
}

void drawTeibo(QPainter& p) {
    SeededRandom rng(124);
    // Seen from the side: the river on the left stands higher than the town it is kept from.
    const double waterLevel = 68, land = 98, bed = 112;
    // The section points. The bank climbs from the river toe (46, 112) to a flat crown between x
    // 88 and 128 at y 50, then falls to the land toe (170, 98).
    const QPointF riverToe(46, bed), riverShoulder(88, 50), landShoulder(128, 50), landToe(170, land);
    paintSky(p, land, kClearSky);
    paintCloud(p, QPointF(176, 18), 56, QColor(255, 255, 255), QColor(224, 236, 246));
    paintHills(p, rng, 84, 4, 36, QColor(140, 176, 170), QColor(150, 186, 170));
    // Earth in section under the river bed and the town.
    fillVertical(p, QRectF(0, land, kW, kH - land), kGrassLight, kGrassDark);
    // Earth in section: the lowest band from the river bed down, a layer under the town, and a
    // grass strip along the land surface.
    fillVertical(p, QRectF(0, bed, kW, kH - bed), QColor(150, 116, 78), QColor(110, 82, 52));
    fillVertical(p, QRectF(riverToe.x() + 10, land + 4, kW, bed - land - 4), QColor(150, 116, 78),
                 QColor(140, 106, 70));
    fillVertical(p, QRectF(landToe.x() - 40, land, kW, 4), kGrassLight, kGrassDark);
    // Houses and a tree behind the levee.
    for (const double x : {184.0, 208.0}) {
        fillVertical(p, QRectF(x - 10, land - 14, 20, 14), QColor(244, 236, 220), QColor(206, 196, 178));
        // The roof colour is chosen by the house's x: red for the first house, blue for the
        // second.
        fillPath(p, polygonPath({{x - 13, land - 13}, {x, land - 24}, {x + 13, land - 13}}),
                 x < 190 ? QColor(170, 80, 60) : QColor(80, 96, 130));
        p.fillRect(QRectF(x - 3, land - 9, 5, 6), QColor(120, 150, 180));
    }
    paintRoundTree(p, rng, QPointF(160, land + 1), 22, QColor(80, 150, 70));
    // The bank: an earth body under grass, a road along its crown.
    const QPainterPath bank = polygonPath(
        {riverToe, riverShoulder, landShoulder, landToe, {landToe.x(), bed}, {riverToe.x(), bed}});
    fillVertical(p, bank, QColor(128, 190, 80), QColor(84, 146, 58));
    fillVertical(p,
                 polygonPath({riverShoulder + QPointF(0, -3), landShoulder + QPointF(0, -3), landShoulder,
                              riverShoulder}),
                 QColor(150, 150, 150), QColor(110, 110, 112));
    p.setPen(QPen(QColor(250, 250, 246), 1.2));
    // A guard rail, with a top bar 10 above the crown and posts every 8.
    p.drawLine(riverShoulder + QPointF(2, -10), landShoulder + QPointF(-2, -10));
    for (double x = riverShoulder.x() + 3; x < landShoulder.x(); x += 8)
        p.drawLine(QPointF(x, riverShoulder.y() - 3), QPointF(x, riverShoulder.y() - 10));
    // Concrete blocks on the river-side slope.
    const QPointF along = riverShoulder - riverToe;
    // inward is the slope's direction turned a quarter turn and scaled to length 6. along (42,
    // −62) becomes (62, 42)/74.9·6 ≈ (4.97, 3.36), which points into the bank.
    const QPointF inward = QPointF(-along.y(), along.x()) / QLineF(riverToe, riverShoulder).length() * 6.0;
    const QPainterPath facing =
        polygonPath({riverToe, riverShoulder, riverShoulder + inward, riverToe + inward});
    fillPath(p, facing, ramp(riverToe, riverToe + inward, {QColor(214, 212, 204), QColor(164, 162, 154)}));
    p.setPen(QPen(QColor(120, 118, 112), 0.7));
    for (int k = 1; k < 8; ++k) {
        const QPointF at = riverToe + along * (k / 8.0);
        p.drawLine(at, at + inward);
    }
    // The river, brimming up the slope.
    const double t = (riverToe.y() - waterLevel) / (riverToe.y() - riverShoulder.y());
    // t is how far up the slope the water reaches, (112 − 68)/(112 − 50) = 44/62 ≈ 0.71. That puts
    // the waterline's edge at x ≈ 46 + 42·0.71 ≈ 75.8, y 68.
    const QPointF edge = riverToe + along * t;
    const QPainterPath river = polygonPath({{0, waterLevel}, edge, riverToe, {0, bed}});
    fillVertical(p, river, QColor(110, 172, 214), QColor(40, 100, 160));
    p.save();
    p.setClipPath(river);
    // Glints clipped to the river, from the waterline to the bed.
    paintShimmer(p, rng, QRectF(0, waterLevel + 1, edge.x(), bed - waterLevel), 14, QColor(255, 255, 255));
    p.restore();
    p.setPen(QPen(QColor(230, 244, 255), 1.2));
    p.drawLine(QPointF(0, waterLevel), edge);
    // The tufts sit on the land-side slope. Their y follows the line from the land shoulder (128,
    // 50) down to the land toe, a drop of 48 over 42 across, so x 150 gives about 75.1.
    for (const double x : {138.0, 150.0, 162.0})
        paintTuft(p, rng, QPointF(x, landShoulder.y() + (x - landShoulder.x()) * (land - 50) / 42), 6, 5,
                  kGrassDark);
}

void drawTetu(QPainter& p) {
    fillVertical(p, QRectF(0, 0, kW, 100), QColor(78, 84, 96), QColor(50, 54, 62));
    paintGround(p, 100, QColor(74, 66, 58), QColor(48, 42, 36));
    paintShadow(p, QPointF(118, 118), 60, 6, 140);
    // A wooden block under the anvil.
    fillRound(p, polygonPath({{86, 94}, {154, 94}, {156, 118}, {84, 118}}), QColor(120, 84, 54));
    // The anvil: horn to the left, flat face, narrow waist, broad feet.
    QPainterPath anvil;
    // The anvil outline starts at the horn's point at the left and runs along the flat face at y
    // 34, then round the heel, waist and feet, and back.
    anvil.moveTo(26, 40);
    anvil.quadTo(QPointF(52, 36), QPointF(70, 34));
    anvil.lineTo(180, 34);
    anvil.lineTo(180, 50);
    anvil.lineTo(160, 52);
    anvil.quadTo(QPointF(140, 56), QPointF(138, 72));
    anvil.quadTo(QPointF(142, 84), QPointF(160, 88));
    anvil.lineTo(160, 96);
    anvil.lineTo(80, 96);
    anvil.lineTo(80, 88);
    anvil.quadTo(QPointF(98, 84), QPointF(102, 72));
    anvil.quadTo(QPointF(100, 56), QPointF(78, 52));
    anvil.quadTo(QPointF(50, 50), QPointF(26, 40));
    anvil.closeSubpath();
    fillMetal(p, anvil, QPointF(0, 34), QPointF(0, 96), QColor(84, 90, 102));
    // A bright strip along the top of the face.
    fillPath(p, polygonPath({{70, 34}, {180, 34}, {180, 37}, {70, 37}}), QColor(190, 198, 210));
    // A dark oval in the face near its right end.
    fillPath(p, ellipsePath(QPointF(164, 35.5), 3, 1.2), QColor(40, 42, 48));
    // A hammer resting on the face.
    p.save();
    // The hammer lies in a frame at (132, 28) turned −12°: a handle along +x and a head across it
    // at the left.
    p.translate(132, 28);
    p.rotate(-12);
    fillRound(p, polygonPath({{-2, -3}, {44, -2}, {44, 2}, {-2, 3}}), QColor(176, 130, 80));
    fillMetal(p, polygonPath({{-10, -7}, {4, -7}, {4, 7}, {-10, 7}}), QPointF(0, -7), QPointF(0, 7),
              QColor(90, 96, 108));
    p.restore();
    // Iron bars on the floor.
    for (double i = 0; i < 3; ++i) {
        // Three bars, each 5 lower and 4 further right, drawn back to front.
        const double y = 108 + i * 5;
        fillMetal(
            p, polygonPath({{14 + i * 4, y}, {64 + i * 4, y - 3}, {66 + i * 4, y + 1}, {16 + i * 4, y + 4}}),
            QPointF(0, y - 3), QPointF(0, y + 4), QColor(96, 100, 110));
    }
    paintSparkle(p, QPointF(100, 35), 4, QColor(240, 245, 255));
}

// A curl of 30 segments making 1.75 turns (3.5π). Its radius shrinks to 0.2 of size as the curl
// rises by size, the offsets are scaled by 0.7, and clockwise sets the turning direction.
void paintTendril(QPainter& p, QPointF start, double size, bool clockwise) {
    QPainterPath spiral;
    spiral.moveTo(start);
    for (int i = 1; i <= 30; ++i) {
        const double t = i / 30.0;
        const double a = t * 3.5 * kPi * (clockwise ? 1 : -1);
        const double r = size * (1 - t * 0.8);
        spiral.lineTo(start + QPointF(std::sin(a) * r, -std::cos(a) * r + r) * 0.7 + QPointF(0, -size * t));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 170, 70), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(spiral);
}

void drawTurukusa(QPainter& p) {
    SeededRandom rng(126);
    paintSky(p, kH, {QColor(226, 214, 190), QColor(200, 186, 160)});
    // A wooden lattice for the vines to climb.
    p.setPen(QPen(QColor(170, 130, 90), 3.0));
    // Laths run both ways at 45°, since x grows by kH over kH rows. Starting x runs from −130 to
    // kW + 130, so the lattice reaches the corners.
    for (double x = -130; x < kW + 130; x += 26) {
        p.drawLine(QPointF(x, 0), QPointF(x + kH, kH));
        p.drawLine(QPointF(x, kH), QPointF(x + kH, 0));
    }
    // Three vines winding upwards.
    for (int v = 0; v < 3; ++v) {
        const double x0 = 30 + v * 72;
        QPainterPath stem;
        std::vector<QPointF> nodes;
        for (int i = 0; i <= 24; ++i) {
            const double t = i / 24.0;
            // Each vine wanders on a sine of 1.5 waves with phase v and drifts 24 right as it
            // climbs from 4 below the bottom to 4 above the top.
            const QPointF pt(x0 + 22 * std::sin(t * 3 * kPi + v) + 24 * t, kH + 4 - (kH + 8) * t);
            if (i == 0)
                stem.moveTo(pt);
            else
                stem.lineTo(pt);
            // Nodes at i = 1, 4, …, 22: eight per vine.
            if (i % 3 == 1) nodes.push_back(pt);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(80, 110, 50), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(stem);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Leaves alternate sides, offset by v from one vine to the next, with angles near 200°
            // (left) or −20° (right). Every other node adds a tendril placed 3 to the opposite
            // side from its leaf.
            const bool left = (i + static_cast<std::size_t>(v)) % 2 == 0;
            paintHeartLeaf(p, nodes[i], left ? 200 - 20 * rng.unit() : -20 + 20 * rng.unit(),
                           10 + 4 * rng.unit(), QColor(70, 150, 60));
            if (i % 2 == 1) paintTendril(p, nodes[i] + QPointF(left ? 3 : -3, -3), 5, left);
        }
    }
}

void drawYama(QPainter& p) {
    SeededRandom rng(127);
    paintSky(p, kH, kClearSky);
    paintCloud(p, QPointF(36, 22), 50, QColor(255, 255, 255), QColor(224, 236, 246));
    paintCloud(p, QPointF(186, 40), 44, QColor(255, 255, 255), QColor(224, 236, 246));
    // A distant range, filled down to the bottom edge before the main peak.
    fillVertical(p, ridgePath({{-10, 74}, {20, 58}, {50, 70}, {170, 60}, {200, 50}, {230, 66}}, kH + 1),
                 QColor(140, 166, 200), QColor(170, 190, 210));
    // The main peak, shaded on its right flank.
    const QPointF peak(110, 14);
    // The main peak, its two flanks meeting in a rounded summit near (110, 14).
    QPainterPath mountain;
    mountain.moveTo(-4, 112);
    mountain.quadTo(QPointF(60, 78), QPointF(96, 24));
    mountain.quadTo(peak, QPointF(124, 24));
    mountain.quadTo(QPointF(160, 78), QPointF(224, 112));
    mountain.closeSubpath();
    fillVertical(p, mountain, QColor(120, 126, 150), QColor(92, 110, 120));
    p.save();
    // The shading polygon and the snow are clipped to the mountain, so they may extend past its
    // outline.
    p.setClipPath(mountain);
    fillPath(p, polygonPath({peak, {140, 40}, {150, 80}, {240, 120}, {118, 120}, {122, 60}}),
             QColor(30, 40, 60, 70));
    // Snow cap with a ragged lower edge.
    const QPainterPath snow = polygonPath({{80, 40},
                                           {90, 46},
                                           {96, 42},
                                           {102, 50},
                                           {110, 44},
                                           {117, 52},
                                           {124, 44},
                                           {132, 48},
                                           {142, 40},
                                           {130, 0},
                                           {90, 0}});
    // The snow's gradient runs from the upper left to the lower right, white towards its lit side.
    fillPath(p, snow,
             ramp(QPointF(90, 20), QPointF(140, 30), {QColor(255, 255, 255), QColor(214, 226, 240)}));
    p.restore();
    // The hills cover the foot of the mountain, and conifers stand in front of them.
    paintHills(p, rng, 100, 4, 40, kGrassLight, kGrassDark);
    // Each conifer takes three numbers: one for its gap to the next, one for its foot and one for
    // its height.
    for (double x = 4; x < kW; x += 12 + 8 * rng.unit())
        paintConifer(p, QPointF(x, 112 + 6 * rng.unit()), 16 + 10 * rng.unit(), QColor(40, 100, 60));
}

void drawZassou(QPainter& p) {
    SeededRandom rng(128);
    paintSky(p, 40, kSoftSky);
    // A block wall with weeds growing at its foot.
    fillVertical(p, QRectF(0, 30, kW, 52), QColor(190, 186, 178), QColor(158, 154, 146));
    // The block joints are drawn with this pen.
    p.setPen(QPen(QColor(130, 126, 120), 0.8));
    // Courses 13 high, joints every 40, odd rows shifted by 20.
    for (int row = 0; row < 4; ++row) {
        const double y = 30 + row * 13;
        p.drawLine(QPointF(0, y), QPointF(kW, y));
        for (double x = row % 2 ? 20 : 0; x < kW; x += 40) p.drawLine(QPointF(x, y), QPointF(x, y + 13));
    }
    paintGround(p, 82, QColor(140, 116, 86), QColor(108, 86, 62));
    // Untidy clumps of grass of every height.
    for (int i = 0; i < 22; ++i) {
        // Twenty-two tufts along the foot of the wall. Each base is jittered, each height is 14
        // plus up to 42, and each colour is mixed between two greens.
        const QPointF base(4 + 10 * i + 6 * rng.symmetric(), 84 + 40 * rng.unit());
        paintTuft(p, rng, base, 14 + 42 * rng.unit(), 10,
                  mix(QColor(80, 140, 46), QColor(150, 176, 64), rng.unit()));
    }
    // Broad-leaved rosettes.
    for (const QPointF c : {QPointF(22, 122), QPointF(112, 114), QPointF(204, 124)})
        for (int k = 0; k < 6; ++k) paintLeaf(p, c, -160 + k * 28, 18, 9, QColor(70, 120, 50));
    // Foxtails nodding on thin stalks.
    for (const QPointF base : {QPointF(40, 100), QPointF(96, 92), QPointF(150, 110), QPointF(196, 96)}) {
        // The stalk curves up to a head about 50 above its base and 10 to the right.
        const QPointF head = base + QPointF(10, -58 + 10 * rng.unit());
        QPainterPath stalk;
        stalk.moveTo(base);
        stalk.quadTo(base + QPointF(-2, -40), head);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(110, 150, 60), 1.0));
        p.drawPath(stalk);
        p.save();
        p.translate(head);
        // Each seed head is an ellipse hanging 6 below the stalk's end, turned 30°, so it nods.
        p.rotate(30);
        fillPath(p, ellipsePath(QPointF(0, 6), 3, 8), QColor(190, 200, 120));
        p.restore();
    }
    // Dandelions: toothed leaves, flowers and a seed clock.
    for (const QPointF c : {QPointF(70, 116), QPointF(176, 118)}) {
        // Five leaves, 40° apart, from −170°, round each dandelion's foot.
        for (int k = 0; k < 5; ++k) paintLeaf(p, c, -170 + k * 40, 18, 6, QColor(60, 130, 50));
        p.setPen(QPen(QColor(90, 140, 60), 1.2));
        p.drawLine(c, c + QPointF(2, -16));
        // The flower head has 14 narrow petals on its stalk.
        paintBlossom(p, c + QPointF(2, -18), 9, 14, QColor(250, 210, 30), QColor(240, 180, 20));
    }
    p.setPen(QPen(QColor(120, 150, 90), 1.0));
    p.drawLine(QPointF(124, 120), QPointF(126, 66));
    // The seed clock sits on its own stalk: 24 seeds every 15°, each a line from the centre to a
    // dot 9 out.
    const QPointF clock(126, 62);
    fillPath(p, ellipsePath(clock, 9, 9), QColor(255, 255, 255, 120));
    p.setPen(QPen(QColor(255, 255, 255, 220), 0.6));
    for (int k = 0; k < 24; ++k) {
        const double a = k * 15 * kDegree;
        const QPointF tip = clock + QPointF(std::cos(a), std::sin(a)) * 9;
        p.drawLine(clock, tip);
        fillPath(p, ellipsePath(tip, 1, 1), QColor(255, 255, 255));
    }
    fillPath(p, ellipsePath(clock, 2, 2), QColor(200, 190, 150));
}

// ---------------------------------------------------------------- registry

struct Picture {
    // The file name stem and the function that paints it.
    std::string_view name;
    void (*draw)(QPainter&);
};

// Each entry pairs a name with its draw function, in the same order as pictureNames;
// registryMatchesNames checks this when compiling.
constexpr std::array<Picture, 32> kPictures = {{{"ame", drawAme},           {"doro", drawDoro},
                                                {"dorokawa", drawDorokawa}, {"garasu", drawGarasu},
                                                {"gasuhi", drawGasuhi},     {"hana", drawHana},
                                                {"hasami", drawHasami},     {"hi", drawHi},
                                                {"houseki", drawHouseki},   {"huboku", drawHuboku},
                                                {"iwa", drawIwa},           {"kabin", drawKabin},
                                                {"kawa", drawKawa},         {"kin", drawKin},
                                                {"konbo", drawKonbo},       {"kusabana", drawKusabana},
                                                {"maki", drawMaki},         {"mizuumi", drawMizuumi},
                                                {"mori", drawMori},         {"ono", drawOno},
                                                {"ooame", drawOoame},       {"ro", drawRo},
                                                {"siba", drawSiba},         {"taiboku", drawTaiboku},
                                                {"taiyo", drawTaiyo},       {"takibi", drawTakibi},
                                                {"tanbo", drawTanbo},       {"teibo", drawTeibo},
                                                {"tetu", drawTetu},         {"turukusa", drawTurukusa},
                                                {"yama", drawYama},         {"zassou", drawZassou}}};

// Compares position by position during compilation, so a renamed or misplaced entry stops the
// build.
constexpr bool registryMatchesNames() {
    for (std::size_t i = 0; i < kPictures.size(); ++i)
        if (kPictures[i].name != pictureNames[i]) return false;
    return true;
}
static_assert(registryMatchesNames(), "every picture name needs its drawing, in the same order");

// Bold IPAGothic at a pixel size, for the compass labels.
QFont gothic(int px) {
    QFont f = ipaFont(QStringLiteral("IPAGothic"), px);
    f.setBold(true);
    return f;
}

// saveImage throws std::runtime_error if the BMP cannot be written.
void save(const QImage& img, const QString& path) {
    saveImage(img.convertToFormat(QImage::Format_RGB888), path, "BMP"); // 24 bits per pixel
}

} // namespace

// Linear search by name; an unknown name throws std::invalid_argument before any painting.
QImage paintStemPicture(std::string_view name) {
    const auto it = std::find_if(kPictures.begin(), kPictures.end(),
                                 [&](const Picture& pic) { return pic.name == name; });
    if (it == kPictures.end()) throw std::invalid_argument("no stem picture named " + std::string(name));
    // A new Format_RGB32 image is not cleared, so the white fill gives a defined background
    // beneath everything drawn.
    QImage img(kStemPictureSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    it->draw(p);
    // Ending the painter before returning leaves all drawing finished in the image.
    p.end();
    return img;
}

QImage paintCompass() {
    // No fill is needed here because the paper gradient below covers the whole image.
    QImage img(kCompassSize, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF c(kCompassSize.width() / 2.0, kCompassSize.height() / 2.0);
    // Paper gradient from cream at the centre to tan at radius 92.
    QRadialGradient paper(c, 92);
    paper.setColorAt(0, QColor(250, 244, 228));
    paper.setColorAt(1, QColor(222, 208, 178));
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(kCompassSize)), paper);

    const QColor navy(36, 48, 86), gold(214, 170, 80);
    // The ring runs between radius 47 and 63, a navy band round a cream face.
    const double outer = 63, inner = 47;
    fillPath(p, ellipsePath(c, outer, outer),
             ramp(c - QPointF(0, outer), c + QPointF(0, outer), {navy.lighter(130), navy, navy.darker(130)}));
    fillPath(p, ellipsePath(c, inner, inner), QColor(252, 248, 236));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 1.4));
    p.drawEllipse(c, outer - 1.5, outer - 1.5);
    p.drawEllipse(c, inner, inner);
    p.setPen(QPen(faded(navy, 90), 0.7));
    // A faint inner circle at radius 33.
    p.drawEllipse(c, inner - 14, inner - 14);
    // 32 ticks every 11.25° at the face's edge; every fourth one, the eight main directions, is 5
    // long and thicker, and the rest are 3.
    for (int k = 0; k < 32; ++k) {
        const double a = k * 11.25 * kDegree;
        const QPointF d(std::cos(a), std::sin(a));
        p.setPen(QPen(faded(navy, 150), k % 4 == 0 ? 1.2 : 0.6));
        p.drawLine(c + d * (inner - (k % 4 == 0 ? 5 : 3)), c + d * inner);
    }

    // Eight points, clockwise from south at the top; each half lit, half shaded.
    const auto point = [&](double degrees, double length, double width, const QColor& light,
                           const QColor& dark) {
        // Subtracting 90° makes degree 0 point up on screen. d is the point's direction and n its
        // normal, so the two triangles on either side of d form the lit and shaded halves.
        const double a = (degrees - 90) * kDegree;
        const QPointF d(std::cos(a), std::sin(a)), n(-std::sin(a), std::cos(a));
        fillPath(p, polygonPath({c, c + d * length, c + n * width}), light);
        fillPath(p, polygonPath({c, c + d * length, c - n * width}), dark);
    };
    // The four diagonal points, shorter at 30, go first so the four longer main points cover their
    // bases.
    for (int k = 1; k < 8; k += 2) point(k * 45.0, 30, 7, gold.lighter(120), gold.darker(130));
    for (int k = 0; k < 8; k += 2) {
        // k 0 is the top point and is painted red; the other three main points are blue-grey and
        // navy.
        const bool south = k == 0;
        point(k * 45.0, 44, 8.5, south ? QColor(224, 80, 64) : QColor(90, 104, 150),
              south ? QColor(160, 40, 34) : navy);
    }
    // A gold hub over the centre, where all the points meet.
    fillPath(p, ellipsePath(c, 4.5, 4.5),
             ramp(c - QPointF(4, 4), c + QPointF(4, 4), {gold.lighter(140), gold.darker(140)}));

    // Labels in the ring: south at the top, east on the left.
    p.setFont(gothic(13));
    // Labels sit midway across the navy ring, at radius 55, in 20-square boxes centred there.
    const double mid = (outer + inner) / 2;
    const std::array<std::pair<const char*, QPointF>, 4> labels = {
        {{"南", QPointF(0, -1)}, {"北", QPointF(0, 1)}, {"東", QPointF(-1, 0)}, {"西", QPointF(1, 0)}}};
    for (const auto& [text, dir] : labels) {
        const QPointF at = c + dir * mid;
        // The top label is pink, the others cream.
        p.setPen(dir.y() < 0 ? QColor(255, 150, 130) : QColor(250, 240, 214));
        p.drawText(QRectF(at.x() - 10, at.y() - 10, 20, 20), Qt::AlignCenter, QString::fromUtf8(text));
    }
    p.end();
    return img;
}

// Creates the folder first. makeFolder and each save throw std::runtime_error on failure, which
// stops the remaining writes.
void writeStemPictures(const QString& dir) {
    makeFolder(dir);
    const QDir out(dir);
    // name is a string_view, so its data and size are passed explicitly rather than relying on a
    // terminating zero.
    for (const std::string_view name : pictureNames)
        save(paintStemPicture(name),
             out.filePath(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) + ".bmp"));
    // The compass is written last, under its own fixed file name.
    save(paintCompass(), out.filePath(QStringLiteral("compass.bmp")));
}

} // namespace hoshi::assets
