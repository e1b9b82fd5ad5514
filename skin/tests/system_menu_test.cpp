// The form skin's system menu: its entries, where it opens, and what they do
// to the window (Alt+F4 among them).
#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include "form_skin_host.h"
#include "guarded_test.h"

using skin::CaptionKind;
using skin::FormSkin;
using namespace skin::test;

class SystemMenuTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void cleanup() {
        // The next tooltip is a new one, raised anew.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void systemMenuEntries_data();
    void systemMenuEntries();
    void menuOpensFromIconAndRightButton();
    void maximiseAndRestoreThroughTheMenu();
    void stayOnTopToggles();
    void altF4Closes_data();
    void altF4Closes();
};

void SystemMenuTest::systemMenuEntries_data() {
    QTest::addColumn<bool>("maxbutton");
    QTest::addColumn<bool>("minbutton");
    QTest::addColumn<bool>("closebutton");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QStringList>("entries");
    const QString bar = QStringLiteral("|");
    const QString onTop = On(kStayOnTopText);
    QTest::newRow("close and minimise")
        << false << true << true << false
        << QStringList{Off(kRestoreText), On(kMinimiseText), bar, On(kCloseEntryText), bar, onTop};
    QTest::newRow("maximise button, normal")
        << true << true << true << false << QStringList{Off(kRestoreText),
                                                        On(kMinimiseText),
                                                        On(kMaximiseText),
                                                        bar,
                                                        On(kCloseEntryText),
                                                        bar,
                                                        onTop};
    QTest::newRow("maximise button, maximised")
        << true << true << true << true << QStringList{On(kRestoreText),
                                                       On(kMinimiseText),
                                                       Off(kMaximiseText),
                                                       bar,
                                                       On(kCloseEntryText),
                                                       bar,
                                                       onTop};
    QTest::newRow("no maximise button, maximised")
        << false << true << true << true
        << QStringList{On(kRestoreText), On(kMinimiseText), bar, On(kCloseEntryText), bar, onTop};
    QTest::newRow("no close, no minimise")
        << false << false << false << false
        << QStringList{Off(kRestoreText), bar, Off(kCloseEntryText), bar, onTop};
}

void SystemMenuTest::systemMenuEntries() {
    QFETCH(bool, maxbutton);
    QFETCH(bool, minbutton);
    QFETCH(bool, closebutton);
    QFETCH(bool, maximised);
    QFETCH(QStringList, entries);
    Host host = MakeHost(maxbutton);
    host.skin->setMinbutton(minbutton);
    host.skin->setClosebutton(closebutton);
    QVERIFY(Show(host));
    if (maximised) {
        host.window->showMaximized();
        QTRY_VERIFY(host.window->isMaximized());
    }
    QMenu* menu = host.skin->systemMenu();
    QCOMPARE(Entries(menu), entries);
    QCOMPARE(menu->defaultAction(), Entry(menu, kCloseEntryText));
    QVERIFY(Entry(menu, kStayOnTopText)->isCheckable());
}

void SystemMenuTest::menuOpensFromIconAndRightButton() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    QSignalSpy clicks(host.skin, &FormSkin::clicked);
    QMenu* menu = host.skin->systemMenu();
    const int h = host.skin->titleBarHeight();

    // A left press on the icon: the menu below the icon.
    ExpectPopupNotes(true);
    QTest::mousePress(host.skin, Qt::LeftButton, {}, QPoint(12, 15));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), host.skin->mapToGlobal(QPoint(3, h)));
    menu->close();
    QTRY_VERIFY(!menu->isVisible());

    // A right-button release on the bar: the menu at the pointer.
    ExpectPopupNotes(true);
    QTest::mouseClick(host.skin, Qt::RightButton, {}, QPoint(300, 15));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), host.skin->mapToGlobal(QPoint(300, 15)));
    menu->close();
    QTRY_VERIFY(!menu->isVisible());

    // A right-button release on the body opens nothing.
    QTest::mouseClick(host.skin, Qt::RightButton, {}, QPoint(300, 250));
    QCoreApplication::processEvents();
    QVERIFY(!menu->isVisible());
    QCOMPARE(clicks.count(), 0);
}

void SystemMenuTest::maximiseAndRestoreThroughTheMenu() {
    Host host = MakeHost(true);
    QVERIFY(Show(host));
    const QRect normal = host.window->geometry();
    QMenu* menu = host.skin->systemMenu();

    Entry(menu, kMaximiseText)->trigger();
    QTRY_VERIFY(host.window->isMaximized());
    const QRect work = host.window->screen()->availableGeometry();
    QTRY_COMPARE(host.window->geometry(), work);
    QTRY_COMPARE(host.skin->size(), work.size());
    // No resize strips while maximised.
    QTest::mouseMove(host.skin, QPoint(200, 200));
    QTest::mouseMove(host.skin, QPoint(host.skin->width() - 3, 200));
    QCOMPARE(CursorAt(host, QPoint(host.skin->width() - 3, 200)), Qt::ArrowCursor);
    QTest::mouseMove(host.skin, QPoint(300, 15));
    QWidget* maximise = host.skin->captionButton(CaptionKind::Maximise);
    QHelpEvent help(QEvent::ToolTip, QPoint(9, 9), maximise->mapToGlobal(QPoint(9, 9)));
    ExpectPopupNotes(false);
    QCoreApplication::sendEvent(maximise, &help);
    QTRY_COMPARE(QToolTip::text(), QString::fromUtf8(kRestoreText));
    QCOMPARE(maximise->accessibleName(), QString::fromUtf8(kRestoreText));

    Entry(host.skin->systemMenu(), kRestoreText)->trigger();
    QTRY_VERIFY(!host.window->isMaximized());
    QTRY_COMPARE(host.window->geometry(), normal);
    QTRY_COMPARE(host.skin->size(), normal.size());
}

void SystemMenuTest::stayOnTopToggles() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    const QPoint place = host.window->pos();
    QAction* onTop = Entry(host.skin->systemMenu(), kStayOnTopText);
    QVERIFY(!onTop->isChecked());

    onTop->trigger();
    QVERIFY(onTop->isChecked());
    QVERIFY(host.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(host.window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QTRY_VERIFY(host.window->isVisible());
    QTRY_COMPARE(host.window->pos(), place);

    onTop->trigger();
    QVERIFY(!onTop->isChecked());
    QVERIFY(!host.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QTRY_VERIFY(host.window->isVisible());
    QVERIFY(!host.skin->systemMenu()->actions().isEmpty());
    QVERIFY(!Entry(host.skin->systemMenu(), kStayOnTopText)->isChecked());
}

void SystemMenuTest::altF4Closes_data() {
    QTest::addColumn<bool>("closebutton");
    QTest::newRow("close button on") << true;
    QTest::newRow("close button off") << false;
}

void SystemMenuTest::altF4Closes() {
    QFETCH(bool, closebutton);
    Host host = MakeHost();
    host.skin->setClosebutton(closebutton);
    QVERIFY(Show(host));
    QTest::keyClick(host.window.get(), Qt::Key_F4, Qt::AltModifier);
    if (closebutton) {
        QTRY_VERIFY(!host.window->isVisible());
    } else {
        QCoreApplication::processEvents();
        QVERIFY(host.window->isVisible());
    }
}

QTEST_MAIN(SystemMenuTest)
#include "system_menu_test.moc"
