// The base of every Qt test: each test function fails on any warning
// (FailOnAnyWarning) in its set-up or in itself, row by row of its data.
// Qt Test forgets the patterns of QTest::failOnWarning after every row of
// every test function (before cleanup()), so the guard is set again in the
// init() slot here, which then runs the test's own set-up, beforeEach().
//
//     class MyTest : public calc::probe::GuardedTest {
//         Q_OBJECT
//       protected:
//         void beforeEach() override { ... }  // not a slot
//       private slots:
//         void cleanup() { ... }
//         void someTestFunction() { ... }
//     };
//     QTEST_MAIN(MyTest)
//
// calc_add_qt_test builds every Qt test with qt_test_main.h, whose QTEST_MAIN
// compiles only for a GuardedTest and does not run one whose class takes the
// guard's place; a test with a main() of its own runs through RunGuarded.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QtTest>
#include <type_traits>

namespace calc::probe {

class GuardedTest : public QObject {
    Q_OBJECT

  protected:
    // The test's own set-up before each test function (each row of its
    // data), under the guard already. Not a slot, or Qt Test would run it as
    // a test function.
    virtual void beforeEach() {}

  private slots:
    void init();
};

// Why the test class `test` cannot run under the guard: an init() slot of
// its own takes the place of GuardedTest's, and a beforeEach() slot would be
// run as a test function. Empty when it can.
QString GuardProblem(const QMetaObject& test);

// Whether the test class TestObject may run; if not, says why on stderr.
template <typename TestObject>
bool MayRun() {
    static_assert(std::is_base_of_v<GuardedTest, TestObject>,
                  "a Qt test derives from calc::probe::GuardedTest (guarded_test.h)");
    const QString problem = GuardProblem(TestObject::staticMetaObject);
    if (!problem.isEmpty()) qCritical("%s", qPrintable(problem));
    return problem.isEmpty();
}

// QTest::qExec for a test with a main() of its own: runs `test` if it may
// run, and fails otherwise.
template <typename TestObject>
int RunGuarded(TestObject& test, int argc, char** argv) {
    if (!MayRun<TestObject>()) return 1;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace calc::probe
