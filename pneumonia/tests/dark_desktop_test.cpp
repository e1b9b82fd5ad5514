// Ovidan on a dark desktop: its windows keep the designed colours, and every
// text reads against its own background.
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

#include "about_box.h"
#include "form_probe.h"
#include "frmmain.h"
#include "text_contrast.h"

class DarkDesktopTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private:
    QPointer<pneumonia::frmmain> window;

  protected:
    void beforeEach() override {
        calc::SetUrlOpener([](const QUrl&) {});
        window = new pneumonia::frmmain;
        QVERIFY(calc::probe::ShowActive(window));
    }

  private slots:
    void initTestCase() { calc::probe::PrepareOnADarkDesktop(); }

    void cleanup() {
        delete window;
        calc::CloseAbout();
        calc::SetUrlOpener({});
    }

    void theDesignPaletteReplacesTheDesktops() {
        QCOMPARE(calc::probe::PalettesOtherThanTheDesign(), QStringList());
    }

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

    void theAboutBoxReads() {
        QTest::mouseClick(calc::probe::Child<QWidget>(window, "Command2"), Qt::LeftButton);
        QWidget* box = calc::OpenAboutBox();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QVERIFY(calc::probe::TextControlNames(box).contains("Label1"));
        QCOMPARE(calc::probe::FaintTexts(box).join(", "), QString());
    }
};

QTEST_MAIN(DarkDesktopTest)
#include "dark_desktop_test.moc"
