// Where the form skin's parts lie and how its strips size the window, as
// plain arithmetic: the tables give the design's pixel rules at their edges.
#include "skin_geometry.h"

#include <QtTest>

using skin::CaptionKind;
using skin::SkinPart;

Q_DECLARE_METATYPE(SkinPart)

class SkinGeometryTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void barHeight_data() {
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<int>("bar");
        QTest::newRow("the usual 9-point font") << 15 << 31;
        QTest::newRow("just below the least") << 20 << 31;
        QTest::newRow("at the least") << 21 << 31;
        QTest::newRow("above the least") << 22 << 32;
    }
    void barHeight() {
        QFETCH(int, fontHeight);
        QFETCH(int, bar);
        QCOMPARE(skin::BarHeightFor(fontHeight), bar);
    }

    void buttonsFromTheRight_data() {
        QTest::addColumn<bool>("maximise");
        QTest::addColumn<int>("barHeight");
        QTest::addColumn<int>("closeLeft");
        QTest::addColumn<int>("maximiseLeft");  // -1: off
        QTest::addColumn<int>("minimiseLeft");
        QTest::addColumn<int>("top");
        QTest::newRow("close and minimise") << false << 31 << 473 << -1 << 452 << 8;
        QTest::newRow("all three") << true << 31 << 473 << 452 << 431 << 8;
        // (32 - 18) / 2 = 7; (33 - 18) / 2 = 7.5 goes to the even 8.
        QTest::newRow("bar 32") << false << 32 << 473 << -1 << 452 << 9;
        QTest::newRow("bar 33, a half to even") << false << 33 << 473 << -1 << 452 << 10;
        QTest::newRow("bar 35, a half to even") << false << 35 << 473 << -1 << 452 << 10;
    }
    void buttonsFromTheRight() {
        QFETCH(bool, maximise);
        QFETCH(int, barHeight);
        QFETCH(int, closeLeft);
        QFETCH(int, maximiseLeft);
        QFETCH(int, minimiseLeft);
        QFETCH(int, top);
        const skin::ShownButtons shown{true, maximise, true};
        const auto at = [&](int left) { return left < 0 ? QRect() : QRect(left, top, 18, 18); };
        QCOMPARE(skin::CaptionButtonRect(CaptionKind::Close, 497, barHeight, shown), at(closeLeft));
        QCOMPARE(skin::CaptionButtonRect(CaptionKind::Maximise, 497, barHeight, shown),
                 at(maximiseLeft));
        QCOMPARE(skin::CaptionButtonRect(CaptionKind::Minimise, 497, barHeight, shown),
                 at(minimiseLeft));
        const int leftmost = maximise ? maximiseLeft - 21 : minimiseLeft;
        QCOMPARE(skin::CaptionRect(497, barHeight, shown),
                 QRect(31, 0, leftmost - 6 - 31, barHeight));
    }

    void withoutButtonsTheCaptionRunsToTheEdge() {
        const skin::ShownButtons none{false, false, false};
        QCOMPARE(skin::CaptionRect(497, 31, none), QRect(31, 0, 497 - 6 - 31, 31));
        QCOMPARE(skin::CaptionRect(20, 31, none).width(), 0);  // never negative
    }

    void theIconZone_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("onIcon");
        QTest::newRow("2 from the left") << QPoint(2, 15) << false;
        QTest::newRow("3 from the left") << QPoint(3, 15) << true;
        QTest::newRow("23 from the left") << QPoint(23, 15) << true;
        QTest::newRow("24 from the left") << QPoint(24, 15) << false;
        QTest::newRow("the bar's last row") << QPoint(12, 30) << true;
        QTest::newRow("below the bar") << QPoint(12, 31) << false;
    }
    void theIconZone() {
        QFETCH(QPoint, at);
        QFETCH(bool, onIcon);
        QCOMPARE(skin::OnIcon(at, 31), onIcon);
    }

    // A skin of 497 x 298 with a 31-pixel bar.
    void partsUnderThePointer_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("stripsShown");
        QTest::addColumn<SkinPart>("part");
        QTest::newRow("bar") << QPoint(300, 0) << true << SkinPart::Bar;
        QTest::newRow("bar's last row") << QPoint(300, 30) << true << SkinPart::Bar;
        QTest::newRow("body") << QPoint(300, 31) << true << SkinPart::Body;
        QTest::newRow("right strip, top row") << QPoint(494, 40) << true << SkinPart::RightStrip;
        QTest::newRow("above the right strip") << QPoint(494, 39) << true << SkinPart::Body;
        QTest::newRow("right strip's inner column")
            << QPoint(493, 150) << true << SkinPart::RightStrip;
        QTest::newRow("inside the right strip") << QPoint(492, 150) << true << SkinPart::Body;
        QTest::newRow("outermost column") << QPoint(496, 150) << true << SkinPart::Body;
        QTest::newRow("bottom strip, left end") << QPoint(4, 295) << true << SkinPart::BottomStrip;
        QTest::newRow("left of the bottom strip") << QPoint(3, 295) << true << SkinPart::Body;
        QTest::newRow("above the bottom strip") << QPoint(200, 293) << true << SkinPart::Body;
        QTest::newRow("outermost row") << QPoint(200, 297) << true << SkinPart::Body;
        QTest::newRow("corner on the right strip") << QPoint(494, 287) << true << SkinPart::Corner;
        QTest::newRow("above the corner") << QPoint(494, 286) << true << SkinPart::RightStrip;
        QTest::newRow("corner on the bottom strip") << QPoint(486, 295) << true << SkinPart::Corner;
        QTest::newRow("left of the corner") << QPoint(485, 295) << true << SkinPart::BottomStrip;
        QTest::newRow("strips not yet shown") << QPoint(494, 150) << false << SkinPart::Body;
        QTest::newRow("corner not yet shown") << QPoint(494, 294) << false << SkinPart::Body;
    }
    void partsUnderThePointer() {
        QFETCH(QPoint, at);
        QFETCH(bool, stripsShown);
        QFETCH(SkinPart, part);
        QCOMPARE(skin::PartAt(at, QSize(497, 298), 31, stripsShown), part);
    }

    // The window is 497 x 298; the pointer is given in the window.
    void resizeRule_data() {
        QTest::addColumn<SkinPart>("grabbed");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QSize>("size");
        QTest::newRow("corner, larger") << SkinPart::Corner << QPoint(600, 400) << QSize(605, 405);
        QTest::newRow("corner, at the least")
            << SkinPart::Corner << QPoint(130, 46) << QSize(135, 51);
        QTest::newRow("corner, held at the least")
            << SkinPart::Corner << QPoint(-50, -50) << QSize(135, 51);
        QTest::newRow("corner, just above the least")
            << SkinPart::Corner << QPoint(131, 47) << QSize(136, 52);
        QTest::newRow("right strip: only the width")
            << SkinPart::RightStrip << QPoint(10, 900) << QSize(135, 298);
        QTest::newRow("bottom strip: only the height")
            << SkinPart::BottomStrip << QPoint(900, 100) << QSize(497, 105);
        QTest::newRow("bottom strip, held at the least")
            << SkinPart::BottomStrip << QPoint(900, 45) << QSize(497, 51);
        QTest::newRow("the body sizes nothing")
            << SkinPart::Body << QPoint(600, 400) << QSize(497, 298);
    }
    void resizeRule() {
        QFETCH(SkinPart, grabbed);
        QFETCH(QPoint, pointer);
        QFETCH(QSize, size);
        QCOMPARE(skin::ResizedSize(QSize(497, 298), pointer, 31, grabbed), size);
    }
};

QTEST_MAIN(SkinGeometryTest)
#include "skin_geometry_test.moc"
