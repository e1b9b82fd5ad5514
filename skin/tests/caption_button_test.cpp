// The form skin's caption buttons: where they lie, what a click and a
// screen reader do with them, their hover face and their place out of the
// tab order.
#include <QAccessible>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QtTest>

#include "form_skin_host.h"
#include "guarded_test.h"

using skin::CaptionKind;
using skin::FormSkin;
using namespace skin::test;

class CaptionButtonTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void cleanup() {
        // The next tooltip is a new one, raised anew.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void captionButtonsFromTheRight_data();
    void captionButtonsFromTheRight();
    void releaseOverCloseCloses();
    void captionButtonsForAScreenReader_data();
    void captionButtonsForAScreenReader();
    void captionButtonHover();
    void captionButtonsAreButtonsOutOfTheTabOrder();
};

void CaptionButtonTest::captionButtonsFromTheRight_data() {
    QTest::addColumn<bool>("closebutton");
    QTest::addColumn<bool>("maxbutton");
    QTest::addColumn<bool>("minbutton");
    QTest::addColumn<int>("closeLeft");  // 0: not shown
    QTest::addColumn<int>("maxLeft");
    QTest::addColumn<int>("minLeft");
    QTest::newRow("close and minimise") << true << false << true << 497 - 24 << 0 << 497 - 45;
    QTest::newRow("all three") << true << true << true << 497 - 24 << 497 - 45 << 497 - 66;
    QTest::newRow("close only") << true << false << false << 497 - 24 << 0 << 0;
}

void CaptionButtonTest::captionButtonsFromTheRight() {
    QFETCH(bool, closebutton);
    QFETCH(bool, maxbutton);
    QFETCH(bool, minbutton);
    QFETCH(int, closeLeft);
    QFETCH(int, maxLeft);
    QFETCH(int, minLeft);
    Host host = MakeHost();
    host.skin->setClosebutton(closebutton);
    host.skin->setMaxbutton(maxbutton);
    host.skin->setMinbutton(minbutton);
    QCOMPARE(host.skin->titleBarHeight(), 31);
    const auto expected = [](int left) { return left ? QRect(left, 8, 18, 18) : QRect(); };
    QCOMPARE(host.skin->buttonRect(CaptionKind::Close), expected(closeLeft));
    QCOMPARE(host.skin->buttonRect(CaptionKind::Maximise), expected(maxLeft));
    QCOMPARE(host.skin->buttonRect(CaptionKind::Minimise), expected(minLeft));
    // The buttons on show are where they are drawn; the others hidden.
    for (const CaptionKind kind : skin::kButtonOrder) {
        const QWidget* button = host.skin->captionButton(kind);
        const QRect place = host.skin->buttonRect(kind);
        QCOMPARE(button->isVisibleTo(host.skin), !place.isNull());
        if (!place.isNull()) QCOMPARE(button->geometry(), place);
    }
    const int leftmost = minLeft ? minLeft : maxLeft ? maxLeft : closeLeft;
    QCOMPARE(host.skin->captionRect(), QRect(31, 0, leftmost - 6 - 31, 31));
}

void CaptionButtonTest::releaseOverCloseCloses() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    const QPoint close = Centre(host.skin->buttonRect(CaptionKind::Close));
    // Pressed on the button but released away from it: nothing.
    QTest::mousePress(host.skin, Qt::LeftButton, {}, close);
    QTest::mouseMove(host.skin, QPoint(300, 15));
    QTest::mouseRelease(host.skin, Qt::LeftButton, {}, QPoint(300, 15));
    QCoreApplication::processEvents();
    QVERIFY(host.window->isVisible());
    QTest::mouseClick(host.skin, Qt::LeftButton, {}, close);
    QTRY_VERIFY(!host.window->isVisible());
}

// A screen reader finds the drawn caption buttons as push buttons of the
// skin, named by their tooltips, where they are drawn, and presses them.
void CaptionButtonTest::captionButtonsForAScreenReader_data() {
    QTest::addColumn<bool>("maxbutton");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("close and minimise") << false << QStringList{kMinimiseText, kCloseTip};
    QTest::newRow("with maximise") << true << QStringList{kMinimiseText, kMaximiseText, kCloseTip};
}

