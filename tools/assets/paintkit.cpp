/*
 * Small drawing helpers, each setting the painter's pen and brush itself before drawing one thing.
 * They cover colour alpha changes, evenly spaced gradients, unoutlined fills, a radial glow, an
 * eight-pointed star path and pixel-sized fonts. Folder creation and image saving report failure
 * as std::runtime_error.
 */
#include "paintkit.h"

#include <QDir>
#include <QRadialGradient>

#include <cmath>
#include <stdexcept>

namespace hoshi::assets {

QColor faded(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

QLinearGradient ramp(QPointF from, QPointF to, std::initializer_list<QColor> colours) {
    QLinearGradient g(from, to);
    // With three colours, last is 2 and the stops fall at 0, 0.5 and 1.
    const double last = static_cast<double>(colours.size() - 1);
    double i = 0;
    for (const QColor& c : colours) g.setColorAt(i++ / last, c);
    return g;
}

// Leaves the pen at NoPen and this brush on the painter, so any outline drawn afterwards must set
// its own pen.
void fillPath(QPainter& p, const QPainterPath& path, const QBrush& brush) {
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

void paintGlow(QPainter& p, QPointF c, double radius, const QColor& colour) {
    QRadialGradient g(c, radius);
    g.setColorAt(0, colour);
    g.setColorAt(1, faded(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
}

QPainterPath starPath(QPointF c, double outer, double inner, double firstDegrees) {
    QPainterPath star;
    for (int k = 0; k < 8; ++k) {
        const double a = (k * 45.0 + firstDegrees) * kDegree;
        // Even k give outer points and odd k inner ones; with Qt's y axis pointing down, growing
        // angles turn clockwise on screen.
        const double r = k % 2 == 0 ? outer : inner;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
        if (k == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    return star;
}

QFont ipaFont(const QString& family, int px) {
    QFont f(family);
    f.setPixelSize(px);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void makeFolder(const QString& dir) {
    if (!QDir().mkpath(dir)) throw std::runtime_error("cannot create " + dir.toStdString());
}

void saveImage(const QImage& img, const QString& path, const char* format) {
    if (!img.save(path, format)) throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace hoshi::assets
