#include "xpoption.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include "fail_on_warning.h"

using skin::XPOption;

namespace {

QPixmap Filled(const QColor& colour) {
    QPixmap pixmap(16, 26);
    pixmap.fill(colour);
    return pixmap;
}

// Six distinguishable pictures, so that the test sees which one is shown.
const XPOption::Pictures& Distinct() {
    static const XPOption::Pictures pictures{Filled(Qt::red),     Filled(Qt::green),
                                             Filled(Qt::blue),    Filled(Qt::cyan),
                                             Filled(Qt::magenta), Filled(Qt::yellow)};
    return pictures;
}

}  // namespace

class XPOptionTest : public calc::probe::GuardedTest {
    Q_OBJECT

  protected:
    void beforeEach() override {
        pointer = QPoint(500, 300);
        XPOption::setPointerReader([this] { return pointer; });
        window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        option = new XPOption(window);
        option->setObjectName("CmdEnd");
        option->setPictures(Distinct());
        option->setGeometry(10, 10, 16, 26);
        window->resize(100, 60);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        raised.clear();
        connect(
            option, &XPOption::ValueChanged, this, [this](bool value) { raised << value; },
            Qt::DirectConnection);
        // Away from the control: the moves below then always reach it.
        QCursor::setPos(2000, 2000);
    }

  private slots:
    void cleanup() {
        delete window.data();
        XPOption::setPointerReader({});
    }

    // Its owner hands it its pictures; it shows the resting one at once.
    void startsAsDesigned() {
        XPOption fresh;
        QCOMPARE(fresh.property("Caption").toString(), QString("XP Check Box"));
        QCOMPARE(fresh.property("Enabled").toBool(), true);
        QCOMPARE(fresh.property("Value").toBool(), false);
        QCOMPARE(fresh.look(), XPOption::Look::Resting);
        fresh.setPictures(Distinct());
        QCOMPARE(Shown(&fresh).toImage(), Distinct().none.toImage());
        QCOMPARE(fresh.height(), 26);
        QCOMPARE(fresh.findChild<QLabel*>("Label1")->x(), 16);
        QCOMPARE(fresh.focusPolicy(), Qt::StrongFocus);
    }

    void theHeightFollowsThePictures() {
        option->resize(120, 80);
        QCOMPARE(option->size(), QSize(120, 26));
    }

    // Press on the control, move off it, release there: one toggle, one event.
    void releaseAnywhereToggles_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void releaseAnywhereToggles() {
        QFETCH(Qt::MouseButton, button);
        QTest::mousePress(option, button, {}, QPoint(8, 13));
        QCOMPARE(Shown(), Distinct().down);
        QTest::mouseMove(option, QPoint(60, 40));
        QCOMPARE(Shown(), Distinct().down);
        QTest::mouseRelease(option, button, {}, QPoint(60, 40));
        QCOMPARE(option->value(), true);
        QCOMPARE(raised.size(), 1);
        QCOMPARE(raised.first(), true);
        QCOMPARE(Shown(), Distinct().checked);

        QTest::mouseClick(option, button, {}, QPoint(8, 13));
        QCOMPARE(option->value(), false);
        QCOMPARE(raised.size(), 2);
        QCOMPARE(Shown(), Distinct().none);
    }

    void picturesFollowTheValue() {
        option->setValue(true);
        QCOMPARE(Shown(), Distinct().checked);
        QTest::mouseMove(option, QPoint(8, 13));
        QCOMPARE(Shown(), Distinct().checkedOver);
        QTest::mousePress(option, Qt::LeftButton, {}, QPoint(8, 13));
        QCOMPARE(Shown(), Distinct().checkedDown);
        QTest::mouseRelease(option, Qt::LeftButton, {}, QPoint(8, 13));
        QCOMPARE(Shown(), Distinct().none);
    }

    void settingTheValueRaisesNothing() {
        option->setProperty("Value", true);
        QCOMPARE(option->value(), true);
        QCOMPARE(Shown(), Distinct().checked);
        option->setValue(false);
        QCOMPARE(Shown(), Distinct().none);
        QCOMPARE(raised.size(), 0);
    }

    void theOverPictureLastsWhileThePointerStaysStill() {
        QTest::mouseMove(option, QPoint(8, 13));
        QCOMPARE(option->look(), XPOption::Look::Over);
        QVERIFY(option->findChild<QTimer*>("Timer1")->isActive());
        WaitForTicks(3);
        QCOMPARE(option->look(), XPOption::Look::Over);

        pointer += QPoint(30, 0);
        QTRY_COMPARE_WITH_TIMEOUT(option->look(), XPOption::Look::Resting, 1000);
        QVERIFY(!option->findChild<QTimer*>("Timer1")->isActive());
        QCOMPARE(Shown(), Distinct().none);
    }

    // Each move over the control renews the point the ticks compare with.
    void movesOverTheControlRenewTheHoverPoint() {
        QTest::mouseMove(option, QPoint(4, 4));
        pointer += QPoint(3, 3);
        QTest::mouseMove(option, QPoint(7, 7));
        WaitForTicks(3);
        QCOMPARE(option->look(), XPOption::Look::Over);
    }

