#include "title_drag.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "fail_on_warning.h"

using skin::TitleDrag;

// The caption drag as a user meets it on Qt's offscreen platform, where no
// window manager takes the move and the window follows the pointer itself.
class TitleDragTest : public calc::probe::GuardedTest {
    Q_OBJECT

  protected:
    void beforeEach() override {
        window = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
        window->resize(200, 120);
        window->move(100, 100);
        strip = new QLabel(QStringLiteral("title"), window);
        strip->setGeometry(0, 0, 200, 26);
        drag = new TitleDrag(window);
        drag->watch(strip);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

  private slots:
    void cleanup() { delete window; }

    void aPressAndReleaseInPlaceIsAClick() {
        QSignalSpy clicked(drag, &TitleDrag::clicked);
        const QPoint start = window->pos();
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(50, 10));
        Move(QPoint(51, 11));  // a hand's tremble is no drag
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(51, 11));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(window->pos(), start);
    }

    void aMovementDragsTheWindowAndIsNoClick() {
        QSignalSpy clicked(drag, &TitleDrag::clicked);
        const QPoint start = window->pos();
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 10));
        Move(QPoint(70, 50));
        QCOMPARE(window->pos(), start + QPoint(-30, 40));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(drag->state(), skin::PointerState::Idle);
    }

    // Moving over the strip without a press moves nothing.
    void movesWithoutAPressAreIgnored() {
        const QPoint start = window->pos();
        Move(QPoint(150, 20));
        QCOMPARE(window->pos(), start);
    }

    // Events of other kinds reach the strip too (polish, enter, paint,
    // show); none of them is taken for a mouse event.
    void otherEventsPassThrough() {
        QEvent polish(QEvent::Polish);
        QApplication::sendEvent(strip, &polish);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(strip, &enter);
        strip->hide();
        strip->show();
        strip->repaint();
        QCOMPARE(drag->state(), skin::PointerState::Idle);
    }

  private:
    void Move(QPoint local) {
        QMouseEvent move(QEvent::MouseMove, QPointF(local), strip->mapToGlobal(QPointF(local)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(strip, &move);
    }

    QWidget* window = nullptr;
    QLabel* strip = nullptr;
    TitleDrag* drag = nullptr;
};

QTEST_MAIN(TitleDragTest)
#include "title_drag_test.moc"
