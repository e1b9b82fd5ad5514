// The one colour mixer: the ends, halfway levels rounded either way, and
// fractions outside 0..1.
#include "blend.h"

#include <QtTest>

#include "guarded_test.h"

using skin::Blend;
using skin::Halves;

class BlendTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void mixes_data() {
        QTest::addColumn<QColor>("from");
        QTest::addColumn<QColor>("to");
        QTest::addColumn<double>("towardsTo");
        QTest::addColumn<int>("halves");
        QTest::addColumn<QColor>("mixed");
        const QColor black(0, 0, 0), white(255, 255, 255), blueGrey(200, 100, 255);
        const int up = int(Halves::Up), even = int(Halves::ToEven);
        QTest::newRow("start") << black << white << 0.0 << up << black;
        QTest::newRow("end") << black << white << 1.0 << up << white;
        QTest::newRow("127.5 up") << black << white << 0.5 << up << QColor(128, 128, 128);
        QTest::newRow("127.5 to even") << black << blueGrey << 0.5 << even << QColor(100, 50, 128);
        QTest::newRow("202.5 to even") << QColor(0xC0, 0xFF, 0xC0) << QColor(0xFF, 0xFF, 0x00)
                                       << 1 / 6.0 << even << QColor(202, 255, 160);
        QTest::newRow("202.5 up") << QColor(0xC0, 0xFF, 0xC0) << QColor(0xFF, 0xFF, 0x00) << 1 / 6.0
                                  << up << QColor(203, 255, 160);
        QTest::newRow("downwards") << white << black << 0.25 << up << QColor(191, 191, 191);
        // The button face towards white, as the bevel draws it.
        QTest::newRow("0.8 of the way")
            << QColor(0xEC, 0xE9, 0xD8) << white << 0.8 << up << QColor(251, 251, 247);
        QTest::newRow("below 0 is the start") << black << white << -0.5 << up << black;
        QTest::newRow("above 1 is the end") << black << white << 1.5 << even << white;
    }
    void mixes() {
        QFETCH(QColor, from);
        QFETCH(QColor, to);
        QFETCH(double, towardsTo);
        QFETCH(int, halves);
        QTEST(Blend(from, to, towardsTo, Halves(halves)), "mixed");
    }

    // What the mixer returns is opaque, whatever the alpha of its ends.
    void theMixIsOpaque() {
        QCOMPARE(Blend(QColor(0, 0, 0, 0), QColor(255, 255, 255, 0), 0.5).alpha(), 255);
    }
};

QTEST_MAIN(BlendTest)
#include "blend_test.moc"
