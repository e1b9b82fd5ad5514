#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include "gradient_bar.h"
#include "skin_button.h"
#include "ui_button_strip.h"

using skin::GradientBar;
using skin::SkinButton;

namespace {

QColor PixelAt(QWidget& widget, QPoint point) {
    return widget.grab().toImage().pixelColor(point);
}

QColor Grey(int level) {
    return QColor(level, level, level);
}

// The pointer leaves the button, wherever earlier tests left it.
void PointerAway(QWidget* button) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
}

// A button of the strip, 1710 x 495 twips, shown in a window of its own.
struct StripButton {
    QWidget window;
    SkinButton* button = new SkinButton(&window);

    explicit StripButton(SkinButton::Shape shape) {
        button->setShape(shape);
        button->setGeometry(0, 0, 114, 33);
        window.resize(114, 33);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

}  // namespace

class SkinTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void theOutlineIsTheClickableArea_data() {
        QTest::addColumn<SkinButton::Shape>("shape");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("clicks");
        using S = SkinButton;
        QTest::newRow("straight, middle") << S::Straight << QPoint(57, 16) << true;
        QTest::newRow("straight, near the corners") << S::Straight << QPoint(3, 30) << true;
        QTest::newRow("straight, clipped corner") << S::Straight << QPoint(1, 32) << false;
        QTest::newRow("slant right, cut-off corner") << S::SlantRight << QPoint(110, 3) << false;
        QTest::newRow("slant right, right of the edge") << S::SlantRight << QPoint(95, 10) << false;
        QTest::newRow("slant right, left of the edge") << S::SlantRight << QPoint(107, 30) << true;
        QTest::newRow("slant right, straight left edge") << S::SlantRight << QPoint(3, 30) << true;
        QTest::newRow("slant left, cut-off corner") << S::SlantLeft << QPoint(3, 30) << false;
        QTest::newRow("slant left, left of the edge") << S::SlantLeft << QPoint(20, 25) << false;
        QTest::newRow("slant left, right of the edge") << S::SlantLeft << QPoint(34, 30) << true;
        QTest::newRow("slant left, straight right edge") << S::SlantLeft << QPoint(110, 3) << true;
        QTest::newRow("slant both, left corner") << S::SlantBoth << QPoint(10, 25) << false;
        QTest::newRow("slant both, right corner") << S::SlantBoth << QPoint(105, 8) << false;
        QTest::newRow("slant both, middle") << S::SlantBoth << QPoint(57, 16) << true;
    }

    void theOutlineIsTheClickableArea() {
        QFETCH(SkinButton::Shape, shape);
        QFETCH(QPoint, point);
        QFETCH(bool, clicks);
        StripButton strip(shape);
        QSignalSpy clicked(strip.button, &SkinButton::clicked);
        QTest::mouseClick(strip.button, Qt::LeftButton, {}, point);
        QCOMPARE(clicked.count(), clicks ? 1 : 0);
    }

    void releasingInTheCutOffCornerIsNoClick() {
        StripButton strip(SkinButton::SlantRight);
        QSignalSpy clicked(strip.button, &SkinButton::clicked);
        QTest::mousePress(strip.button, Qt::LeftButton, {}, QPoint(57, 16));
        QTest::mouseRelease(strip.button, Qt::LeftButton, {}, QPoint(110, 3));
        QCOMPARE(clicked.count(), 0);
    }

    void spaceClicksOnRelease() {
        StripButton strip(SkinButton::Straight);
        QSignalSpy clicked(strip.button, &SkinButton::clicked);
        QTest::keyPress(strip.button, Qt::Key_Space);
        QCOMPARE(clicked.count(), 0);
        QTest::keyRelease(strip.button, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!strip.button->isChecked());
    }

