// The contrast check of window texts, on a small window of known colours.
#include "text_contrast.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "form_probe.h"

namespace {

// A control whose text and background take the given colours.
void Colour(QWidget* w, const QColor& text, const QColor& back) {
    QPalette p = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(role, text);
    }
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, back);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

class TextContrastTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void ratiosOfKnownPairs_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
        QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("grey at the limit") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    }
    void ratiosOfKnownPairs() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(std::round(calc::probe::ContrastRatio(a, b) * 100) / 100, ratio);
    }

    // The text is measured on the window's pixels, whatever kind of control
    // draws it; an empty field shows a sample; a text in its background's
    // colour reads as 1:1.
    void textsAreMeasuredOnThePixels_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        const QColor black(Qt::black), white(Qt::white), grey(0x32, 0x32, 0x32),
            light(0xf0, 0xf0, 0xf0), red(Qt::red);
        for (const QString kind : {"label", "field", "empty field", "button"}) {
            QTest::addRow("%s black on white", qPrintable(kind))
                << kind << black << white << 15.0 << 21.0;
            QTest::addRow("%s light on light", qPrintable(kind))
                << kind << light << white << 1.0 << 1.2;
            QTest::addRow("%s dark on dark", qPrintable(kind))
                << kind << black << grey << 1.0 << 2.5;
            QTest::addRow("%s red on white", qPrintable(kind))
                << kind << red << white << 3.5 << 4.0;
        }
    }
    void textsAreMeasuredOnThePixels() {
        QFETCH(QString, kind);
        QFETCH(QColor, text);
        QFETCH(QColor, back);
        QFETCH(double, least);
        QFETCH(double, most);
        QWidget window;
        window.resize(200, 60);
        QWidget* control = nullptr;
        if (kind == "label") control = new QLabel(QStringLiteral("肌酐清除率"), &window);
        if (kind == "field") control = new QLineEdit(QStringLiteral("120"), &window);
        if (kind == "empty field") control = new QLineEdit(&window);
        if (kind == "button") control = new QPushButton(QStringLiteral("计算"), &window);
        control->setGeometry(10, 10, 120, 30);
        Colour(control, text, back);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const std::optional<double> ratio = calc::probe::TextContrast(control);
        QVERIFY(ratio);
        QVERIFY2(*ratio >= least && *ratio <= most, qPrintable(QString::number(*ratio)));
        // The control is left as it was.
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(field->text(), kind == "field" ? QStringLiteral("120") : QString());
        }
    }

    // A faint text is named with its ratio; a design's own pair is held to
    // its own least ratio; disabled controls and pictures are left out.
    void faintTextsAreNamed() {
        QWidget window;
        window.resize(300, 200);
        auto add = [&window](QWidget* w, const char* name, int y, const QColor& text) {
            w->setObjectName(QLatin1String(name));
            w->setGeometry(10, y, 150, 30);
            Colour(w, text, Qt::white);
        };
        add(new QLabel(QStringLiteral("评分"), &window), "Readable", 0, Qt::black);
        add(new QLabel(QStringLiteral("评分"), &window), "Faint", 35, QColor(0xf0, 0xf0, 0xf0));
        add(new QLabel(QStringLiteral("评分"), &window), "RedByDesign", 70, Qt::red);
        auto* off = new QLineEdit(QStringLiteral("1"), &window);
        add(off, "Disabled", 105, QColor(0xf0, 0xf0, 0xf0));
        off->setEnabled(false);
        auto* picture = new QLabel(&window);
        picture->setPixmap(QPixmap(16, 16));
        add(picture, "Picture", 140, Qt::black);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QStringList faint = calc::probe::FaintTexts(&window, {{"RedByDesign", 3.5}});
        QCOMPARE(faint.size(), 1);
        QVERIFY2(faint.first().startsWith("Faint 1.1"), qPrintable(faint.join(", ")));
        QCOMPARE(calc::probe::FaintTexts(&window).size(), 2);
        QCOMPARE(calc::probe::TextControlNames(&window),
                 QStringList({"Readable", "Faint", "RedByDesign"}));
    }
};

QTEST_MAIN(TextContrastTest)
#include "text_contrast_test.moc"
