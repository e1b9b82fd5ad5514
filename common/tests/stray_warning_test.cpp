// Each test function here meets a stray warning in another place, and each
// must fail for it (run one by one by CTest, which expects that failure).
#include <QtTest>

#include "guarded_test.h"

class StrayWarningTest : public calc::probe::GuardedTest {
    Q_OBJECT

  protected:
    void beforeEach() override {
        if (QTest::currentTestFunction() == QByteArrayView("inBeforeEach")) qWarning("stray");
    }

  private slots:
    void inBeforeEach() {}
    void inTheTestFunction() { qWarning("stray"); }

    // The guard holds for every row, not only the first.
    void onALaterRow_data() {
        QTest::addColumn<bool>("warns");
        QTest::newRow("first") << false;
        QTest::newRow("second") << true;
    }
    void onALaterRow() {
        QFETCH(bool, warns);
        if (warns) qWarning("stray");
    }
};

QTEST_MAIN(StrayWarningTest)
#include "stray_warning_test.moc"