void CaptionButtonTest::captionButtonsForAScreenReader() {
    QFETCH(bool, maxbutton);
    QFETCH(QStringList, names);
    Host host = MakeHost(maxbutton);
    QVERIFY(Show(host));
    QAccessibleInterface* skin = QAccessible::queryAccessibleInterface(host.skin);
    QVERIFY(skin);

    // The held controls first, then the caption buttons on show, from the left.
    QStringList heard;
    QAccessibleInterface* close = nullptr;
    int firstButton = -1;
    int lastHeld = -1;
    for (int i = 0; i < skin->childCount(); ++i) {
        QAccessibleInterface* child = skin->child(i);
        QVERIFY(child && child->isValid());
        QCOMPARE(skin->indexOfChild(child), i);
        QCOMPARE(child->parent(), skin);
        if (child->object() == host.frame || child->object() == host.label) lastHeld = i;
        if (!qobject_cast<skin::CaptionButton*>(child->object()) || child->state().invisible) {
            continue;
        }
        if (firstButton < 0) firstButton = i;
        QCOMPARE(child->role(), QAccessible::Button);
        QVERIFY(!child->state().focusable);
        QVERIFY(child->actionInterface());
        QVERIFY(child->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        heard << child->text(QAccessible::Name);
        if (child->text(QAccessible::Name) == QString::fromUtf8(kCloseTip)) close = child;
    }
    QVERIFY(lastHeld >= 0 && lastHeld < firstButton);
    QCOMPARE(heard, names);
    QVERIFY(close);
    const QRect drawn = host.skin->buttonRect(CaptionKind::Close);
    QCOMPARE(close->rect(), QRect(host.skin->mapToGlobal(drawn.topLeft()), drawn.size()));

    close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!host.window->isVisible());
}

void CaptionButtonTest::captionButtonHover() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    const QRect close = host.skin->buttonRect(CaptionKind::Close);
    const QRect minimise = host.skin->buttonRect(CaptionKind::Minimise);
    const QPoint crossPixel = close.topLeft() + QPoint(5, 5);

    QImage before = host.skin->grab().toImage();
    QCOMPARE(before.pixelColor(crossPixel), FormSkin::kLight);
    QCOMPARE(before.pixelColor(close.topLeft()), FormSkin::kDark);

    QTest::mouseMove(host.skin, Centre(close));
    QCOMPARE(CursorAt(host, Centre(close)), Qt::PointingHandCursor);
    QTRY_VERIFY(host.skin->captionButton(CaptionKind::Close)->isHovered());
    const QImage hovered = host.skin->grab().toImage();
    QCOMPARE(hovered.pixelColor(crossPixel), FormSkin::kDark);       // the glyph
    QCOMPARE(hovered.pixelColor(close.topLeft()), FormSkin::kDark);  // the frame
    const QColor face = hovered.pixelColor(close.left() + 1, close.bottom() - 1);
    QVERIFY2(face.red() > 230 && face.green() > 230 && face.blue() > 230,
             qPrintable(face.name()));  // near white at the bottom
    QCOMPARE(hovered.pixelColor(minimise.left() + 6, minimise.top() + 12), FormSkin::kLight);

    const struct {
        CaptionKind kind;
        const char* tip;
    } tips[] = {{CaptionKind::Close, kCloseTip}, {CaptionKind::Minimise, kMinimiseText}};
    ExpectPopupNotes(false);  // one tooltip, its text changed
    for (const auto& [kind, tip] : tips) {
        QWidget* button = host.skin->captionButton(kind);
        QHelpEvent help(QEvent::ToolTip, QPoint(9, 9), button->mapToGlobal(QPoint(9, 9)));
        QCoreApplication::sendEvent(button, &help);
        QTRY_COMPARE(QToolTip::text(), QString::fromUtf8(tip));
    }

    // Leaving the button gives back its normal look.
    QTest::mouseMove(host.skin, QPoint(300, 250));
    QTRY_VERIFY(!host.skin->captionButton(CaptionKind::Close)->isHovered());
    QCOMPARE(host.skin->grab().toImage().pixelColor(crossPixel), FormSkin::kLight);
}

// Qt's own buttons, with the upward hand, that the keyboard never reaches:
// the tab order stays that of the window's controls.
void CaptionButtonTest::captionButtonsAreButtonsOutOfTheTabOrder() {
    Host host = MakeHost(true);
    auto* field = new QLineEdit(host.skin);
    field->setGeometry(200, 200, 80, 20);
    QVERIFY(Show(host));
    for (const CaptionKind kind : skin::kButtonOrder) {
        const skin::CaptionButton* button = host.skin->captionButton(kind);
        QVERIFY(qobject_cast<const QAbstractButton*>(button));
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button->toolTip(), button->accessibleName());
        QVERIFY(!button->toolTip().isEmpty());
    }
    host.held->setFocus();
    QTRY_VERIFY(host.held->hasFocus());
    QWidget* stop = host.held;
    for (int k = 0; k < 4; ++k) {
        QTest::keyClick(stop, Qt::Key_Tab);
        stop = QApplication::focusWidget();
        QVERIFY(stop == host.held || stop == field);
    }
    // A press through the button keeps the focus where it was.
    QTest::mouseClick(host.skin->captionButton(CaptionKind::Maximise), Qt::LeftButton);
    QTRY_VERIFY(host.window->isMaximized());
    QVERIFY(stop->hasFocus());
}

QTEST_MAIN(CaptionButtonTest)
#include "caption_button_test.moc"
