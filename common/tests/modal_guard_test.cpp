// A modal box minimised by the window manager comes back while a window it
// blocks is on screen, and only then; ordinary windows stay as they are put.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "program.h"
#include "remind.h"

namespace {

void ShowAndWait(QWidget* w) {
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

void Minimise(QWidget* w) {
    w->setWindowState(w->windowState() | Qt::WindowMinimized);
}

// The guard acts once the events at hand are through: let them run before
// checking that a window was left alone.
void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

class ModalGuardTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    // The user's case: the box alone minimised, its window still on screen.
    void aMinimisedBoxComesBackRestoredAndActive() {
        QWidget main;
        ShowAndWait(&main);
        QMessageBox box(QMessageBox::Information, "提醒", "x", QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        ShowAndWait(&box);
        QTRY_VERIFY(box.isActiveWindow());

        // The window manager hands the focus to the window left on screen.
        Minimise(&box);
        main.activateWindow();
        QTRY_VERIFY(!box.isMinimized());
        QTRY_VERIFY(box.isActiveWindow());
        QVERIFY(box.isVisible());
        QCOMPARE(box.windowModality(), Qt::ApplicationModal);
        QCOMPARE(QApplication::activeModalWidget(), &box);
    }

    // Box and window in the task bar together, back in either order: the box
    // waits while nothing it blocks is on screen and comes back with its
    // window; minimising the program's window is left alone.
    void aBoxComesBackWithItsWindow_data() {
        QTest::addColumn<bool>("boxFirst");
        QTest::newRow("box minimised first") << true;
        QTest::newRow("window minimised first") << false;
    }
    void aBoxComesBackWithItsWindow() {
        QFETCH(bool, boxFirst);
        QWidget main;
        ShowAndWait(&main);
        QDialog box;
        box.setWindowModality(Qt::ApplicationModal);
        ShowAndWait(&box);

        if (boxFirst) {
            // Both in one go, as a window manager reports them.
            Minimise(&box);
            Minimise(&main);
        } else {
            Minimise(&main);
            Settle();
            Minimise(&box);
        }
        Settle();
        QVERIFY(main.isMinimized());
        QVERIFY(box.isMinimized());

        main.setWindowState(main.windowState() & ~Qt::WindowMinimized);
        QTRY_VERIFY(!box.isMinimized());
        QTRY_VERIFY(box.isActiveWindow());
        QVERIFY(!main.isMinimized());
    }

    // Without a modal box, or for a window the box does not block, a
    // minimised window stays minimised.
    void windowsAModalBoxDoesNotBlockAreLeftAlone() {
        QWidget main;
        ShowAndWait(&main);
        QWidget other;
        ShowAndWait(&other);
        Minimise(&other);
        Settle();
        QVERIFY(other.isMinimized());
        other.setWindowState(Qt::WindowNoState);

        // A box modal to `main` alone: `other` on screen does not need it.
        auto* box = new QDialog(&main);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        ShowAndWait(box);
        Minimise(&main);
        Minimise(box);
        Settle();
        QVERIFY(box->isMinimized());
        QVERIFY(main.isMinimized());
        QVERIFY(!other.isMinimized());

        main.setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!box->isMinimized());
        box->close();
    }

    // The reminder of every program, through SetUpProgram: a minimised
    // reminder comes back and can still be answered.
    void theReminderComesBack() {
        QWidget main;
        ShowAndWait(&main);
        QPointer<QMessageBox> box;
        bool cameBack = false;
        QTimer::singleShot(0, [&] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            Minimise(box);
            cameBack =
                QTest::qWaitFor([&] { return !box->isMinimized() && box->isActiveWindow(); });
            box->accept();
        });
        calc::Remind("资料不全，不能计算");
        QVERIFY(box.isNull() || !box->isVisible());
        QVERIFY(cameBack);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    calc::SetUpProgram(app);
    ModalGuardTest test;
    return calc::probe::RunGuarded(test, argc, argv);
}

#include "modal_guard_test.moc"
