// What the warning guard of every Qt test lets through, and the test
// classes it does not run (the failures it causes: stray_warning_test.cpp).
#include <QWidget>
#include <QtTest>

#include "guarded_test.h"

namespace {

class SetUpInBeforeEach : public calc::probe::GuardedTest {
    Q_OBJECT

  protected:
    void beforeEach() override {}

  private slots:
    void someTest() {}
};

// An init() that is no slot is not what Qt Test calls.
class InitNotASlot : public calc::probe::GuardedTest {
    Q_OBJECT

  public:
    void init() {}

  private slots:
    void someTest() {}
};

class OwnInitSlot : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void init() {}
    void someTest() {}
};

class PublicInitSlot : public calc::probe::GuardedTest {
    Q_OBJECT

  public slots:
    void init() {}

  private slots:
    void someTest() {}
};

class BeforeEachSlot : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void beforeEach() override {}
    void someTest() {}
};

// The messages that reach Qt Test's own handler, seen on their way.
QStringList seen;
QtMessageHandler testHandler = nullptr;
void Watch(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    seen << message;
    testHandler(type, context, message);
}

}  // namespace

using MetaObject = const QMetaObject*;
Q_DECLARE_METATYPE(MetaObject)

class WarningGuardTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void cleanup() {
        if (testHandler) qInstallMessageHandler(testHandler);
        testHandler = nullptr;
        seen.clear();
    }

    void testClassesThatMayRun_data() {
        QTest::addColumn<MetaObject>("test");
        QTest::addColumn<QString>("problem");  // a part of it; empty: none
        QTest::newRow("set-up in beforeEach()")
            << MetaObject(&SetUpInBeforeEach::staticMetaObject) << QString();
        QTest::newRow("init() not a slot")
            << MetaObject(&InitNotASlot::staticMetaObject) << QString();
        QTest::newRow("an init() slot of its own")
            << MetaObject(&OwnInitSlot::staticMetaObject) << "OwnInitSlot has an init() slot";
        QTest::newRow("a public init() slot")
            << MetaObject(&PublicInitSlot::staticMetaObject) << "PublicInitSlot has an init() slot";
        QTest::newRow("beforeEach() a slot")
            << MetaObject(&BeforeEachSlot::staticMetaObject) << "has beforeEach() as a slot";
    }
    void testClassesThatMayRun() {
        QFETCH(MetaObject, test);
        QFETCH(QString, problem);
        const QString found = calc::probe::GuardProblem(*test);
        if (problem.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(found));
        } else {
            QVERIFY2(found.contains(problem), qPrintable(found));
        }
    }

    // A platform without a window manager says what it cannot do; that is
    // no fault of the code under test.
    void theOffscreenPlatformsNotesPass() {
        testHandler = qInstallMessageHandler(Watch);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.raise();
        QVERIFY(seen.contains(QStringLiteral("This plugin does not support raise()")));
    }

    void anExpectedWarningPasses() {
        QTest::ignoreMessage(QtWarningMsg, "expected");
        qWarning("expected");
    }
};

QTEST_MAIN(WarningGuardTest)
#include "warning_guard_test.moc"
