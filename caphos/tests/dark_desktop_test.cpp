// Mirobel on a dark desktop: its windows keep the designed colours, and every
// text reads against its own background.
#include <QApplication>
#include <QtTest>

#include "demo.h"
#include "form_steps.h"
#include "text_contrast.h"

class DarkDesktopTest
    : public calc::probe::WindowTest<caphos::Demo, calc::probe::DarkDesktopFormTest> {
    Q_OBJECT

  private slots:
    // The product is red on the grey of an inactive border by design (2.6:1).
    void theMainWindowReads() {
        QVERIFY(calc::probe::TextControlNames(window).contains("CmdEquals"));
        QCOMPARE(calc::probe::FaintTexts(window, {{"Text5", 2.5}}).join(", "), QString());
    }

    void theAboutBoxReads() { VerifyAboutBoxReads("CmdAbout"); }
};

QTEST_MAIN(DarkDesktopTest)
#include "dark_desktop_test.moc"
