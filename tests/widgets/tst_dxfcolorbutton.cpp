/*
 * Tests TdxfColorButton's defaults, keyboard focus and activation, elliptical mask, the colours of
 * its rendered released and pressed faces, clicks that fire only on release inside the ellipse,
 * and the behaviour of button groups. Each test makes its buttons as children of a fresh, shown
 * parent widget built in init and destroyed in cleanup, so no group state carries from one test to
 * the next. towardWhite builds the expected face colour and distance measures how far a rendered
 * pixel is from it, which is compared with each data row's tolerance.
 */
#include "dxfcolorbutton.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using hoshi::TdxfColorButton;

namespace {

// A colour moved the fraction f toward white, per channel.
QColor towardWhite(const QColor& c, double f) {
    // Each channel moves the fraction f of its gap to 255 and is rounded, e.g. navy blue 128 at f
    // = 0.4 gives 128 + 127 * 0.4 = 178.8, so 179, and its red 0 gives 102.
    auto ch = [f](int v) { return int(std::lround(v + (255 - v) * f)); };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()));
}

// Largest single-channel difference, so the tolerance bounds every channel at once.
int distance(const QColor& a, const QColor& b) {
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

} // namespace

class TestDxfColorButton : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> parent;

    // Group 0, the default, is the ungrouped case that groupWithoutGroupIndexNeverStaysDown checks
    // never stays down.
    TdxfColorButton* makeButton(int group = 0) {
        auto* b = new TdxfColorButton(parent.get());
        b->setGroupIndex(group);
        b->show();
        return b;
    }
    // Clicks at the centre, which is inside the elliptical mask.
    static void click(TdxfColorButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

private slots:
    void init() {
        parent = std::make_unique<QWidget>();
        parent->resize(400, 300);
        parent->show();
        // Mouse, key and grab checks below need the parent shown and exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    }
    void cleanup() { parent.reset(); }

    void defaults() {
        // Built without a parent, so only its own defaults are checked.
        TdxfColorButton b;
        QCOMPARE(b.size(), QSize(100, 40));
        QCOMPARE(b.color(), QColor(Qt::white));
        QCOMPARE(b.buttonLayout(), TdxfColorButton::dxfGlyphLeft);
        QCOMPARE(b.groupIndex(), 0);
        QVERIFY(!b.isDown());
        QVERIFY(!b.allowAllUp());
        QVERIFY(b.caption().isEmpty());
    }

    // By keyboard: Tab reaches each button in turn, the focused one shows
    // it, and Space, Enter and Return press it as a click does.
    void keyboardReachesAndPressesButtons() {
        TdxfColorButton* first = makeButton();
        TdxfColorButton* second = makeButton();
        second->move(0, 50);
        first->setCaption({QStringLiteral("一")});
        second->setCaption({QStringLiteral("二")});
        parent->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(parent.get()));
        first->setFocus();
        // Grabbed before the Tab so the focused rendering can be compared with it.
        const QImage unfocused = second->grab().toImage();
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        QVERIFY(second->grab().toImage() != unfocused); // the focus ring shows
        QSignalSpy clicks(second, &TdxfColorButton::clicked);
        // One click per key, so three keys must give exactly three clicked signals.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(second, key);
        QCOMPARE(clicks.count(), 3);
        // In group 1, Space must leave the button down, as a grouped click does.
        TdxfColorButton* grouped = makeButton(1);
        grouped->setFocus();
        QTest::keyClick(grouped, Qt::Key_Space);
        QVERIFY(grouped->isDown());
    }

    // At 360x54 the ellipse is centred at (180, 27) with semi-axes 180 and 27; (20, 5) gives
    // (160/180)^2 + (22/27)^2 ≈ 0.79 + 0.66 > 1, so it lies outside along with the corners, while
    // the listed inside points sit a pixel or two within each axis end.
    void maskIsTheInscribedEllipse() {
        TdxfColorButton* b = makeButton();
        b->resize(360, 54);
        const QRegion mask = b->mask();
        for (QPoint corner : {QPoint(0, 0), QPoint(359, 0), QPoint(0, 53), QPoint(359, 53), QPoint(20, 5)})
            QVERIFY2(!mask.contains(corner),
                     qPrintable(QStringLiteral("(%1, %2) inside").arg(corner.x()).arg(corner.y())));
        for (QPoint in : {QPoint(180, 27), QPoint(180, 1), QPoint(2, 27), QPoint(357, 27), QPoint(180, 52)})
            QVERIFY2(mask.contains(in),
                     qPrintable(QStringLiteral("(%1, %2) outside").arg(in.x()).arg(in.y())));
    }

    // Fractions toward white: the background two fifths; the highlight point
    // is under the last ellipses, k / (1.2 r) -> 5/6; the centre is last
    // covered at t = 1 / (1 + 0.6 sqrt 2) of the way, giving t / 1.2.
    void faceBlend_data() {
        // Each row is a face colour, a released or pressed face, a pixel position, the expected
        // fraction toward white there, and the largest per-channel difference allowed.
        QTest::addColumn<QColor>("face");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("tolerance");
        // 1 / (1 + 0.6 * 1.414) ≈ 0.541, divided by 1.2 gives ≈ 0.451; for navy that expects blue
        // 128 + 127 * 0.451 ≈ 185 and red and green ≈ 115.
        const double centre = 1 / (1 + 0.6 * std::sqrt(2.0)) / 1.2;
        for (QColor face : {QColor(Qt::magenta), QColor(0, 0, 128)}) {
            const QString name = face.name();
            // The corner is outside the ellipse, so only the flat background shows there and no
            // difference is allowed.
            QTest::addRow("%s corner", qPrintable(name)) << face << false << QPoint(0, 0) << 0.4 << 0;
            QTest::addRow("%s highlight", qPrintable(name))
                << face << false << QPoint(72, 10) << 5.0 / 6 << 6;
            QTest::addRow("%s centre", qPrintable(name)) << face << false << QPoint(180, 27) << centre << 3;
            QTest::addRow("%s pressed corner", qPrintable(name)) << face << true << QPoint(0, 0) << 0.4 << 0;
            QTest::addRow("%s pressed lowlight", qPrintable(name))
                << face << true << QPoint(266, 39) << 5.0 / 6 << 4;
            // Inside the groove's first ellipse, far from its highlight: near the face colour.
            QTest::addRow("%s pressed groove", qPrintable(name))
                << face << true << QPoint(60, 16) << 0.0 << 8;
        }
    }
    void faceBlend() {
        QFETCH(QColor, face);
        QFETCH(bool, pressed);
        QFETCH(QPoint, at);
        QFETCH(double, fraction);
        QFETCH(int, tolerance);
        TdxfColorButton* b = makeButton();
        b->resize(360, 54);
        b->setColor(face);
        // The face images are rendered at the button's current size, which the row checks against
        // 360x54.
        const QImage image = pressed ? b->pressedFace() : b->releasedFace();
        QCOMPARE(image.size(), QSize(360, 54));
        const QColor actual = image.pixelColor(at);
        const QColor expected = towardWhite(face, fraction);
        QVERIFY2(distance(actual, expected) <= tolerance,
                 qPrintable(QStringLiteral("%1 at (%2, %3), expected %4")
                                .arg(actual.name())
                                .arg(at.x())
                                .arg(at.y())
                                .arg(expected.name())));
    }

    void facesFollowTheSize() {
        TdxfColorButton* b = makeButton();
        b->resize(200, 60);
        QCOMPARE(b->releasedFace().size(), QSize(200, 60));
        QCOMPARE(b->pressedFace().size(), QSize(200, 60));
        QVERIFY(b->mask().contains(QPoint(100, 30)));
        QVERIFY(!b->mask().contains(QPoint(1, 1)));
    }

    // A press alone must not emit clicked; only the release inside the ellipse does.
    void clickOnReleaseOnly() {
        TdxfColorButton* b = makeButton();
        QSignalSpy clicked(b, &TdxfColorButton::clicked);
        const QPoint centre = b->rect().center();

        QTest::mousePress(b, Qt::LeftButton, {}, centre);
        QVERIFY(b->isPressed());
        QCOMPARE(clicked.count(), 0);
        QTest::mouseRelease(b, Qt::LeftButton, {}, centre);
        QVERIFY(!b->isPressed());
        QCOMPARE(clicked.count(), 1);

        // Released outside the ellipse: no click. ((0, 0) would mean the
        // centre to QTest.)
        QTest::mousePress(b, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(!b->isPressed());
        QCOMPARE(clicked.count(), 1);

        // A disabled button ignores the whole click and does not go down.
        b->setEnabled(false);
        QTest::mouseClick(b, Qt::LeftButton, {}, centre);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!b->isDown());
    }

    void groupWithoutGroupIndexNeverStaysDown() {
        // Neither a click nor setDown(true) keeps an ungrouped button down.
        TdxfColorButton* b = makeButton(0);
        click(b);
        QVERIFY(!b->isDown());
        b->setDown(true);
        QVERIFY(!b->isDown());
    }

    void groupReleasesTheOthers() {
        TdxfColorButton* a = makeButton(1);
        TdxfColorButton* b = makeButton(1);
        TdxfColorButton* other = makeButton(2);
        // The button in group 2 is pressed first so the later checks show that clicks in group 1
        // leave it alone.
        other->setDown(true);
        QSignalSpy bClicked(b, &TdxfColorButton::clicked);

        click(a);
        QVERIFY(a->isDown());
        QVERIFY(a->isPressed());
        click(b);
        QVERIFY(b->isDown());
        QVERIFY(!a->isDown());
        QVERIFY(other->isDown());

        // Without allowAllUp a second click leaves it down (and still clicks).
        click(b);
        QVERIFY(b->isDown());
        QCOMPARE(bClicked.count(), 2);
        // Without allowAllUp, setDown(false) is ignored too, so the group keeps its down button.
        b->setDown(false);
        QVERIFY(b->isDown());
    }

    void allowAllUpLetsTheSecondClickRelease() {
        TdxfColorButton* a = makeButton(3);
        TdxfColorButton* b = makeButton(3);
        // Set on a only; the assertion on b shows the flag is held per group.
        a->setAllowAllUp(true);
        QVERIFY(b->allowAllUp()); // shared by the group
        click(b);
        QVERIFY(b->isDown());
        click(b);
        QVERIFY(!b->isDown());
        QVERIFY(!a->isDown());
        // With allowAllUp, setDown(false) really releases the button.
        b->setDown(true);
        b->setDown(false);
        QVERIFY(!b->isDown());
    }

    void groupsAreKeptPerParent() {
        // Same group index under two different parents: both may be down at once, so groups are
        // kept per parent.
        TdxfColorButton* a = makeButton(1);
        QWidget elsewhere;
        auto* b = new TdxfColorButton(&elsewhere);
        b->setGroupIndex(1);
        a->setDown(true);
        b->setDown(true);
        QVERIFY(a->isDown());
        QVERIFY(b->isDown());
    }
};

QTEST_MAIN(TestDxfColorButton)
#include "tst_dxfcolorbutton.moc"
