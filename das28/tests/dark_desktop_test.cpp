// Tavrel on a dark desktop: its windows keep the designed colours, and every
// text reads against its own background.
#include <QApplication>
#include <QToolTip>
#include <QtTest>

#include "form_steps.h"
#include "frmmain.h"
#include "text_contrast.h"

class DarkDesktopTest
    : public calc::probe::WindowTest<das28::FrmMain, calc::probe::DarkDesktopFormTest> {
    Q_OBJECT

  private slots:
    // A desktop switching its theme while the program runs hands Qt new
    // palettes, then tells every window; the design's come back.
    void aLaterThemeChangeChangesNothing() {
        const QPalette dark = calc::probe::DarkDesktopPalette();
        QApplication::setPalette(dark);
        QApplication::setPalette(dark, "QLabel");
        QToolTip::setPalette(dark);
        QEvent themeChange(QEvent::ThemeChange);
        QApplication::sendEvent(window, &themeChange);
        QCOMPARE(calc::probe::PalettesOtherThanTheDesign(), QStringList());
        QCOMPARE(calc::probe::FaintTexts(window, {{"Label6", 2.5}}).join(", "), QString());
    }

    // The activity band is red on the panel's blue-white gradient by design
    // (about 3:1).
    void theMainWindowReads() {
        QVERIFY(calc::probe::TextControlNames(window).contains("CmdOperation"));
        QCOMPARE(calc::probe::FaintTexts(window, {{"Label6", 2.5}}).join(", "), QString());
    }

    void theAboutBoxReads() { VerifyAboutBoxReads("CmdAbout"); }

    // The note is red on white by design (4:1).
    void theJointsWindowReads() {
        Click("CmdExplain");
        QWidget* joints = window->pictureWindow();
        QVERIFY(joints);
        QVERIFY(QTest::qWaitForWindowExposed(joints));
        QVERIFY(calc::probe::TextControlNames(joints).contains("Text1"));
        QCOMPARE(calc::probe::FaintTexts(joints, {{"Text1", 3.5}}).join(", "), QString());
    }
};

QTEST_MAIN(DarkDesktopTest)
#include "dark_desktop_test.moc"
