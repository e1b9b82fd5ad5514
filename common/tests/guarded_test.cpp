/*
 * Sets the warning guard before each test function's own set-up, so warnings raised in
 * beforeEach() fail too, and checks a test class's meta-object for the two slots that would defeat
 * the guard.
 */
#include "guarded_test.h"

#include "fail_on_warning.h"

namespace calc::probe {

void GuardedTest::init() {
    FailOnAnyWarning();
    beforeEach();
}

QString GuardProblem(const QMetaObject& test) {
    const QString name = QString::fromLatin1(test.className());
    const int init = test.indexOfMethod("init()");
    // indexOfMethod also searches base classes, so init() is found in every test; it counts as the
    // guard's only when GuardedTest declares it, and a subclass's own init() refuses the class.
    if (init < 0 || test.method(init).enclosingMetaObject() != &GuardedTest::staticMetaObject) {
        return name + QStringLiteral(
                          " has an init() slot of its own, which would take the place of the "
                          "warning guard's: do its set-up in beforeEach() (guarded_test.h)");
    }
    if (test.indexOfMethod("beforeEach()") >= 0) {
        return name + QStringLiteral(
                          " has beforeEach() as a slot, which Qt Test would run as a test "
                          "function: declare it as a protected override (guarded_test.h)");
    }
    return {};
}

}  // namespace calc::probe
