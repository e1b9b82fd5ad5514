// Built into every Qt test by calc_add_qt_test (the compiler's -include):
// a test starts only through QTEST_MAIN, which is Qt's own but for the test
// class having to be a calc::probe::GuardedTest that leaves the warning
// guard in place (guarded_test.h), or through calc::probe::RunGuarded from
// a main() of the test's own.
#pragma once

#include <QtTest>

#include "guarded_test.h"

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject)                                                       \
    QTEST_MAIN_WRAPPER(TestObject, if (!calc::probe::MayRun<TestObject>()) return 1; \
                       QTEST_MAIN_SETUP())

// Qt's other ways to start a test would start it unguarded: a test that
// names them does not compile ("attempt to use poisoned").
#undef QTEST_APPLESS_MAIN
#undef QTEST_GUILESS_MAIN
#pragma GCC poison qExec QTEST_APPLESS_MAIN QTEST_GUILESS_MAIN
