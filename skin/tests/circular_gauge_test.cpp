#include "circular_gauge.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QtTest>

using skin::CircularGauge;

namespace {

const QColor kCircle(Qt::white);
const QColor kBorder(0x40, 0x40, 0x40);
const QColor kBack(0x00, 0x40, 0x00);
const QColor kNeedle(Qt::black);

// Mirobel's product gauge: 1455 x 1335 twips, border 2 pixels wide.
struct ProductGauge {
    CircularGauge gauge;

    ProductGauge() {
        gauge.setBorderWidth(2);
        gauge.setBackColor(kBack);
        gauge.setNeedleColor(kNeedle);
        gauge.resize(1455 / 15, 1335 / 15);
    }

    QImage ShownAt(int value) {
        gauge.setValue(value);
        return gauge.grab().toImage();
    }
};

// Counts the paints a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

class CircularGaugeTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    // 97 x 89 pixels: centre (48, 44), R = 43, r = 42, lines 2 pixels wide.
    void automaticSizingFollowsTheControlsSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("border");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("sectorRadius");
        QTest::addColumn<int>("stroke");
        QTest::newRow("product gauge") << QSize(97, 89) << 2 << QPoint(48, 44) << 43 << 42 << 2;
        QTest::newRow("higher than wide") << QSize(89, 97) << 2 << QPoint(44, 48) << 43 << 42 << 2;
        QTest::newRow("large, thin border")
            << QSize(201, 201) << 1 << QPoint(100, 100) << 99 << 98 << 4;
        QTest::newRow("thick border") << QSize(120, 100) << 3 << QPoint(60, 50) << 48 << 46 << 3;
        QTest::newRow("R of 17") << QSize(36, 36) << 2 << QPoint(18, 18) << 17 << 16 << 2;
        QTest::newRow("R of 16: thin lines")
            << QSize(34, 34) << 2 << QPoint(17, 17) << 16 << 15 << 1;
    }

    void automaticSizingFollowsTheControlsSize() {
        QFETCH(QSize, size);
        QFETCH(int, border);
        CircularGauge gauge;
        gauge.setBorderWidth(border);
        gauge.resize(size);
        QTEST(gauge.center(), "centre");
        QTEST(gauge.radius(), "radius");
        QTEST(gauge.sectorRadius(), "sectorRadius");
        QTEST(gauge.strokeWidth(), "stroke");
    }

    // Degrees become radians with 3.14159 / 180 and the fractions are cut
    // off, so 3, 6 and 12 o'clock lie a pixel off the straight ones.
    void pointsLandOnTruncatedPixels_data() {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("12 o'clock") << 0 << QPoint(48, 2);
        QTest::newRow("45") << 45 << QPoint(77, 14);
        QTest::newRow("3 o'clock") << 90 << QPoint(89, 43);
        QTest::newRow("6 o'clock") << 180 << QPoint(48, 85);
        QTest::newRow("9 o'clock") << 270 << QPoint(6, 44);
        QTest::newRow("full circle") << 360 << QPoint(47, 2);
    }

    void pointsLandOnTruncatedPixels() {
        QFETCH(int, degrees);
        ProductGauge g;
        QTEST(g.gauge.pointAt(g.gauge.sectorRadius(), degrees), "point");
    }

    // Light green through yellow to red, each channel rounded halves to even.
    void theSectorIsGradedInThreeColours_data() {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("start") << 0 << QColor(0xC0, 0xFF, 0xC0);
        QTest::newRow("30: red 202.5") << 30 << QColor(202, 255, 160);
        QTest::newRow("70: red 216.5") << 70 << QColor(216, 255, 117);
        QTest::newRow("3 o'clock") << 90 << QColor(224, 255, 96);
        QTest::newRow("6 o'clock: middle") << 180 << QColor(0xFF, 0xFF, 0x00);
        QTest::newRow("234: green 178.5") << 234 << QColor(255, 178, 0);
        QTest::newRow("9 o'clock") << 270 << QColor(255, 128, 0);
        QTest::newRow("full circle: end") << 360 << QColor(0xFF, 0x00, 0x00);
    }

    void theSectorIsGradedInThreeColours() {
        QFETCH(int, degrees);
        CircularGauge gauge;
        QTEST(gauge.sectorColour(degrees / 360.0), "colour");
    }

    void twoColourModeBlendsStartToEnd() {
        CircularGauge gauge;
        gauge.setThreeColor(false);
        gauge.setStartColor(QColor(0, 0, 0));
        gauge.setEndColor(QColor(200, 100, 255));
        QCOMPARE(gauge.sectorColour(0.5), QColor(100, 50, 128));  // 127.5 to the even 128
        QCOMPARE(gauge.sectorColour(1), QColor(200, 100, 255));
    }

    // The pixels of the disc, its border and the background, the same at any value.
    void theDiscIs2RPlus1PixelsAcrossInsideItsBorder_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("left of the border") << QPoint(3, 44) << kBack;
        QTest::newRow("left border, outer") << QPoint(4, 44) << kBorder;
        QTest::newRow("left border, inner") << QPoint(5, 44) << kBorder;
        QTest::newRow("right border, inner") << QPoint(91, 44) << kBorder;
        QTest::newRow("right border, outer") << QPoint(92, 44) << kBorder;
        QTest::newRow("right of the border") << QPoint(93, 44) << kBack;
        QTest::newRow("top border") << QPoint(48, 0) << kBorder;
        QTest::newRow("bottom border, inner") << QPoint(48, 87) << kBorder;
        QTest::newRow("bottom border, outer") << QPoint(48, 88) << kBorder;
        QTest::newRow("corner of the control") << QPoint(2, 2) << kBack;
    }

    void theDiscIs2RPlus1PixelsAcrossInsideItsBorder() {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        ProductGauge g;
        for (int value : {0, 50, 100}) QCOMPARE(g.ShownAt(value).pixelColor(pixel), colour);
    }

    // At the minimum: the white disc, no sector, the needle up to 12 o'clock.
    void atZeroOnlyTheNeedleShows() {
        ProductGauge g;
        const QImage image = g.ShownAt(0);
        for (int degrees : {30, 90, 135, 180, 225, 270, 330}) {
            QCOMPARE(image.pixelColor(g.gauge.pointAt(30, degrees)), kCircle);
        }
        QCOMPARE(image.pixelColor(48, 2), kNeedle);  // the needle's end, at r
        QCOMPARE(image.pixelColor(48, 20), kNeedle);
        QCOMPARE(image.pixelColor(50, 20), kCircle);  // two pixels wide: 47 and 48
        QCOMPARE(image.pixelColor(45, 20), kCircle);
        QCOMPARE(image.pixelColor(47, 0), kBorder);  // the border lies over nothing else
    }

    // The sector runs clockwise from 12 o'clock to the value's angle, each
    // pixel in the colour of a line through it; the needle lies on the last.
    void theSectorReachesTheValuesAngle_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("inside");
        QTest::addColumn<QList<int>>("outside");
        QTest::addColumn<int>("needle");
        QTest::newRow("50: to 6 o'clock")
            << 50 << QList<int>{20, 45, 90, 135, 170} << QList<int>{190, 225, 270, 315, 345} << 180;
        QTest::newRow("100: the full circle")
            << 100 << QList<int>{20, 90, 180, 225, 270, 315, 350} << QList<int>{} << 360;
        QTest::newRow("1: 4 degrees") << 1 << QList<int>{} << QList<int>{20, 90, 180, 270} << 4;
    }

    void theSectorReachesTheValuesAngle() {
        QFETCH(int, value);
        QFETCH(QList<int>, inside);
        QFETCH(QList<int>, outside);
        QFETCH(int, needle);
        ProductGauge g;
        const QImage image = g.ShownAt(value);
        for (int degrees : inside) {
            const QColor shown = image.pixelColor(g.gauge.pointAt(30, degrees));
            // Neighbouring lines overlap: the last one drawn through a pixel shows.
            bool near = false;
            for (int k = degrees - 4; k <= degrees + 4; ++k) {
                near = near || shown == g.gauge.sectorColour(k / 360.0);
            }
            QVERIFY2(near, qPrintable(QString("%1 degrees: %2").arg(degrees).arg(shown.name())));
        }
        for (int degrees : outside) {
            QCOMPARE(image.pixelColor(g.gauge.pointAt(30, degrees)), kCircle);
        }
        QCOMPARE(g.gauge.valueDegrees(), needle);
        QCOMPARE(image.pixelColor(g.gauge.pointAt(35, needle)), kNeedle);
    }

    // A value out of date: the sector and the needle in grey, the disc and
    // the value's place as before; back in colour once it is current again.
    void anOutOfDateValueIsGreyed() {
        ProductGauge g;
        g.gauge.setOutOfDate(true);
        const QImage greyed = g.ShownAt(50);
        const QColor sector = greyed.pixelColor(g.gauge.pointAt(30, 90));
        QCOMPARE(sector.red(), sector.green());
        QCOMPARE(sector.green(), sector.blue());
        QCOMPARE(sector.red(), qGray(g.gauge.sectorColour(0.25).rgb()));
        QCOMPARE(greyed.pixelColor(g.gauge.pointAt(30, 270)), kCircle);
        const QColor needle = greyed.pixelColor(g.gauge.pointAt(35, 180));
        QCOMPARE(needle, QColor(qGray(kNeedle.rgb()), qGray(kNeedle.rgb()), qGray(kNeedle.rgb())));
        g.gauge.setOutOfDate(false);
        const QImage current = g.ShownAt(50);
        QCOMPARE(current.pixelColor(g.gauge.pointAt(35, 180)), kNeedle);
        QVERIFY(current.pixelColor(g.gauge.pointAt(30, 90)) != sector);
    }

    // The value is kept within the range; the gauge then looks as at the limit.
    void valuesOutsideTheRangeAreClamped_data() {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("stored");
        QTest::newRow("below") << -25 << 0;
        QTest::newRow("far below") << std::numeric_limits<int>::min() << 0;
        QTest::newRow("above") << 149 << 100;
        QTest::newRow("far above") << std::numeric_limits<int>::max() << 100;
    }

    void valuesOutsideTheRangeAreClamped() {
        QFETCH(int, set);
        QFETCH(int, stored);
        ProductGauge g;
        const QImage atLimit = g.ShownAt(stored);
        g.gauge.setValue(37);
        QVERIFY(g.gauge.setProperty("Value", set));
        QCOMPARE(g.gauge.value(), stored);
        QCOMPARE(g.gauge.property("Value").toInt(), stored);
        QCOMPARE(g.gauge.grab().toImage(), atLimit);
    }

    // The value text's shadow lies one pixel right and one down of the text.
    void theValueHasAShadowOneRightAndOneDown() {
        ProductGauge g;
        const QColor text(Qt::white);
        const QColor shadow(0x80, 0x80, 0x80);
        g.gauge.setCircleColor(Qt::blue);  // the text is white, as the disc is by default
        const QImage image = g.ShownAt(0);
        int texts = 0;
        int shadows = 0;
        QRect ink;
        for (int y = 1; y + 1 < image.height(); ++y) {
            for (int x = 1; x + 1 < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c == text) {
                    ++texts;
                    ink |= QRect(x, y, 1, 1);
                    const QColor after = image.pixelColor(x + 1, y + 1);
                    QVERIFY2(after == text || after == shadow,
                             qPrintable(QString("%1,%2").arg(x).arg(y)));
                } else if (c == shadow) {
                    ++shadows;
                    QCOMPARE(image.pixelColor(x - 1, y - 1), text);
                }
            }
        }
        QVERIFY(texts > 0);
        QVERIFY(shadows > 0);
        // "0" stands in the middle of the disc.
        QVERIFY2(
            qAbs(ink.center().x() - 48) <= 2 && qAbs(ink.center().y() - 44) <= 3,
            qPrintable(QString("ink centre %1,%2").arg(ink.center().x()).arg(ink.center().y())));
    }

    // Every setting paints the gauge before it returns, also an unchanged value.
    // Every setting is painted on the next pass of the event loop, also one
    // that stores the value it had.
    void everySettingRepaints() {
        ProductGauge g;
        g.gauge.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g.gauge));
        PaintCounter counter;
        g.gauge.installEventFilter(&counter);
        g.gauge.setValue(46);
        QTRY_COMPARE(counter.paints, 1);
        g.gauge.setValue(46);
        QTRY_COMPARE(counter.paints, 2);
        g.gauge.setValue(500);
        QTRY_COMPARE(counter.paints, 3);
        QCOMPARE(g.gauge.value(), 100);
    }

    void screenReadersReadTheValue() {
        ProductGauge g;
        g.gauge.setValue(46);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&g.gauge);
        QVERIFY(accessible);
        QVERIFY(accessible->valueInterface());
        QCOMPARE(accessible->valueInterface()->currentValue().toInt(), 46);
        QCOMPARE(accessible->valueInterface()->maximumValue().toInt(), 100);
        QCOMPARE(accessible->text(QAccessible::Value), QString("46"));
        g.gauge.setValue(-3);
        QCOMPARE(accessible->text(QAccessible::Value), QString("0"));
    }
};

QTEST_MAIN(CircularGaugeTest)
#include "circular_gauge_test.moc"
