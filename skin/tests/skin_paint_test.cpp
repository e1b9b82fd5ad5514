// How the form skin is drawn: the caption shortened to its room, and the
// pixels that place its parts.

#include <QtTest>

#include "form_skin_host.h"
#include "guarded_test.h"

using skin::CaptionKind;
using skin::FormSkin;
using namespace skin::test;

class SkinPaintTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void captionIsShortenedAtItsEnd_data();
    void captionIsShortenedAtItsEnd();
    void pixelsPlaceTheParts();
};

void SkinPaintTest::captionIsShortenedAtItsEnd_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<bool>("whole");  // the whole title is shown
    const QString longTitle = QStringLiteral("Calcium-phosphorus product and corrected calcium ");
    QTest::newRow("short title") << QStringLiteral("Calcium") << 497 << true;
    QTest::newRow("trailing blanks fit")
        << QStringLiteral("Calcium") + QString(17, QLatin1Char(' ')) << 497 << true;
    QTest::newRow("long title") << longTitle.repeated(4) << 497 << false;
    QTest::newRow("narrow window") << QStringLiteral("Calcium phosphate") << 160 << false;
    QTest::newRow("wide characters")
        << QString::fromUtf8(kStayOnTopText).repeated(40) << 497 << false;
}

void SkinPaintTest::captionIsShortenedAtItsEnd() {
    QFETCH(QString, title);
    QFETCH(int, windowWidth);
    QFETCH(bool, whole);
    Host host = MakeHost();
    host.window->resize(windowWidth, 298);
    host.window->setWindowTitle(title);
    QVERIFY(Show(host));
    QTRY_COMPARE(host.skin->width(), windowWidth);

    QFont bold = host.window->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int space = host.skin->captionRect().width();
    const QString shown = host.skin->shownCaption();
    if (whole) {
        QCOMPARE(shown, title);
        return;
    }
    const QString dots = QString::fromUtf8(kEllipsis);
    QVERIFY2(shown.endsWith(dots), qPrintable(shown));
    const QString head = shown.chopped(dots.size());
    QVERIFY(title.startsWith(head));
    QVERIFY(metrics.horizontalAdvance(shown) <= space);
    // It is the longest head that fits.
    QVERIFY(metrics.horizontalAdvance(title.left(head.size() + 1) + dots) > space);
}

void SkinPaintTest::pixelsPlaceTheParts() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    const int h = host.skin->titleBarHeight();
    const int w = host.skin->width();
    const QColor body = host.skin->palette().color(QPalette::Button);
    const QColor inner = Halved(FormSkin::kDark);
    const QImage image = host.skin->grab().toImage();

    // The bar: light at its top row, dark from row 8 down to its last row.
    QCOMPARE(image.pixelColor(300, 0), FormSkin::kLight);
    QCOMPARE(image.pixelColor(300, 10), FormSkin::kDark);
    QCOMPARE(image.pixelColor(300, h - 1), FormSkin::kDark);
    // The icon at x 9, its top 2 pixels below the bar's middle.
    const int iconTop = (h - 16) / 2 + 2;
    QCOMPARE(image.pixelColor(9, iconTop), kIconColour);
    QCOMPARE(image.pixelColor(24, iconTop + 15), kIconColour);
    QCOMPARE(image.pixelColor(8, iconTop + 8), FormSkin::kDark);
    // The glyphs: the cross and the minimise bar in the light colour.
    const QRect close = host.skin->buttonRect(CaptionKind::Close);
    QCOMPARE(image.pixelColor(close.topLeft() + QPoint(5, 5)), FormSkin::kLight);
    QCOMPARE(image.pixelColor(close.topLeft() + QPoint(9, 9)), FormSkin::kLight);
    const QRect minimise = host.skin->buttonRect(CaptionKind::Minimise);
    QCOMPARE(image.pixelColor(minimise.topLeft() + QPoint(8, 12)), FormSkin::kLight);
    QCOMPARE(image.pixelColor(minimise.topLeft() + QPoint(8, 8)), FormSkin::kDark);

    // The outlines at the left edge, the body beside them.
    const struct {
        int x;
        QColor colour;
    } left[] = {{0, FormSkin::kDark}, {1, FormSkin::kDark}, {2, inner}, {3, body}};
    for (const auto& [x, colour] : left) QCOMPARE(image.pixelColor(x, 250), colour);
    QCOMPARE(image.pixelColor(w - 1, 250), FormSkin::kDark);
    QCOMPARE(image.pixelColor(w - 3, 250), inner);
    QCOMPARE(image.pixelColor(250, host.skin->height() - 3), inner);
    // The shadow under the bar.
    QCOMPARE(image.pixelColor(300, h), Halved(body));
    QCOMPARE(image.pixelColor(300, h + 8), body);

    // After a first movement the strips lie over the inner outline.
    QTest::mouseMove(host.skin, QPoint(200, 260));
    QTest::mouseMove(host.skin, QPoint(210, 250));
    const QImage strips = host.skin->grab().toImage();
    QCOMPARE(strips.pixelColor(w - 3, 250), FormSkin::kDark);
    QCOMPARE(strips.pixelColor(w - 4, 250), FormSkin::kDark);
    QCOMPARE(strips.pixelColor(w - 5, 250), body);
    QCOMPARE(strips.pixelColor(250, host.skin->height() - 3), FormSkin::kDark);
    QCOMPARE(strips.pixelColor(w - 3, h + 8), inner);
}

QTEST_MAIN(SkinPaintTest)
#include "skin_paint_test.moc"
