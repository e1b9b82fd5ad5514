// Window tests fail on any warning (a write to a control that is not there,
// a missing picture, ...), but for the offscreen platform's notes on what a
// platform without a window manager cannot do ("This plugin does not
// support raise()", "... propagateSizeHints()").
#pragma once

#include <QRegularExpression>
#include <QtTest>

namespace calc::probe {

// It holds for the test function (the row of its data) that follows; every
// Qt test calls it before each through GuardedTest (guarded_test.h).
inline void FailOnAnyWarning() {
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support \\w+\\(\\)$).*")));
}

}  // namespace calc::probe
