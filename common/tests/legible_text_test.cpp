// Text that reads as it is at a glance: the Latin letters and digits of the
// forms' Song face keep l, 1 and I, and O and 0, apart, at the widths the
// forms were laid out for; a result struck out as out of date keeps every
// stroke of its digits.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>
#include <memory>

#include "form_probe.h"
#include "result_marks.h"
#include "text_box.h"

namespace {

// The design sizes of the forms' fields and labels, in points.
const QList<double> kDesignPoints{9, 10.5, 12, 14.25};

QFont Song(double points) {
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    return font;
}

// One character drawn black on white on a baseline of its own, in a cell
// room enough for the tallest face.
QImage Glyph(const QFont& font, QChar c) {
    const int size = QFontInfo(font).pixelSize();
    QImage image(QFontMetrics(font).horizontalAdvance(c) + 2, 2 * size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(1, size * 3 / 2, QString(c));
    return image;
}

// How much two pictures of one size differ, in whole pixels of ink.
double InkApart(const QImage& a, const QImage& b) {
    double apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            apart += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) / 255.0;
        }
    }
    return apart;
}

QImage Shot(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool Ink(QRgb pixel) {
    return qGray(pixel) < 128;
}

bool Ground(QRgb pixel) {
    return qGray(pixel) > 240;
}

// The rows of the strike: where the marked field draws on what was ground.
QList<int> StrikeRows(const QImage& plain, const QImage& marked) {
    QList<int> rows;
    for (int y = 0; y < plain.height(); ++y) {
        int drawn = 0;
        for (int x = 0; x < plain.width(); ++x) {
            if (Ground(plain.pixel(x, y)) && !Ground(marked.pixel(x, y))) ++drawn;
        }
        if (drawn >= 8) rows << y;
    }
    return rows;
}

enum class Kind { Edit, Label, Box };

// A result field as the forms have them, alone in a white window.
struct Field {
    Field(Kind kind, double points, const QString& text) : window(std::make_unique<QWidget>()) {
        window->setAutoFillBackground(true);
        QPalette white = window->palette();
        white.setColor(QPalette::Window, Qt::white);
        window->setPalette(white);
        window->resize(260, 160);
        switch (kind) {
            case Kind::Edit: {
                auto* edit = new QLineEdit(text, window.get());
                edit->setGeometry(8, 8, 129, points > 10 ? 33 : 25);
                control = edit;
                break;
            }
            case Kind::Label: {
                auto* label = new QLabel(text, window.get());
                label->move(8, 8);
                control = label;
                break;
            }
            case Kind::Box: {
                auto* box = new calc::TextBox(window.get());
                box->setPlainText(text);
                box->setGeometry(8, 8, 193, 137);
                control = box;
                break;
            }
        }
        control->setFont(Song(points));
        // No caret: it blinks.
        control->setFocusPolicy(Qt::NoFocus);
        if (auto* label = qobject_cast<QLabel*>(control)) label->adjustSize();
        window->show();
        // The box lays its text out again once shown.
        QCoreApplication::processEvents();
    }

    void Mark(bool on) {
        calc::MarkOutOfDate(control, on);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QWidget> window;
    QWidget* control = nullptr;
};

}  // namespace

class LegibleTextTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void initTestCase() { calc::probe::PrepareApplication(); }

    // "l1I O0": each pair apart by at least 0.45 of the letter size in
    // whole pixels of ink (the Song face's own Latin letters give l and 1,
    // and O and 0, as good as alike), at each size of the forms on screens
    // of single and double density.
    void latinLettersStandApart_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("scale");
        for (int scale : {1, 2}) {
            for (double points : kDesignPoints) {
                QTest::addRow("%g pt, scale %d", points, scale) << points << scale;
            }
        }
    }
    void latinLettersStandApart() {
#ifdef Q_OS_WIN
        QSKIP("Windows has the Song face the forms name (SimSun) and no stand-in for it");
#endif
        QFETCH(double, points);
        QFETCH(int, scale);
        const QFont font = Song(points * scale);
        const double least = 0.45 * QFontInfo(font).pixelSize();
        const QString shown = QStringLiteral("l1I O0");
        for (const auto& [a, b] : {std::pair{'l', '1'}, {'O', '0'}, {'I', '1'}}) {
            const double apart = InkApart(Glyph(font, QLatin1Char(a)), Glyph(font, QLatin1Char(b)));
            QVERIFY2(apart >= least, qPrintable(QStringLiteral("%1 and %2 of \"%3\" apart by %4")
                                                    .arg(QLatin1Char(a))
                                                    .arg(QLatin1Char(b))
                                                    .arg(shown)
                                                    .arg(apart)));
        }
    }

    // At 9 pt, the smallest text of the forms (12 pixels), an l drawn as a
    // stem with a flag and a foot differs from the 1 in under 7 pixels of
    // ink (6.8 with the Latin face the forms had before), and "Glu(mmol/l)"
    // read as "G1u(mmo1/1)". An l whose tail turns right has a stroke the 1
    // lacks: 8 pixels apart. Between the two lies the least we accept.
    void lAndOneApartAtNinePoints() {
#ifdef Q_OS_WIN
        QSKIP("Windows has the Song face the forms name (SimSun) and no stand-in for it");
#endif
        constexpr double kLeastApart = 7.5;  // pixels of ink, at 12 pixels a letter
        const QFont font = Song(9);
        QCOMPARE(QFontInfo(font).pixelSize(), 12);
        const double apart = InkApart(Glyph(font, QLatin1Char('l')), Glyph(font, QLatin1Char('1')));
        QVERIFY2(apart >= kLeastApart,
                 qPrintable(QStringLiteral("l and 1 apart by %1 at 9 pt").arg(apart)));
    }

    // The Latin face takes the width of the Song face's half-width letters,
    // which the forms were laid out for, and the Chinese characters stay
    // the Song face's own.
    void widthsAndChineseStayTheSongFaces_data() {
        QTest::addColumn<double>("points");
        for (double points : kDesignPoints) {
            QTest::addRow("%g pt", points) << points;
        }
    }
    void widthsAndChineseStayTheSongFaces() {
#ifdef Q_OS_WIN
        QSKIP("Windows has the Song face the forms name (SimSun) and no stand-in for it");
#endif
        QFETCH(double, points);
        const QFont font = Song(points);
        QFont song(QStringLiteral("AR PL UMing CN"));
        song.setPointSizeF(points);
        const QFontMetrics fm(font);
        const QFontMetrics songFm(song);
        for (const char* caption :
             {"BUN(mmol/L)", "Na+(mmol/L)", "10～70 g/L", "CRP[mg/L]", "PaO2(mmHg)", "Scr(µmol/L)",
              "GFR[mL/min/1.73m²]", "0123456789.-%"}) {
            const QString text = QString::fromUtf8(caption);
            QCOMPARE(fm.horizontalAdvance(text), songFm.horizontalAdvance(text));
        }
        // Letter by letter too: every printable ASCII character and the
        // signs of the units.
        for (char16_t c = 0x20; c < 0x7F; ++c) {
            QCOMPARE(fm.horizontalAdvance(QChar(c)), songFm.horizontalAdvance(QChar(c)));
        }
        for (const char* sign : {"°", "²", "×", "µ"}) {
            const QString text = QString::fromUtf8(sign);
            QCOMPARE(fm.horizontalAdvance(text), songFm.horizontalAdvance(text));
        }
        for (const char* chinese : {"肿", "胀", "关", "节", "数", "：", "（", "～"}) {
            const QChar c = QString::fromUtf8(chinese).at(0);
            QCOMPARE(InkApart(Glyph(font, c), Glyph(song, c)), 0.0);
        }
        QVERIFY(InkApart(Glyph(font, QLatin1Char('l')), Glyph(song, QLatin1Char('l'))) > 0);
        QVERIFY(qAbs(fm.height() - songFm.height()) <= (points > 13 ? 2 : 1));
    }

    // Struck out, "185" and "195" still differ along the strike, and no
    // stroke of a digit is drawn over there: every pixel of ink of the plain
    // digits stays darker than the strike. The font carries the strike-out,
    // and clearing the mark gives the field back as it was.
    void struckOutDigitsKeepTheirStrokes_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("before");  // the text, then "1" for "9"
        for (double points : {9.0, 12.0, 14.25}) {
            QTest::addRow("edit %g pt", points) << Kind::Edit << points << "185";
            QTest::addRow("edit %g pt, 35689", points) << Kind::Edit << points << "3.56/8.89";
            QTest::addRow("label %g pt", points) << Kind::Label << points << "185分";
            QTest::addRow("box %g pt", points) << Kind::Box << points << "评分：185分";
        }
    }
    void struckOutDigitsKeepTheirStrokes() {
        QFETCH(Kind, kind);
        QFETCH(double, points);
        QFETCH(QString, before);
        QString after = before;
        after.replace(QLatin1Char('8'), QLatin1Char('9'));

        Field one(kind, points, before);
        Field other(kind, points, after);
        const QImage plain = Shot(one.control);
        const QPalette palette = one.control->palette();
        one.Mark(true);
        other.Mark(true);
        QVERIFY(one.control->font().strikeOut());
        QCOMPARE(one.control->palette(), palette);
        const QImage marked = Shot(one.control);
        const QImage otherMarked = Shot(other.control);

        const QList<int> rows = StrikeRows(plain, marked);
        QVERIFY2(!rows.isEmpty(), "no strike drawn");
        QVERIFY2(rows.size() <= 2,
                 qPrintable(QStringLiteral("a strike %1 rows high").arg(rows.size())));
        for (int y : rows) {
            int strike = 255;
            for (int x = 0; x < plain.width(); ++x) {
                if (Ground(plain.pixel(x, y)) && !Ground(marked.pixel(x, y))) {
                    strike = std::min(strike, qGray(marked.pixel(x, y)));
                }
            }
            for (int x = 0; x < plain.width(); ++x) {
                if (Ink(plain.pixel(x, y))) {
                    QVERIFY2(qGray(marked.pixel(x, y)) < strike - 20,
                             qPrintable(QStringLiteral("stroke at %1,%2 covered").arg(x).arg(y)));
                }
            }
        }
        // Wherever the two texts differ plainly, they still differ struck out.
        const QImage otherPlain = [&] {
            Field fresh(kind, points, after);
            return Shot(fresh.control);
        }();
        int differing = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                const QRgb a = plain.pixel(x, y);
                const QRgb b = otherPlain.pixel(x, y);
                if (!((Ink(a) && Ground(b)) || (Ground(a) && Ink(b)))) continue;
                ++differing;
                QVERIFY2(std::abs(qGray(marked.pixel(x, y)) - qGray(otherMarked.pixel(x, y))) > 40,
                         qPrintable(before + QStringLiteral(" struck out reads as ") + after +
                                    QStringLiteral(" at %1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY(differing > 0);

        one.Mark(false);
        QVERIFY(!one.control->font().strikeOut());
        QCOMPARE(Shot(one.control), plain);
    }

    // A new face for a struck-out field keeps the strike on the font and off
    // the digits.
    void aNewFaceWhileStruckOut() {
        Field field(Kind::Edit, 9, QStringLiteral("185"));
        field.Mark(true);
        field.control->setFont(Song(12));
        QCoreApplication::processEvents();
        QVERIFY(field.control->font().strikeOut());
        QCOMPARE(field.control->font().pointSizeF(), 12.0);
        field.Mark(false);
        const QImage plain = Shot(field.control);
        field.Mark(true);
        const QList<int> rows = StrikeRows(plain, Shot(field.control));
        QVERIFY(!rows.isEmpty());
        QVERIFY(rows.size() <= 2);
    }
};

QTEST_MAIN(LegibleTextTest)
#include "legible_text_test.moc"
