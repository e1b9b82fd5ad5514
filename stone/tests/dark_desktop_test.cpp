// Lunfar on a dark desktop: its windows keep the designed colours, and every
// text reads against its own background.
#include <QApplication>
#include <QtTest>

#include "form_steps.h"
#include "frmmain.h"
#include "text_contrast.h"

class DarkDesktopTest
    : public calc::probe::WindowTest<stone::FrmMain, calc::probe::DarkDesktopFormTest> {
    Q_OBJECT

  private slots:
    void theMainWindowReads() {
        QVERIFY(calc::probe::TextControlNames(window).contains("Command1"));
        QCOMPARE(calc::probe::FaintTexts(window).join(", "), QString());
    }

    void theAboutBoxReads() { VerifyAboutBoxReads("Command2"); }
};

QTEST_MAIN(DarkDesktopTest)
#include "dark_desktop_test.moc"
