// The form skin on a borderless window that it covers: its bar and caption
// following the window, the click it raises, the drag of its bar, the resize
// strips and the presses it passes on to its parts.
#include <QSignalSpy>
#include <QtTest>

#include "form_skin_host.h"
#include "guarded_test.h"

using skin::CaptionKind;
using skin::FormSkin;
using namespace skin::test;

class FormSkinTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void barHeightFollowsTheBoldWindowFont_data();
    void barHeightFollowsTheBoldWindowFont();
    void coversItsWindowAndFollowsItsSize();
    void captionFollowsTheWindowTitle();
    void clickComesFromTheSkinsOwnSurface_data();
    void clickComesFromTheSkinsOwnSurface();
    void draggingTheBarMovesTheWindowWithoutClick();
    void doubleClickOnBarMaximisesOnlyWithMaxButton_data();
    void doubleClickOnBarMaximisesOnlyWithMaxButton();
    void pointerShapes_data();
    void pointerShapes();
    void resizeByStrips_data();
    void resizeByStrips();
    void pressesThroughTheWindowReachTheParts();
    void stripsLieAboveHeldControls_data();
    void stripsLieAboveHeldControls();
};

void FormSkinTest::barHeightFollowsTheBoldWindowFont_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("atLeast");  // the bar is at its least height, 31
    QTest::newRow("usual small font") << 12 << true;
    QTest::newRow("large font") << 40 << false;
}

void FormSkinTest::barHeightFollowsTheBoldWindowFont() {
    QFETCH(int, pixelSize);
    QFETCH(bool, atLeast);
    Host host = MakeHost();
    QFont font = host.window->font();
    font.setPixelSize(pixelSize);
    host.window->setFont(font);
    font.setBold(true);
    const int text = QFontMetrics(font).height();
    if (atLeast) {
        QVERIFY(text + 10 <= 31);
        QCOMPARE(host.skin->titleBarHeight(), 31);
    } else {
        QVERIFY(text + 10 > 31);
        QCOMPARE(host.skin->titleBarHeight(), text + 10);
    }
}

void FormSkinTest::coversItsWindowAndFollowsItsSize() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    QCOMPARE(host.skin->geometry(), QRect(0, 0, 497, 298));
    host.window->resize(600, 420);
    QTRY_COMPARE(host.skin->geometry(), QRect(0, 0, 600, 420));
    // The held controls keep their places.
    QCOMPARE(host.frame->geometry(), QRect(16, 48, 461, 117));
}

void FormSkinTest::captionFollowsTheWindowTitle() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    QCOMPARE(host.skin->shownCaption(), QStringLiteral("Calcium"));
    host.window->setWindowTitle(QStringLiteral("Phosphate"));
    QTRY_COMPARE(host.skin->shownCaption(), QStringLiteral("Phosphate"));
    // Too narrow for even the dots: nothing is drawn.
    host.window->resize(90, 298);
    QTRY_COMPARE(host.skin->shownCaption(), QString());
}

void FormSkinTest::clickComesFromTheSkinsOwnSurface_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("clicks");
    QTest::newRow("body") << QStringLiteral("body") << 1;
    QTest::newRow("bar") << QStringLiteral("bar") << 1;
    QTest::newRow("bar between the buttons") << QStringLiteral("gap") << 1;
    QTest::newRow("minimise button") << QStringLiteral("minimise") << 0;
    QTest::newRow("icon") << QStringLiteral("icon") << 0;
    QTest::newRow("held push button") << QStringLiteral("held") << 0;
    QTest::newRow("held label") << QStringLiteral("label") << 0;
    QTest::newRow("held frame") << QStringLiteral("frame") << 0;
}

void FormSkinTest::clickComesFromTheSkinsOwnSurface() {
    QFETCH(QString, where);
    QFETCH(int, clicks);
    Host host = MakeHost();
    QVERIFY(Show(host));
    QSignalSpy spy(host.skin, &FormSkin::clicked);
    const QRect minimise = host.skin->buttonRect(CaptionKind::Minimise);
    const QRect close = host.skin->buttonRect(CaptionKind::Close);
    QWidget* target = host.skin;
    QPoint at;
    if (where == QLatin1String("body")) at = QPoint(300, 250);
    if (where == QLatin1String("bar")) at = QPoint(300, 15);
    if (where == QLatin1String("gap")) at = QPoint(minimise.right() + 2, 15);
    if (where == QLatin1String("minimise")) at = Centre(minimise);
    if (where == QLatin1String("icon")) at = QPoint(12, 15);
    if (where == QLatin1String("held")) target = host.held;
    if (where == QLatin1String("label")) target = host.label;
    if (where == QLatin1String("frame")) {
        target = host.frame;
        at = QPoint(300, 80);
    }
    QVERIFY(at.isNull() || !close.contains(at));
    if (where == QLatin1String("icon")) ExpectPopupNotes(true);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), clicks);
    if (where == QLatin1String("minimise")) QTRY_VERIFY(host.window->isMinimized());
}

