#include "picture.h"

#include <QLabel>
#include <QtTest>

class PictureTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    // A form's pictures and its icon are PNG, which Qt reads itself: no image
    // plugin is asked (SVG, JPEG, GIF, ICO and their libraries are not
    // loaded). First, before anything else here reads a picture.
    void formPicturesAskNoImagePlugin() {
        QWidget form;
        form.setProperty("windowIconPicture", QStringLiteral(":/common/about_folder.png"));
        auto* label = new QLabel(&form);
        label->setProperty("picture", QStringLiteral(":/common/link_hand.png"));
        calc::LoadFormPictures(&form);
        QCOMPARE(form.windowIcon().availableSizes().value(0), QSize(32, 32));
        QVERIFY(!label->pixmap().isNull());
#ifdef Q_OS_LINUX
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.isEmpty());
        QVERIFY2(!mapped.contains("imageformats"), "an image plugin was loaded");
#endif
    }

    // On a 2x screen the twice-size drawing, covering the same place.
    void theDrawingForTheScreensScale() {
        const QString hand = QStringLiteral(":/common/link_hand.png");
        const QPixmap single = calc::PictureAt(hand, 1.0);
        const QPixmap twice = calc::PictureAt(hand, 2.0);
        QCOMPARE(single.size(), QSize(32, 32));
        QCOMPARE(single.devicePixelRatio(), 1.0);
        QCOMPARE(twice.size(), QSize(64, 64));
        QCOMPARE(twice.devicePixelRatio(), 2.0);
        QCOMPARE(twice.deviceIndependentSize(), QSizeF(32, 32));
    }

    // A picture drawn at one size only: the same picture on every screen.
    void aPictureWithoutATwiceSizeDrawing() {
        const QString single = QStringLiteral(":/test/single.png");
        QVERIFY(!QFile::exists(QStringLiteral(":/test/single@2x.png")));
        const QPixmap twice = calc::PictureAt(single, 2.0);
        QCOMPARE(twice.size(), QSize(12, 10));
        QCOMPARE(twice.devicePixelRatio(), 1.0);
        QCOMPARE(twice.toImage(), calc::PictureAt(single, 1.0).toImage());
    }

    // A misspelt picture warns, also from a form, so the tests' guard fails on it.
    void aMissingPictureWarns() {
        QTest::ignoreMessage(QtWarningMsg, "calc: no picture :/nothing.png");
        QVERIFY(calc::PictureAt(QStringLiteral(":/nothing.png"), 2.0).isNull());
        QWidget form;
        auto* label = new QLabel(&form);
        label->setProperty("picture", QStringLiteral(":/common/about_fodler.png"));
        QTest::ignoreMessage(QtWarningMsg, "calc: no picture :/common/about_fodler.png");
        calc::LoadFormPictures(&form);
    }

    void formsNameTheirPicturesByPath() {
        QWidget form;
        auto* label = new QLabel(&form);
        label->setProperty("picture", QStringLiteral(":/common/about_folder.png"));
        auto* plain = new QLabel(QStringLiteral("text"), &form);
        calc::LoadFormPictures(&form);
        QCOMPARE(label->pixmap().toImage(),
                 QPixmap(QStringLiteral(":/common/about_folder.png")).toImage());
        QVERIFY(plain->pixmap().isNull());
        QCOMPARE(plain->text(), QString("text"));
    }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
