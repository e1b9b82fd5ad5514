// Mirobel on a dark desktop: its windows keep the designed colours, and every
// text reads against its own background.
#include <QApplication>
#include <QPointer>
#include <QtTest>

#include "about_box.h"
#include "demo.h"
#include "form_probe.h"
#include "text_contrast.h"

class DarkDesktopTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private:
    QPointer<caphos::Demo> window;

  protected:
    void beforeEach() override {
        calc::SetUrlOpener([](const QUrl&) {});
        window = new caphos::Demo;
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

    // The product is red on the grey of an inactive border by design (2.6:1).
    void theMainWindowReads() {
        QVERIFY(calc::probe::TextControlNames(window).contains("CmdEquals"));
        QCOMPARE(calc::probe::FaintTexts(window, {{"Text5", 2.5}}).join(", "), QString());
    }

    void theAboutBoxReads() {
        QTest::mouseClick(calc::probe::Child<QWidget>(window, "CmdAbout"), Qt::LeftButton);
        QWidget* box = calc::OpenAboutBox();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QVERIFY(calc::probe::TextControlNames(box).contains("Label1"));
        QCOMPARE(calc::probe::FaintTexts(box).join(", "), QString());
    }
};

QTEST_MAIN(DarkDesktopTest)
#include "dark_desktop_test.moc"
