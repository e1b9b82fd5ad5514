// Kestrane on a dark desktop: each method's panel keeps the designed colours,
// and every text reads against its own background.
#include <QApplication>
#include <QtTest>

#include "form_steps.h"
#include "frmmain.h"
#include "text_contrast.h"

class DarkDesktopTest
    : public calc::probe::WindowTest<renal::FrmMain, calc::probe::DarkDesktopFormTest> {
    Q_OBJECT

  private slots:
    // Each method button shows its panel; the Chinese-population factor's
    // caption is red on the window's grey by design (3:1).
    void everyPanelReads_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("panel");
        QTest::newRow("measured clearance") << "Option1"
                                            << "Frame1";
        QTest::newRow("Cockcroft-Gault") << "Option5"
                                         << "Frame2";
        QTest::newRow("MDRD") << "Option6"
                              << "Frame3";
        QTest::newRow("domestic equations") << "Option7"
                                            << "Frame4";
        QTest::newRow("cystatin C") << "Option8"
                                    << "Frame6";
    }
    void everyPanelReads() {
        QFETCH(QString, method);
        QFETCH(QString, panel);
        Click(qPrintable(method));
        QTRY_VERIFY(Child<QWidget>(qPrintable(panel))->isVisible());
        QVERIFY(calc::probe::TextControlNames(window).contains(method));
        QCOMPARE(calc::probe::FaintTexts(window, {{"Check3", 2.5}}).join(", "), QString());
    }
};

QTEST_MAIN(DarkDesktopTest)
#include "dark_desktop_test.moc"