    // The strip's buttons overlap where their slanted edges meet: a press
    // through the window must reach the button whose outline holds it.
    void theStripRoutesPressesByOutline_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("button");
        QTest::newRow("operation, under exit's corner") << QPoint(100, 28) << "CmdOperation";
        QTest::newRow("exit, over operation's corner") << QPoint(100, 3) << "CmdExit";
        QTest::newRow("gap between operation and exit") << QPoint(89, 5) << "";
        QTest::newRow("exit, over about's corner") << QPoint(188, 28) << "CmdExit";
        QTest::newRow("about, under exit's corner") << QPoint(190, 3) << "CmdAbout";
    }

    void theStripRoutesPressesByOutline() {
        QFETCH(QPoint, point);
        QFETCH(QString, button);
        QWidget form;
        Ui::ButtonStrip ui;
        ui.setupUi(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList clicked;
        for (SkinButton* b : form.findChildren<SkinButton*>())
            connect(b, &SkinButton::clicked, [&clicked, b] { clicked << b->objectName(); });
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, point);
        QCOMPARE(clicked, button.isEmpty() ? QStringList() : QStringList{button});
    }

    // Placed 88 pixels apart, neighbouring slanted edges run parallel, 7 pixels apart.
    void neighbouringEdgesLeaveASevenPixelGap() {
        QWidget form;
        Ui::ButtonStrip ui;
        ui.setupUi(&form);
        for (int y = 2; y < 31; ++y) {
            int gap = 0;
            for (int x = 60; x < 130; ++x)
                if (!qobject_cast<SkinButton*>(form.childAt(x, y))) ++gap;
            QCOMPARE(gap, 7);
        }
    }

    void theHoverRimShowsOnlyInsideTheOutline() {
        StripButton strip(SkinButton::SlantRight);
        const QPoint bottomRim(57, 31);
        const auto orange = [&] {
            const QColor c = PixelAt(*strip.button, bottomRim);
            return c.red() - c.blue() > 60;
        };
        // Through the window, as the pointer goes: the mask decides who sees it.
        QWindow* window = strip.window.windowHandle();
        QTest::mouseMove(window, QPoint(110, 3));
        QVERIFY(!orange());
        QTest::mouseMove(window, QPoint(57, 16));
        QVERIFY(orange());
        QTest::mouseMove(window, QPoint(110, 3));
        QVERIFY(!orange());
    }

    void thePicturesTopLeftColourIsTransparent() {
        QPixmap picture(16, 16);
        picture.fill(Qt::magenta);
        QPainter painter(&picture);
        painter.fillRect(4, 4, 8, 8, Qt::blue);
        painter.fillRect(7, 7, 2, 2, Qt::magenta);  // the key colour away from the corner too
        painter.end();

        QWidget window;
        SkinButton button(&window);
        button.setLook(SkinButton::FlatRaised);
        button.setPicture(picture);
        QPalette palette = button.palette();
        const QColor face(0x20, 0x40, 0x60);
        palette.setColor(QPalette::Button, face);
        button.setPalette(palette);
        button.setGeometry(0, 0, 65, 25);
        // The 16 x 16 picture covers 3..26 x 0..23, half as large again.
        QCOMPARE(PixelAt(button, QPoint(5, 3)), face);
        QCOMPARE(PixelAt(button, QPoint(3 + 8, 8)), QColor(Qt::blue));
        QCOMPARE(PixelAt(button, QPoint(3 + 12, 12)), face);
        QCOMPARE(button.picture().toImage().pixelColor(0, 0), QColor(Qt::magenta));
    }

    void bandsRunFromStartToEnd_data() {
        QTest::addColumn<GradientBar::Direction>("direction");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("startEdge");
        QTest::addColumn<QPoint>("step");
        using G = GradientBar;
        QTest::newRow("left to right")
            << G::LeftToRight << QSize(512, 4) << QPoint(0, 1) << QPoint(1, 0);
        QTest::newRow("right to left")
            << G::RightToLeft << QSize(512, 4) << QPoint(511, 1) << QPoint(-1, 0);
        QTest::newRow("top to bottom")
            << G::TopToBottom << QSize(4, 512) << QPoint(1, 0) << QPoint(0, 1);
        QTest::newRow("bottom to top")
            << G::BottomToTop << QSize(4, 512) << QPoint(1, 511) << QPoint(0, -1);
    }

    // From black to white band n is grey n; 512 pixels give each band two.
    void bandsRunFromStartToEnd() {
        QFETCH(GradientBar::Direction, direction);
        QFETCH(QSize, size);
        QFETCH(QPoint, startEdge);
        QFETCH(QPoint, step);
        GradientBar bar;
        bar.setStartColor(Qt::black);
        bar.setEndColor(Qt::white);
        bar.setDirection(direction);
        bar.resize(size);
        const QImage image = bar.grab().toImage();
        const QList<QPair<int, int>> distanceAndGrey{{0, 0},     {1, 0},     {2, 1},    {255, 127},
                                                     {256, 128}, {510, 255}, {511, 255}};
        for (auto [distance, grey] : distanceAndGrey)
            QCOMPARE(image.pixelColor(startEdge + step * distance), Grey(grey));
    }

    // PBAR, 694 pixels wide in a window 296 wide, set up either way round: the
    // visible part runs from #D1DCF0 at the left only part of the way to white.
    void aBarWiderThanItsWindowShadesPartway_data() {
        QTest::addColumn<GradientBar::Direction>("direction");
        QTest::addColumn<QColor>("start");
        QTest::addColumn<QColor>("end");
        QTest::addColumn<int>("bandAtTheWindowEdge");
        const QColor blue(0xD1, 0xDC, 0xF0);
        const QColor white(Qt::white);
        // Pixel 295 is 295 or 398 pixels from the start edge: band 295 * 256 / 694
        // or 398 * 256 / 694.
        QTest::newRow("blue at the start") << GradientBar::LeftToRight << blue << white << 108;
        QTest::newRow("white at the start") << GradientBar::RightToLeft << white << blue << 146;
    }

    void aBarWiderThanItsWindowShadesPartway() {
        QFETCH(GradientBar::Direction, direction);
        QFETCH(QColor, start);
        QFETCH(QColor, end);
        QFETCH(int, bandAtTheWindowEdge);
        QWidget window;
        window.resize(296, 100);
        GradientBar bar(&window);
        bar.setGeometry(0, 0, 694, 450);
        bar.setDirection(direction);
        bar.setStartColor(start);
        bar.setEndColor(end);
        const QImage image = window.grab().toImage();
        QCOMPARE(image.width(), 296);
        QCOMPARE(image.pixelColor(0, 50), QColor(0xD1, 0xDC, 0xF0));
        const auto band = [&](int from, int to) {
            return qRound(from + (to - from) * bandAtTheWindowEdge / 255.0);
        };
        QCOMPARE(image.pixelColor(295, 50),
                 QColor(band(start.red(), end.red()), band(start.green(), end.green()),
                        band(start.blue(), end.blue())));
    }

    // ProgressBar1 is only 36 pixels high, fewer than the bands.
    void aShortBarStillEndsOnItsColours() {
        GradientBar bar;
        bar.setDirection(GradientBar::TopToBottom);
        bar.setStartColor(Qt::white);
        const QColor end(0xEC, 0xE9, 0xD8);
        bar.setEndColor(end);
        bar.resize(694, 36);
        const QImage image = bar.grab().toImage();
        QCOMPARE(image.pixelColor(10, 0), QColor(Qt::white));
        QCOMPARE(image.pixelColor(10, 35), end);
        const QColor middle = image.pixelColor(10, 18);
        QVERIFY(middle.red() < 255 && middle.red() > end.red());
    }

    void fillsOnlyTheFilledFraction_data() {
        QTest::addColumn<GradientBar::Direction>("direction");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("filledPixels");
        using G = GradientBar;
        QTest::newRow("half") << G::LeftToRight << 50 << 100 << 256;
        QTest::newRow("half, from the right") << G::RightToLeft << 50 << 100 << 256;
        QTest::newRow("empty") << G::LeftToRight << 0 << 100 << 0;
        QTest::newRow("beyond max") << G::LeftToRight << 150 << 100 << 512;
        QTest::newRow("negative value") << G::LeftToRight << -5 << 100 << 0;
        QTest::newRow("max zero") << G::LeftToRight << 100 << 0 << 0;
    }

    void fillsOnlyTheFilledFraction() {
        QFETCH(GradientBar::Direction, direction);
        QFETCH(int, value);
        QFETCH(int, max);
        QFETCH(int, filledPixels);
        GradientBar bar;
        const QColor window(Qt::magenta);
        QPalette palette = bar.palette();
        palette.setColor(QPalette::Window, window);
        bar.setPalette(palette);
        bar.setStartColor(Qt::black);
        bar.setEndColor(Qt::white);
        bar.setDirection(direction);
        bar.setMax(max);
        bar.setValue(value);
        bar.resize(512, 4);
        const QImage image = bar.grab().toImage();
        const auto atDistance = [&](int d) {
            return image.pixelColor(direction == GradientBar::LeftToRight ? d : 511 - d, 1);
        };
        if (filledPixels > 0) QCOMPARE(atDistance(filledPixels - 1), Grey((filledPixels - 1) / 2));
        if (filledPixels < 512) QCOMPARE(atDistance(filledPixels), window);
    }

    // The second press of a double-click is no click of its own, in every look.
    void aDoubleClickClicksOnce_data() {
        QTest::addColumn<SkinButton::Look>("look");
        QTest::newRow("XP") << SkinButton::XpTheme;
        QTest::newRow("flat raised") << SkinButton::FlatRaised;
        QTest::newRow("bevelled") << SkinButton::Bevelled;
    }

    void aDoubleClickClicksOnce() {
        QFETCH(SkinButton::Look, look);
        StripButton strip(SkinButton::Straight);
        strip.button->setLook(look);
        QSignalSpy clicked(strip.button, &SkinButton::clicked);
        // Through the window, so that the double-click arrives as a user's does.
        QTest::mouseDClick(strip.window.windowHandle(), Qt::LeftButton, {}, QPoint(57, 16));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!strip.button->isDown());
        QTest::mouseClick(strip.window.windowHandle(), Qt::LeftButton, {}, QPoint(57, 16));
        QCOMPARE(clicked.count(), 2);
    }

    // The bevelled face is the button face less 15 at rest, plus 1 under the
    // pointer and plus 24 pressed, each channel kept within 0 to 255.
    void theBevelledFaceFollowsTheButtonFace_data() {
        QTest::addColumn<QColor>("buttonFace");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("face");
        const QColor xp(0xEC, 0xE9, 0xD8);
        const QColor edges(10, 100, 250);
        QTest::newRow("XP face, at rest") << xp << "rest" << QColor(0xDD, 0xDA, 0xC9);
        QTest::newRow("XP face, pointer over") << xp << "over" << QColor(0xED, 0xEA, 0xD9);
        QTest::newRow("XP face, pressed") << xp << "pressed" << QColor(0xFF, 0xFF, 0xF0);
        QTest::newRow("near the limits, at rest") << edges << "rest" << QColor(0, 85, 235);
        QTest::newRow("near the limits, pointer over") << edges << "over" << QColor(11, 101, 251);
        QTest::newRow("near the limits, pressed") << edges << "pressed" << QColor(34, 124, 255);
    }

    void theBevelledFaceFollowsTheButtonFace() {
        QFETCH(QColor, buttonFace);
        QFETCH(QString, state);
        QFETCH(QColor, face);
        // CmdAbout: 1455 x 375 twips.
        QWidget window;
        window.resize(97, 25);
        SkinButton* button = new SkinButton(&window);
        button->setLook(SkinButton::Bevelled);
        button->setText("About");
        button->setGeometry(0, 0, 97, 25);
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, buttonFace);
        button->setPalette(palette);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint onTheFace(8, 12);
        PointerAway(button);
        if (state == "over") {
            // Two moves: a move to where the pointer already is goes unseen.
            QTest::mouseMove(window.windowHandle(), QPoint(40, 12));
            QTest::mouseMove(window.windowHandle(), QPoint(48, 12));
        }
        if (state == "pressed") QTest::mousePress(button, Qt::LeftButton, {}, QPoint(48, 12));
        QCOMPARE(button->bevelledFace(), face);
        const QImage image = button->grab().toImage();
        QCOMPARE(image.pixelColor(onTheFace), face);
        // Raised: lit along the top edge, in shadow along the bottom one.
        const auto lightness = [&](QPoint p) { return image.pixelColor(p).lightness(); };
        QVERIFY(lightness(QPoint(48, 0)) > lightness(onTheFace));
        QVERIFY(lightness(QPoint(48, 24)) < lightness(onTheFace));
        if (state == "pressed") QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(48, 12));
    }

    // The XP look: the dark-blue outline, white at the top of the face.
    void theXpLookHasItsOutlineAndFace() {
        StripButton strip(SkinButton::Straight);
        strip.button->setText(QString());
        PointerAway(strip.button);
        strip.button->clearFocus();
        const QImage image = strip.button->grab().toImage();
        QCOMPARE(image.pixelColor(57, 0), QColor(0x00, 0x3C, 0x74));
        QCOMPARE(image.pixelColor(0, 16), QColor(0x00, 0x3C, 0x74));
        const QColor top = image.pixelColor(57, 1);
        QVERIFY2(qMin(qMin(top.red(), top.green()), top.blue()) >= 250, qPrintable(top.name()));
        QVERIFY(image.pixelColor(57, 30).lightness() < image.pixelColor(57, 5).lightness());
    }

    void aFormSetsTheProperties() {
        QWidget form;
        Ui::ButtonStrip ui;
        ui.setupUi(&form);
        QCOMPARE(ui.ProgressBar1->direction(), GradientBar::TopToBottom);
        QCOMPARE(ui.ProgressBar1->endColor(), QColor(0xEC, 0xE9, 0xD8));
        QCOMPARE(ui.CmdExit->shape(), SkinButton::SlantBoth);
        QCOMPARE(ui.CmdExit->parentWidget(), ui.ProgressBar1);
        QCOMPARE(ui.CmdExit->focusPolicy(), Qt::StrongFocus);
    }
};

QTEST_MAIN(SkinTest)
#include "skin_test.moc"