void FormSkinTest::draggingTheBarMovesTheWindowWithoutClick() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    QSignalSpy spy(host.skin, &FormSkin::clicked);
    const QPoint start = host.window->pos();
    QTest::mousePress(host.skin, Qt::LeftButton, {}, QPoint(200, 15));
    QTest::mouseMove(host.skin, QPoint(260, 60));
    QTRY_COMPARE(host.window->pos(), start + QPoint(60, 45));
    QTest::mouseRelease(host.skin, Qt::LeftButton, {},
                        host.skin->mapFromGlobal(host.window->mapToGlobal(QPoint(200, 15))));
    QCOMPARE(spy.count(), 0);
    QVERIFY(host.window->isVisible());
}

void FormSkinTest::doubleClickOnBarMaximisesOnlyWithMaxButton_data() {
    QTest::addColumn<bool>("maxbutton");
    QTest::newRow("no maximise button") << false;
    QTest::newRow("maximise button") << true;
}

void FormSkinTest::doubleClickOnBarMaximisesOnlyWithMaxButton() {
    QFETCH(bool, maxbutton);
    Host host = MakeHost(maxbutton);
    QVERIFY(Show(host));
    const QRect normal = host.window->geometry();
    const QPoint at(300, 15);
    // The events a double-click brings: press, release, press, double-click, release.
    QTest::mousePress(host.skin, Qt::LeftButton, {}, at);
    QTest::mouseRelease(host.skin, Qt::LeftButton, {}, at);
    QTest::mousePress(host.skin, Qt::LeftButton, {}, at);
    QTest::mouseDClick(host.skin, Qt::LeftButton, {}, at);
    QTest::mouseRelease(host.skin, Qt::LeftButton, {}, at);
    if (maxbutton) {
        QTRY_VERIFY(host.window->isMaximized());
    } else {
        QCoreApplication::processEvents();
        QVERIFY(!host.window->isMaximized());
        QCOMPARE(host.window->geometry(), normal);
    }
}

void FormSkinTest::pointerShapes_data() {
    QTest::addColumn<QPoint>("at");  // negative: counted from the right or bottom edge
    QTest::addColumn<int>("shape");
    const int h = 31;
    QTest::newRow("right strip") << QPoint(-3, 150) << int(Qt::SizeHorCursor);
    QTest::newRow("right strip, top row") << QPoint(-3, h + 9) << int(Qt::SizeHorCursor);
    QTest::newRow("above the right strip") << QPoint(-3, h + 8) << int(Qt::ArrowCursor);
    QTest::newRow("outermost column") << QPoint(-1, 150) << int(Qt::ArrowCursor);
    QTest::newRow("bottom strip") << QPoint(200, -3) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom strip, left end") << QPoint(4, -3) << int(Qt::SizeVerCursor);
    QTest::newRow("left of the bottom strip") << QPoint(3, -3) << int(Qt::ArrowCursor);
    QTest::newRow("corner on the right strip") << QPoint(-3, -11) << int(Qt::SizeFDiagCursor);
    QTest::newRow("above the corner") << QPoint(-3, -12) << int(Qt::SizeHorCursor);
    QTest::newRow("corner on the bottom strip") << QPoint(-11, -3) << int(Qt::SizeFDiagCursor);
    QTest::newRow("left of the corner") << QPoint(-12, -3) << int(Qt::SizeVerCursor);
    QTest::newRow("body") << QPoint(300, 250) << int(Qt::ArrowCursor);
    QTest::newRow("bar") << QPoint(300, 15) << int(Qt::ArrowCursor);
    QTest::newRow("close button") << QPoint(-15, 17) << int(Qt::PointingHandCursor);
    QTest::newRow("minimise button corner") << QPoint(-45, 8) << int(Qt::PointingHandCursor);
    QTest::newRow("between the buttons") << QPoint(-26, 17) << int(Qt::ArrowCursor);
}

void FormSkinTest::pointerShapes() {
    QFETCH(QPoint, at);
    QFETCH(int, shape);
    Host host = MakeHost();
    QVERIFY(Show(host));
    QCOMPARE(host.skin->titleBarHeight(), 31);
    QTest::mouseMove(host.skin, QPoint(200, 260));  // the first movement
    QTest::mouseMove(host.skin, FromEdges(at, host.skin->size()));
    QTRY_COMPARE(int(CursorAt(host, FromEdges(at, host.skin->size()))), shape);
}

