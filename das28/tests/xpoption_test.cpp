/*
 * An empty Qt test class for XPOption; it declares no test slots to run.
 */
#include <QtTest>
class XPOptionTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(XPOptionTest)
#include "xpoption_test.moc"
