// Pasting into every multi-line text box while nothing owns the clipboard,
// on the xcb platform under a private X server (the offscreen platform
// always hands back clipboard data, so only a real X server shows this).
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "form_probe.h"

// Built once per program (each program's forms in a binary of their own):
// PROGRAM_WINDOW_HEADER names its window header.
#include PROGRAM_WINDOW_HEADER

using WindowMaker = std::function<QWidget*()>;
Q_DECLARE_METATYPE(WindowMaker)

class PasteTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void initTestCase() {
        calc::probe::PrepareApplication();
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    }

    void anEmptyClipboardPastesNothing_data() {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QString>("box");
#if defined(WINDOWS_OF_TAVREL)
        QTest::newRow("Tavrel joints note")
            << WindowMaker([] { return new das28::FrmPicture(nullptr); }) << "Text1";
#elif defined(WINDOWS_OF_OVIDAN)
        QTest::newRow("Ovidan result")
            << WindowMaker([] { return new pneumonia::FrmMain; }) << "Text11";
#elif defined(WINDOWS_OF_LUNFAR)
        QTest::newRow("Lunfar result") << WindowMaker([] { return new stone::FrmMain; }) << "Text1";
#endif
    }

    void anEmptyClipboardPastesNothing() {
        QFETCH(WindowMaker, make);
        QFETCH(QString, box);
        QVERIFY(!QApplication::clipboard()->ownsClipboard());
        QVERIFY(!QApplication::clipboard()->ownsSelection());

        std::unique_ptr<QWidget> window(make());
        QVERIFY(calc::probe::ShowActive(window.get()));
        auto* text = calc::probe::Child<QPlainTextEdit>(window.get(), qPrintable(box));
        text->setFocus();
        const QString before = text->toPlainText();

        // The keys, the middle button's paste of the selection, the context menu.
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(text->viewport(), Qt::MiddleButton, {}, QPoint(10, 10));
        // The context menu's Paste, found by its keys, is offered disabled.
        std::unique_ptr<QMenu> menu(text->createStandardContextMenu());
        const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().endsWith(QLatin1Char('\t') + keys)) paste = action;
        }
        QVERIFY(paste);
        QVERIFY(!paste->isEnabled());
        paste->trigger();
        text->paste();

        QCOMPARE(text->toPlainText(), before);
    }
};

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