void FormSkinTest::resizeByStrips_data() {
    QTest::addColumn<QPoint>("grab");  // negative: counted from the right or bottom edge
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QSize>("size");
    const int h = 31;
    QTest::newRow("corner, larger") << QPoint(-3, -3) << QPoint(600, 400) << QSize(605, 405);
    QTest::newRow("corner, held at the least")
        << QPoint(-3, -3) << QPoint(10, 10) << QSize(135, h + 20);
    QTest::newRow("corner, just above the least")
        << QPoint(-3, -3) << QPoint(131, h + 16) << QSize(136, h + 21);
    QTest::newRow("right strip moves only the width")
        << QPoint(-3, 150) << QPoint(10, 10) << QSize(135, 298);
    QTest::newRow("bottom strip moves only the height")
        << QPoint(200, -3) << QPoint(300, 100) << QSize(497, 105);
}

void FormSkinTest::resizeByStrips() {
    QFETCH(QPoint, grab);
    QFETCH(QPoint, to);
    QFETCH(QSize, size);
    Host host = MakeHost();
    QVERIFY(Show(host));
    QSignalSpy spy(host.skin, &FormSkin::clicked);
    const QPoint at = FromEdges(grab, host.skin->size());
    QTest::mouseMove(host.skin, QPoint(200, 260));
    QTest::mouseMove(host.skin, at);
    QTest::mousePress(host.skin, Qt::LeftButton, {}, at);
    QTest::mouseMove(host.skin, to);
    QTRY_COMPARE(host.window->size(), size);
    QTRY_COMPARE(host.skin->size(), size);
    QCOMPARE(host.frame->pos(), QPoint(16, 48));
    QTest::mouseRelease(host.skin, Qt::LeftButton, {}, to);
    QCOMPARE(spy.count(), 0);
}

// Presses as the window system delivers them, to the part on top.
void FormSkinTest::pressesThroughTheWindowReachTheParts() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    QWindow* window = host.window->windowHandle();
    QSignalSpy clicks(host.skin, &FormSkin::clicked);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(300, 250));
    QTRY_COMPARE(clicks.count(), 1);
    QTest::mouseClick(window, Qt::LeftButton, {},
                      Centre(host.skin->buttonRect(CaptionKind::Minimise)));
    QTRY_VERIFY(host.window->isMinimized());
    QCOMPARE(clicks.count(), 1);
    host.window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
    QTest::mouseClick(window, Qt::LeftButton, {},
                      Centre(host.skin->buttonRect(CaptionKind::Close)));
    QTRY_VERIFY(!host.window->isVisible());
    QCOMPARE(clicks.count(), 1);
}

// A window shrunk over its held controls keeps its strips on top of them:
// drawn there, with their pointers, and sizing the window when dragged.
void FormSkinTest::stripsLieAboveHeldControls_data() {
    QTest::addColumn<QSize>("shrunk");  // the label lies at 16, 200, 120 x 20
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QSize>("size");
    QTest::newRow("right strip over the label")
        << QSize(135, 298) << QPoint(132, 210) << int(Qt::SizeHorCursor) << QPoint(134, 210)
        << QSize(139, 298);
    QTest::newRow("bottom strip over the label")
        << QSize(497, 215) << QPoint(60, 212) << int(Qt::SizeVerCursor) << QPoint(60, 150)
        << QSize(497, 155);
}

void FormSkinTest::stripsLieAboveHeldControls() {
    QFETCH(QSize, shrunk);
    QFETCH(QPoint, grab);
    QFETCH(int, shape);
    QFETCH(QPoint, to);
    QFETCH(QSize, size);
    Host host = MakeHost();
    host.window->resize(shrunk);
    QVERIFY(Show(host));
    QTRY_COMPARE(host.skin->size(), shrunk);
    QVERIFY(host.label->geometry().contains(grab));
    QWindow* window = host.window->windowHandle();
    QTest::mouseMove(window, QPoint(60, 40));  // the first movement
    QTest::mouseMove(window, grab);
    QTRY_COMPARE(int(CursorAt(host, grab)), shape);
    QCOMPARE(host.skin->grab().toImage().pixelColor(grab), FormSkin::kDark);

    QTest::mousePress(window, Qt::LeftButton, {}, grab);
    QCOMPARE(host.skin->pointerState(), skin::PointerState::Resizing);
    QTest::mouseMove(window, to);
    QTRY_COMPARE(host.window->size(), size);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    QCOMPARE(host.skin->pointerState(), skin::PointerState::Idle);
    QCOMPARE(host.label->pos(), QPoint(16, 200));
}

QTEST_MAIN(FormSkinTest)
#include "form_skin_test.moc"
