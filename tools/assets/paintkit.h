#pragma once
// The painting kit the asset pictures share: colour helpers, gradient
// fills, a soft glow, the eight-pointed star, the IPA fonts and writing a
// picture to a file. Deterministic, like everything the asset tools draw.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <initializer_list>
#include <numbers>

namespace hoshi::assets {

inline constexpr double kDegree = std::numbers::pi / 180.0;

// The colour with another alpha.
QColor faded(QColor c, int alpha);

// Evenly spaced colour stops from `from` to `to`.
QLinearGradient ramp(QPointF from, QPointF to, std::initializer_list<QColor> colours);

// Fills a path with no outline.
void fillPath(QPainter& p, const QPainterPath& path, const QBrush& brush);

// A round glow of `colour` at c fading to nothing at `radius`.
void paintGlow(QPainter& p, QPointF c, double radius, const QColor& colour);

// An eight-pointed star at c: points alternately `outer` and `inner` from
// the centre, the first at `firstDegrees` (0 = to the right, clockwise).
QPainterPath starPath(QPointF c, double outer, double inner, double firstDegrees);

// An IPA font ("IPAMincho", "IPAGothic") at a pixel size, antialiased.
QFont ipaFont(const QString& family, int px);

// Creates `dir` when missing; std::runtime_error when it cannot.
void makeFolder(const QString& dir);
// Writes the image; std::runtime_error when the file cannot be written.
void saveImage(const QImage& img, const QString& path, const char* format);

} // namespace hoshi::assets