    void ticksChangeNothingWhilePressed() {
        QTest::mouseMove(option, QPoint(8, 13));
        QTest::mousePress(option, Qt::LeftButton, {}, QPoint(8, 13));
        pointer += QPoint(50, 50);
        QTest::mouseMove(option, QPoint(60, 40));
        WaitForTicks(3);
        QCOMPARE(Shown(), Distinct().down);
        QVERIFY(option->isPressed());
        QTest::mouseRelease(option, Qt::LeftButton, {}, QPoint(60, 40));
        QCOMPARE(Shown(), Distinct().checked);
    }

    void aDisabledControlIgnoresTheMouse() {
        option->setValue(true);
        option->setProperty("Enabled", false);
        QVERIFY(!option->isEnabled());
        QVERIFY(!option->findChild<QLabel*>("Label1")->isEnabled());  // greyed
        QTest::mouseMove(option, QPoint(8, 13));
        QTest::mousePress(option, Qt::LeftButton, {}, QPoint(8, 13));
        QTest::mouseRelease(option, Qt::LeftButton, {}, QPoint(8, 13));
        QCOMPARE(Shown(), Distinct().checked);
        QCOMPARE(option->value(), true);
        QCOMPARE(raised.size(), 0);

        option->setProperty("Enabled", true);
        QVERIFY(option->findChild<QLabel*>("Label1")->isEnabled());
    }

    void aHandlerCanChangeTheValue() {
        connect(
            option, &XPOption::ValueChanged, option, [this](bool) { option->setValue(false); },
            Qt::DirectConnection);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, 13));
        QCOMPARE(option->value(), false);
        QCOMPARE(Shown(), Distinct().none);
    }

    void aHandlerMayDeleteTheWindow() {
        connect(
            option, &XPOption::ValueChanged, window, [this](bool) { delete window.data(); },
            Qt::DirectConnection);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, 13));
        QVERIFY(!window);
    }

    void aHandlerMayCloseTheWindow() {
        connect(
            option, &XPOption::ValueChanged, window, [this](bool) { window->close(); },
            Qt::DirectConnection);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, 13));
        QTRY_VERIFY(!window);
    }

    // The caption's parts pass the mouse on: a click on the caption toggles.
    void theCaptionTakesClicksForTheControl() {
        option->setCaption("Zeige");
        option->resize(option->sizeHint());
        QCOMPARE(option->property("Caption").toString(), QString("Zeige"));
        auto* label1 = option->findChild<QLabel*>("Label1");
        // Through the window, so that Qt picks the widget under the pointer.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          option->mapTo(window.data(), label1->geometry().center()));
        QCOMPARE(raised.size(), 1);
    }

    void theFontIsTheCaptions() {
        QFont font("MS Sans Serif");
        font.setPointSizeF(8.25);
        option->setProperty("Font", font);
        QCOMPARE(option->findChild<QLabel*>("Label1")->font(), font);
        QCOMPARE(option->property("Font").value<QFont>(), font);
    }

    void keysDoNothing() {
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Space);
        QTest::keyClick(option, Qt::Key_Return);
        QCOMPARE(option->value(), false);
        QCOMPARE(raised.size(), 0);
    }

    // A screen reader meets the control as a push button without parts of
    // its own, named by its accessible name, or else by its caption.
    void aScreenReaderMeetsAPushButton() {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(option);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->childCount(), 0);
        QCOMPARE(accessible->text(QAccessible::Name), QString("XP Check Box"));
        option->setCaption(QString());
        option->setAccessibleName("关闭");
        QCOMPARE(accessible->text(QAccessible::Name), QString("关闭"));
        QVERIFY(accessible->state().focusable);
    }

    // Its press action does what a click does: the value toggles and
    // ValueChanged is raised once, each time; a disabled control ignores it.
    void itsPressActionClicks() {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(option)->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(raised, QList<bool>{true});
        QCOMPARE(Shown(), Distinct().checked);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(raised, QList<bool>({true, false}));
        QCOMPARE(Shown(), Distinct().none);

        option->setProperty("Enabled", false);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(raised.size(), 2);
        QCOMPARE(option->value(), false);
    }

    void aPressMayCloseTheWindow() {
        connect(
            option, &XPOption::ValueChanged, window, [this](bool) { window->close(); },
            Qt::DirectConnection);
        QAccessible::queryAccessibleInterface(option)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!window);
    }

  private:
    static QPixmap Shown(const XPOption* control) {
        return control->findChild<QLabel*>("imgCheckBox")->pixmap();
    }
    QPixmap Shown() const { return Shown(option); }

    // Lets the pointer poll run a given number of times.
    void WaitForTicks(int ticks) {
        QSignalSpy spy(option->findChild<QTimer*>("Timer1"), &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= ticks, 2000);
    }

    QPoint pointer;
    QPointer<QWidget> window;
    XPOption* option = nullptr;
    QList<bool> raised;
};

QTEST_MAIN(XPOptionTest)
#include "xpoption_test.moc"
