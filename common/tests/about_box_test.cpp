#include <QtTest>
class AboutBoxTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
