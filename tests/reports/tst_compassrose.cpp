// The compass rose stays inside the box it is given, whatever its sectors,
// declination and texts, and colours the sector of the searched direction.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "compassrose.h"
#include "uifont.h"

using namespace hoshi;

class CompassRosePainting : public QObject {
    Q_OBJECT

private slots:
    void staysInsideItsBox() {
        installFontSubstitutes();
        struct Case {
            Coordinates from, to;
            DirectionRule rule;
            QRect box;
        };
        // The cases vary the direction rule and the box. The last box is nearly as wide as the
        // image and only 120 dots tall.
        const Case cases[] = {
            {{35.6812, 139.7671}, {40.7128, -74.0060}, {}, {100, 50, 500, 300}},
            {{35.6812, 139.7671}, {43.0687, 141.3508}, {Sectors::cardinal30, -7.5, 4}, {20, 20, 300, 400}},
            {{0, 0}, {0, 180}, {Sectors::even45, 12, 0}, {10, 10, 760, 120}},
        };
        for (const Case& c : cases) {
            TravelPlan plan;
            plan.way = wayBetween(c.from, c.to, c.rule);
            const CompassRose rose = compassRoseOf(plan);
            // The image is larger than every box, so any painting outside the box lands on pixels
            // that are counted.
            QImage image(800, 500, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            {
                QPainter p(&image);
                p.setFont(uiFont(10));
                paintCompassRose(p, QRectF(c.box), rose);
            }
            int inside = 0, outside = 0, searched = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    // Fully transparent pixels are skipped. Every other pixel counts as inside or
                    // outside the box, and one exactly (255,236,170) counts as the searched
                    // sector's fill.
                    if (qAlpha(image.pixel(x, y)) == 0) continue;
                    (c.box.contains(x, y) ? inside : outside)++;
                    searched += image.pixelColor(x, y) == QColor(255, 236, 170);
                }
            QCOMPARE(outside, 0);
            // At least a tenth of the box must be painted; for a 500×300 box that is more than
            // 15000 pixels.
            QVERIFY(inside > c.box.width() * c.box.height() / 10);
            QVERIFY(searched > 100);
        }
    }
};

QTEST_MAIN(CompassRosePainting)
#include "tst_compassrose.moc"
