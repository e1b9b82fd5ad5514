// Lunfar on a dark desktop: its windows keep the designed colours, and every
// text reads against its own background.
#include <QApplication>
#include <QPointer>
#include <QtTest>

#include "about_box.h"
#include "form_probe.h"
#include "frmmain.h"
#include "text_contrast.h"

class DarkDesktopTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private:
    QPointer<stone::frmmain> window;

  protected:
    void beforeEach() override {
        calc::SetUrlOpener([](const QUrl&) {});
        window = new stone::frmmain;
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
