// Ovidan on a dark desktop: its windows keep the designed colours, and every
// text reads against its own background.
#include <QApplication>
#include <QRegularExpression>
#include <QtTest>

#include "form_steps.h"
#include "frmmain.h"
#include "text_contrast.h"

class DarkDesktopTest
    : public calc::probe::WindowTest<pneumonia::FrmMain, calc::probe::DarkDesktopFormTest> {
    Q_OBJECT

  private slots:
    void theMainWindowReads() {
        QVERIFY(calc::probe::TextControlNames(window).contains("Command1"));
        QCOMPARE(calc::probe::FaintTexts(window).join(", "), QString());
    }

    // In the desktop's dark colours the buttons' light captions would sit on
    // the design's light grey: the check sees that.
    void theDesktopsColoursWouldNotRead() {
        window->setPalette(calc::probe::DarkDesktopPalette());
        const QStringList faint = calc::probe::FaintTexts(window);
        window->setPalette(QPalette());
        for (const char* name : {"Command1", "Command2", "Command3"}) {
            QVERIFY2(faint.filter(QRegularExpression(QStringLiteral("^%1 ").arg(name))).size() == 1,
                     qPrintable(faint.join(", ")));
        }
    }

    void theAboutBoxReads() { VerifyAboutBoxReads("Command2"); }
};

QTEST_MAIN(DarkDesktopTest)
#include "dark_desktop_test.moc"
