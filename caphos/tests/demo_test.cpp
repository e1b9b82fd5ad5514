#include "demo.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "about_box.h"
#include "caphos_core.h"
#include "circular_gauge.h"
#include "control_text.h"
#include "form_probe.h"
#include "form_skin.h"
#include "form_steps.h"
#include "notes_window.h"
#include "number_field.h"
#include "number_text.h"
#include "outcome.h"
#include "plausible_range.h"
#include "remind.h"
#include "result_copy.h"
#include "result_marks.h"
#include "skin_button.h"

namespace {

const QString kCaption = QStringLiteral("Mirobel                 ");
const QString kClickedCaption = QStringLiteral("Mirobel");
const QString kStartText = QStringLiteral("0");
const QStringList& kAllSigns = calc::probe::kAllMarkSigns;

// How a text reaches a field: the keys, an input method in full-width mode,
// the same with the Chinese decimal point, a paste of full-width text.
using calc::probe::Entry;
using calc::probe::kEntryNames;

const calc::PlausibleRange& RangeOf(const QString& field) {
    return calc::probe::RangeOf(caphos::kPlausibleRanges, field);
}

using calc::probe::Action;
using calc::probe::CautionLooks;
using calc::probe::CautionShown;
using calc::probe::kSentinel;
using calc::probe::Step;

// The worked examples of the copy: calcium 2.5 and phosphate 1.6 mmol/L
// multiplied; total calcium 2.1 mmol/L corrected for albumin 30 g/L.
const QList<Step> kProductSteps{
    {Action::Type, "Text1", "2.5"}, {Action::Type, "Text2", "1.6"}, {Action::Click, "CmdMultiply"}};
const QList<Step> kCorrectedSteps{
    {Action::Type, "Text3", "2.1"}, {Action::Type, "Text4", "30"}, {Action::Click, "CmdCorrect"}};
QString ProductSummary() {
    return QStringList{
        "钙磷乘积",
        "Mirobel 版本 " + QStringLiteral(PROGRAM_VERSION),
        "计算时间：2026-03-05 09:07",
        "血钙：2.5 mmol/L",
        "血磷：1.6 mmol/L",
        "钙磷乘积：49.54 mg²/dL²",
        "依据：Ca × P (mmol/L) × 12.3839 = mg²/dL²; targets: KDOQI bone metabolism guidelines, "
        "2003 and 2005",
        "仅供临床参考",
    }
        .join('\n');
}
QString CorrectedSummary() {
    return QStringList{
        "校正钙",
        "Mirobel 版本 " + QStringLiteral(PROGRAM_VERSION),
        "计算时间：2026-03-05 09:07",
        "血清总钙：2.1 mmol/L",
        "血清白蛋白：30 g/L",
        "校正钙：2.30 mmol/L",
        "依据：Payne RB et al.; Br Med J, 1973 (its SI form)",
        "仅供临床参考",
    }
        .join('\n');
}

// The texts of every named field, and the gauge, to show that a copy
// changes none.
QStringList FieldTexts(const QWidget* window) {
    QStringList texts;
    for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
        texts << field->objectName() + "=" + field->text();
    }
    texts << "gauge=" +
                 QString::number(window->findChild<skin::CircularGauge*>("ProductGauge")->value());
    return texts;
}

}  // namespace

class DemoTest : public calc::probe::WindowTest<caphos::Demo> {
    Q_OBJECT

  private:
    QLineEdit* Field(const char* name) { return Child<QLineEdit>(name); }
    skin::CircularGauge* Gauge() { return Child<skin::CircularGauge>("ProductGauge"); }
    void Enter(const char* name, const QString& ascii, Entry way) {
        calc::probe::EnterAs(Field(name), ascii, way);
    }
    // The results that show the out-of-date mark, each with its signs.
    QStringList Marked() {
        return calc::probe::Marked(
            {Child<QWidget>("Text5"), Child<QWidget>("ProductGauge"), Child<QWidget>("Text6")});
    }

    // The clipboard holds the summary, and a table with the result and the source.
    void VerifyCopied(const QString& summary, const char* result, const char* source) {
        const QString rounded = result == QStringLiteral("Text5") ? "49.54" : "2.30";
        calc::probe::VerifyCopied(summary,
                                  {"<b>" + rounded, QString::fromUtf8(source).toHtmlEscaped()});
    }

  private slots:
    void startsWithZerosTheGaugeAtZeroAndTheBlanksInTheCaption() {
        QCOMPARE(window->objectName(), QString("Demo"));
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}) {
            QCOMPARE(Field(name)->text(), kStartText);
        }
        QCOMPARE(Gauge()->value(), 0);
        // The caption with its seventeen trailing blanks, as designed.
        QCOMPARE(window->windowTitle(), QString("Mirobel") + QString(17, QLatin1Char(' ')));
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window->size(), QSize(7455 / 15, 4470 / 15));
        QCOMPARE(Child<skin::FormSkin>("SkinFrame")->geometry(), window->rect());
        QCOMPARE(calc::probe::FocusedControl(), Field("Text1"));
        QVERIFY(!window->windowIcon().isNull());
    }

    // Places in twips within the skin or a frame, and the design fonts.
    void everyControlAtItsPlaceInItsFont_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<double>("points");  // 0: the window's font
        const auto row = [](const char* control, const char* container, QRect twips,
                            double points) {
            QTest::newRow(control) << control << container << twips << points;
        };
        row("Frame2", "SkinFrame", QRect(240, 720, 6915, 1755), 0);
        row("Text1", "Frame2", QRect(120, 600, 1215, 375), 14.25);
        row("CmdMultiply", "Frame2", QRect(1440, 600, 855, 375), 14.25);
        row("Text2", "Frame2", QRect(2400, 600, 1215, 375), 14.25);
        row("ProductGauge", "Frame2", QRect(3960, 240, 1455, 1335), 10.5);
        row("Text5", "Frame2", QRect(5520, 1200, 1215, 375), 14.25);
        row("Frame1", "SkinFrame", QRect(240, 2640, 6915, 1275), 0);
        row("Text3", "Frame1", QRect(120, 600, 1215, 375), 14.25);
        row("CmdCorrect", "Frame1", QRect(1440, 600, 855, 375), 14.25);
        row("Text4", "Frame1", QRect(2400, 600, 1215, 375), 14.25);
        row("CmdEquals", "Frame1", QRect(3720, 600, 855, 375), 14.25);
        row("Text6", "Frame1", QRect(4680, 600, 1215, 375), 14.25);
        row("CmdAbout", "SkinFrame", QRect(5640, 3960, 1455, 375), 10.5);
    }

    void everyControlAtItsPlaceInItsFont() {
        QFETCH(QString, control);
        QFETCH(QString, container);
        QFETCH(QRect, twips);
        QFETCH(double, points);
        QWidget* w = Child<QWidget>(qPrintable(control));
        QCOMPARE(w->parentWidget()->objectName(), container);
        QCOMPARE(w->geometry(),
                 QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        if (points > 0) {
            QCOMPARE(w->font().pointSizeF(), points);
            QCOMPARE(w->font().family(), QStringLiteral("宋体"));
        } else {
            QCOMPARE(w->font(), window->font());
        }
    }

    // The labels sit above their fields and carry their captions, which also
    // name the fields for screen readers.
    void labelsNameTheirFields_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPoint>("twips");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::newRow("calcium") << "Label1" << QPoint(120, 360) << "Text1"
                                 << QStringLiteral("血钙浓度(mmol/L)");
        QTest::newRow("phosphate")
            << "Label2" << QPoint(2400, 360) << "Text2" << QStringLiteral("血磷浓度(mmol/L)");
        QTest::newRow("total calcium")
            << "Label3" << QPoint(120, 360) << "Text3" << QStringLiteral("血清总钙测定值(mmol/L)");
        QTest::newRow("albumin") << "Label4" << QPoint(2400, 360) << "Text4"
                                 << QStringLiteral("血清白蛋白测定值(g/L)");
    }

    void labelsNameTheirFields() {
        QFETCH(QString, label);
        QFETCH(QPoint, twips);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QLabel* l = Child<QLabel>(qPrintable(label));
        QCOMPARE(l->text(), caption);
        QCOMPARE(l->pos(), twips / 15);
        QCOMPARE(l->parentWidget(), Field(qPrintable(field))->parentWidget());
        QCOMPARE(calc::probe::AccessibleName(Field(qPrintable(field))), caption);
    }

    void resultsAndButtonsAreNamedForScreenReaders() {
        QVERIFY2(calc::probe::ControlsWithoutQuestion(window.data()).isEmpty(),
                 qPrintable(calc::probe::ControlsWithoutQuestion(window.data()).join('\n')));
        QVERIFY(!calc::probe::AccessibleName(Field("Text5")).isEmpty());
        QCOMPARE(calc::probe::AccessibleName(Field("Text6")), Child<QGroupBox>("Frame1")->title());
        for (const char* name : {"CmdMultiply", "CmdCorrect", "CmdEquals", "CmdAbout"}) {
            skin::SkinButton* button = Child<skin::SkinButton>(name);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), button->text());
        }
        QAccessibleInterface* gauge = QAccessible::queryAccessibleInterface(Gauge());
        QVERIFY(gauge && gauge->valueInterface());
    }

    // The product field: no border, red on the inactive-border colour, no tab stop.
    void theProductFieldIsAPlainRedField() {
        QLineEdit* product = Field("Text5");
        QVERIFY(!product->hasFrame());
        QCOMPARE(product->palette().color(QPalette::Text), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(product->palette().color(QPalette::Base), QColor(0xD4, 0xD0, 0xC8));
        QCOMPARE(product->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(product->alignment(), Qt::AlignCenter);
    }

    void tabOrder() {
        const QStringList expected{"Text2",     "CmdMultiply", "Text3",    "Text4", "CmdCorrect",
                                   "CmdEquals", "Text6",       "CmdAbout", "Text1"};
        QCOMPARE(calc::probe::TabWalk(expected.size()), expected);
    }

    void theProductMovesTheGauge_data() {
        QTest::addColumn<QString>("calcium");
        QTest::addColumn<QString>("phosphate");
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("gauge");
        QTest::newRow("to 6 o'clock") << "2.5"
                                      << "1.6"
                                      << "49.5356" << 50;
        QTest::newRow("rounded") << "2.2"
                                 << "1.5"
                                 << "40.86687" << 41;
        QTest::newRow("held at the maximum") << "4"
                                             << "3"
                                             << "148.6068" << 100;
        QTest::newRow("held at the minimum") << "-1"
                                             << "2"
                                             << "-24.7678" << 0;
    }

    void theProductMovesTheGauge() {
        QFETCH(QString, calcium);
        QFETCH(QString, phosphate);
        Gauge()->setValue(73);
        Type("Text1", calcium);
        Type("Text2", phosphate);
        Click("CmdMultiply");
        QTEST(Field("Text5")->text(), "product");
        QTEST(Gauge()->value(), "gauge");
        QCOMPARE(reminders, QStringList());
    }

    // The product is shown, but it is too large to read back as a whole
    // number: the gauge keeps its value and the user is told.
    void aProductBeyondWholeNumbersLeavesTheGauge() {
        Type("Text1", "2.5");
        Type("Text2", "1.6");
        Click("CmdMultiply");
        QCOMPARE(Gauge()->value(), 50);
        Type("Text1", "1e10");
        Type("Text2", "1");
        Click("CmdMultiply");
        QCOMPARE(Field("Text5")->text(), QString("123839000000"));
        QCOMPARE(Gauge()->value(), 50);
        QCOMPARE(reminders, QStringList{QString::fromUtf8(calc::kCalcFailedText)});
    }

    void unreadableInputChangesNothing_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("calcium empty") << "Text1"
                                       << "";
        QTest::newRow("calcium letters") << "Text1"
                                         << "abc";
        QTest::newRow("phosphate with a blank inside") << "Text2"
                                                       << "1 6";
    }

    void unreadableInputChangesNothing() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        Type("Text1", "2.5");
        Type("Text2", "1.6");
        Click("CmdMultiply");
        Type(qPrintable(field), text);
        Click("CmdMultiply");
        QCOMPARE(Field("Text5")->text(), QString("49.5356"));
        QCOMPARE(Gauge()->value(), 50);
        QCOMPARE(reminders.size(), 1);
    }

    // Typing into the product field does not move the gauge.
    void typingAProductLeavesTheGauge() {
        Type("Text1", "2.5");
        Type("Text2", "1.6");
        Click("CmdMultiply");
        Type("Text5", "80");
        QCOMPARE(Gauge()->value(), 50);
    }

    void bothCorrectionButtonsCorrect_data() {
        QTest::addColumn<QString>("albumin");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("low albumin") << "30"
                                     << "2.3";
        QTest::newRow("reference albumin") << "40"
                                           << "2.1";
        QTest::newRow("high albumin") << "50"
                                      << "1.9";
    }

    void bothCorrectionButtonsCorrect() {
        QFETCH(QString, albumin);
        QFETCH(QString, corrected);
        Type("Text3", "2.1");
        Type("Text4", albumin);
        for (const char* button : {"CmdCorrect", "CmdEquals"}) {
            Field("Text6")->clear();
            Click(button);
            QCOMPARE(Field("Text6")->text(), corrected);
        }
        QCOMPARE(Field("Text5")->text(), kStartText);
    }

    // Full-width digits and signs, the Chinese decimal point and a paste of
    // full-width text give the results of the ASCII texts, over the cases
    // above.
    void foldedInputGivesTheSameResults_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const auto row = [](const char* name, const char* button, const char* first,
                            const char* second) {
            QTest::newRow(name) << button << first << second;
        };
        row("product to 6 o'clock", "CmdMultiply", "2.5", "1.6");
        row("product rounded", "CmdMultiply", "2.2", "1.5");
        row("product held at the maximum", "CmdMultiply", "4", "3");
        row("product held at the minimum", "CmdMultiply", "-1", "2");
        row("product beyond whole numbers", "CmdMultiply", "1e10", "1");
        row("calcium letters", "CmdMultiply", "abc", "1.6");
        row("phosphate with a blank inside", "CmdMultiply", "2.5", "1 6");
        row("low albumin", "CmdCorrect", "2.1", "30");
        row("reference albumin", "CmdCorrect", "2.1", "40");
        row("high albumin", "CmdCorrect", "2.1", "50");
    }

    void foldedInputGivesTheSameResults() {
        QFETCH(QString, button);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const bool product = button == "CmdMultiply";
        const std::pair<const char*, QString> inputs[] = {{product ? "Text1" : "Text3", first},
                                                          {product ? "Text2" : "Text4", second}};
        const char* result = product ? "Text5" : "Text6";
        QStringList typed;
        for (Entry way : {Entry::Keys, Entry::InputMethod, Entry::InputMethodPoint, Entry::Paste}) {
            const char* wayName = kEntryNames[int(way)];
            reminders.clear();
            Gauge()->setValue(73);
            Field(result)->setText(kStartText);
            for (const auto& [name, text] : inputs) {
                Enter(name, text, way);
                QVERIFY2(Field(name)->text() == text, wayName);
                QVERIFY2(Field(name)->cursorPosition() == text.size(), wayName);
            }
            Click(qPrintable(button));
            const QStringList results{Field(result)->text(), QString::number(Gauge()->value()),
                                      reminders.join('|')};
            if (way == Entry::Keys) {
                typed = results;
            } else {
                QVERIFY2(results == typed, qPrintable(QString(wayName) + ": " + results.join('|') +
                                                      " instead of " + typed.join('|')));
            }
        }
    }

    // A calcium typed with full-width digits by an input method multiplies
    // as the ASCII one, with no reminder that it cannot be read.
    void aFullWidthCalciumMultipliesAsTyped() {
        Type("Text1", "1.6");
        Type("Text2", "2.5");
        Click("CmdMultiply");
        const QString product = Field("Text5")->text();
        const int gauge = Gauge()->value();
        QCOMPARE(product,
                 calc::FromStd(*caphos::ProductClick("1.6", "2.5").outcome.WrittenText("Text5")));
        Field("Text5")->setText(kStartText);
        Gauge()->setValue(73);

        calc::probe::RetypeThroughInputMethod(Field("Text1"), QStringLiteral("１.６"));
        QCOMPARE(Field("Text1")->text(), QString("1.6"));
        QCOMPARE(Field("Text1")->cursorPosition(), 3);
        Click("CmdMultiply");
        QCOMPARE(Field("Text5")->text(), product);
        QCOMPARE(Gauge()->value(), gauge);
        QCOMPARE(reminders, QStringList());
    }

    // The product and its gauge are marked while the calcium or phosphate
    // differ from the ones they were computed from, the corrected calcium
    // while the total calcium or albumin do; each button clears only its own.
    void changedInputsMarkTheirResults_data() {
        const QList<Step> both{{Action::Type, "Text1", "2.5"}, {Action::Type, "Text2", "1.6"},
                               {Action::Click, "CmdMultiply"}, {Action::Type, "Text3", "2.1"},
                               {Action::Type, "Text4", "40"},  {Action::Click, "CmdCorrect"}};
        const QString product = "Text5: " + kAllSigns.join(", ");
        const QString gauge = "ProductGauge: " + kAllSigns.join(", ");
        const QString corrected = "Text6: " + kAllSigns.join(", ");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QString>("productText");
        QTest::addColumn<int>("gaugeValue");
        QTest::addColumn<QString>("correctedText");
        const auto row = [&](const char* name, const QList<Step>& more, const QStringList& marked,
                             const char* productText = "49.5356", int gaugeValue = 50,
                             const char* correctedText = "2.1") {
            QTest::newRow(name) << both + more << marked << productText << gaugeValue
                                << correctedText;
        };
        row("the calcium changed", {{Action::Type, "Text1", "2.6"}}, {product, gauge});
        row("the phosphate changed", {{Action::Type, "Text2", "1.7"}}, {product, gauge});
        row("the total calcium changed", {{Action::Type, "Text3", "2.2"}}, {corrected});
        row("the albumin changed", {{Action::Type, "Text4", "30"}}, {corrected});
        row("the calcium put back",
            {{Action::Type, "Text1", "2.6"}, {Action::Type, "Text1", "2.5"}}, {});
        row("the same calcium retyped full-width", {{Action::InputMethod, "Text1", "2.5"}}, {});
        row("multiplied again",
            {{Action::Type, "Text1", "2.2"},
             {Action::Type, "Text2", "1.5"},
             {Action::Click, "CmdMultiply"}},
            {}, "40.86687", 41);
        row("corrected again", {{Action::Type, "Text4", "30"}, {Action::Click, "CmdCorrect"}}, {},
            "49.5356", 50, "2.3");
        row("corrected again by the equals button",
            {{Action::Type, "Text4", "30"}, {Action::Click, "CmdEquals"}}, {}, "49.5356", 50,
            "2.3");
        row("the correction leaves the product",
            {{Action::Type, "Text1", "2.6"},
             {Action::Type, "Text4", "30"},
             {Action::Click, "CmdCorrect"}},
            {product, gauge}, "49.5356", 50, "2.3");
        row("the product leaves the correction",
            {{Action::Type, "Text1", "2.2"},
             {Action::Type, "Text2", "1.5"},
             {Action::Type, "Text4", "30"},
             {Action::Click, "CmdMultiply"}},
            {corrected}, "40.86687", 41);
        row("an unreadable calcium writes nothing",
            {{Action::Type, "Text1", "abc"}, {Action::Click, "CmdMultiply"}}, {product, gauge});
        row("a product beyond whole numbers leaves the gauge",
            {{Action::Type, "Text1", "1e10"},
             {Action::Type, "Text2", "1"},
             {Action::Click, "CmdMultiply"}},
            {gauge}, "123839000000", 50);
        row("the user's own product",
            {{Action::Type, "Text5", "80"}, {Action::Type, "Text1", "2.6"}}, {gauge}, "80");
    }

    void changedInputsMarkTheirResults() {
        QFETCH(QList<Step>, steps);
        Do(steps);
        QTEST(Marked(), "marked");
        QTEST(Field("Text5")->text(), "productText");
        QTEST(Gauge()->value(), "gaugeValue");
        QTEST(Field("Text6")->text(), "correctedText");
    }

    // Nothing is marked before a click has shown a result.
    void startUpResultsAreNotMarked() {
        Type("Text1", "2.5");
        Type("Text4", "30");
        QCOMPARE(Marked(), QStringList());
    }

    void implausibleValuesGetACaution_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caution");
        QTest::addColumn<QString>("otherUnit");  // the hint in the caution; empty: none
        for (const calc::FieldRange& entry : caphos::kPlausibleRanges) {
            for (const auto& [what, value] : {std::pair{"at its low edge", entry.range.low},
                                              {"at its high edge", entry.range.high}}) {
                QTest::addRow("%s %s", entry.field, what)
                    << entry.field << calc::FromStd(calc::ResultText(value)) << false << "";
            }
        }
        const auto row = [](const char* name, const char* field, const char* text, bool caution,
                            const char* otherUnit = "") {
            QTest::newRow(name) << field << text << caution << otherUnit;
        };
        // Just outside, and a unit slip.
        row("Text1 just below", "Text1", "0.9", true);
        row("Text2 just below", "Text2", "0.1", true);
        row("Text3 just below", "Text3", "0.9", true);
        row("Text1 just above", "Text1", "4.6", true);
        row("Text1 in mg/dL", "Text1", "9.6", true, "若为 mg/dL：9.6 mg/dL ≈ 2.4 mmol/L");
        row("Text2 just above, in mg/dL", "Text2", "5.1", true,
            "若为 mg/dL：5.1 mg/dL ≈ 1.65 mmol/L");
        row("Text3 just above", "Text3", "4.6", true);
        row("Text3 in mg/dL", "Text3", "10", true, "若为 mg/dL：10 mg/dL ≈ 2.5 mmol/L");
        row("Text4 just above", "Text4", "70.1", true);
        // 9.9 g/dL would be 99 g/L, no more plausible: no other unit offered.
        row("Text4 just below", "Text4", "9.9", true);
        row("Text4 in g/dL", "Text4", "4", true, "若为 g/dL：4 g/dL ≈ 40 g/L");

        row("empty", "Text1", "", false);
        row("letters", "Text2", "abc", false);
        row("a number with letters after it", "Text4", "4g", false);
        row("plausible", "Text3", "2.1", false);
        row("the start-up text", "Text1", "0", false);
        row("zero written otherwise", "Text1", "0.0", true);
    }

    // A caution is advice: the results are the ones the clicks compute for
    // the same texts.
    void implausibleValuesGetACaution() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, caution);
        QFETCH(QString, otherUnit);
        QLineEdit* f = Field(qPrintable(name));
        const QColor designed = f->palette().color(QPalette::Base);
        QVERIFY(designed != QColor::fromRgb(calc::kCautionRgb));
        QCOMPARE(CautionShown(f), CautionLooks(QString(), designed));
        Type(qPrintable(name), text);
        const std::optional<std::string> expected =
            calc::CautionText(RangeOf(name), calc::ToStd(text));
        QVERIFY(!caution || expected);
        const QStringList looks =
            caution ? CautionLooks(calc::FromStd(*expected), QColor::fromRgb(calc::kCautionRgb))
                    : CautionLooks(QString(), designed);
        QCOMPARE(CautionShown(f), looks);
        QCOMPARE(calc::HasCaution(f), caution);
        if (!otherUnit.isEmpty()) {
            QVERIFY2(f->toolTip().contains(otherUnit), qPrintable(f->toolTip()));
        } else {
            QVERIFY2(!f->toolTip().contains(QStringLiteral("若为")), qPrintable(f->toolTip()));
        }

        QString texts[] = {"2.5", "1.6", "2.1", "40"};
        const int own = name.mid(4).toInt() - 1;
        texts[own] = text;
        for (int k = 0; k < 4; ++k) {
            if (k != own) Type(qPrintable(QString("Text%1").arg(k + 1)), texts[k]);
        }
        const caphos::ProductResult product =
            caphos::ProductClick(calc::ToStd(texts[0]), calc::ToStd(texts[1]));
        const calc::Outcome corrected =
            caphos::CorrectedCalciumClick(calc::ToStd(texts[2]), calc::ToStd(texts[3]));
        Click("CmdMultiply");
        Click("CmdCorrect");
        QCOMPARE(
            Field("Text5")->text(),
            calc::FromStd(product.outcome.WrittenText("Text5").value_or(calc::ToStd(kStartText))));
        QCOMPARE(Gauge()->value(),
                 std::clamp(product.gauge.value_or(0), Gauge()->minimum(), Gauge()->maximum()));
        QCOMPARE(Field("Text6")->text(),
                 calc::FromStd(corrected.WrittenText("Text6").value_or(calc::ToStd(kStartText))));
        const qsizetype failed = (product.outcome.failed ? 1 : 0) + (corrected.failed ? 1 : 0);
        QCOMPARE(reminders, QStringList(failed, QString::fromUtf8(calc::kCalcFailedText)));
        // Once read, a start-up text is checked as a typed one is.
        QCOMPARE(CautionShown(f), expected ? CautionLooks(calc::FromStd(*expected),
                                                          QColor::fromRgb(calc::kCautionRgb))
                                           : looks);
    }

    void rightAfterStartUpTheButtonsWriteTheirResults() {
        Click("CmdMultiply");
        QCOMPARE(Field("Text5")->text(), QString("0"));
        QCOMPARE(Gauge()->value(), 0);
        Click("CmdEquals");
        QCOMPARE(Field("Text6")->text(), QString("0.8"));
    }

    // A click on the skin's body or bar drops the caption's blanks; nothing else changes.
    void aClickOnTheSkinDropsTheCaptionsBlanks_data() {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("body") << QPoint(100, 280);
        QTest::newRow("title bar") << QPoint(200, 12);
    }

    void aClickOnTheSkinDropsTheCaptionsBlanks() {
        QFETCH(QPoint, point);
        skin::FormSkin* frame = Child<skin::FormSkin>("SkinFrame");
        QCOMPARE(frame->childAt(point), nullptr);
        QTest::mouseClick(frame, Qt::LeftButton, {}, point);
        QTRY_COMPARE(window->windowTitle(), kClickedCaption);
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(100, 280));
        QCOMPARE(window->windowTitle(), kClickedCaption);
        for (const char* name : {"Text1", "Text5", "Text6"}) {
            QCOMPARE(Field(name)->text(), kStartText);
        }
    }

    // Ctrl+Shift+C from a field copies the latest click's result with what
    // it was computed from: each button has its own inputs and source. The
    // copy changes no field.
    void theLatestResultIsCopiedWithItsInputs_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("product");
        QTest::newRow("the product") << kProductSteps << "Text2" << true;
        QTest::newRow("the product, from the product field") << kProductSteps << "Text5" << true;
        QTest::newRow("the corrected calcium") << kCorrectedSteps << "Text4" << false;
        QTest::newRow("the correction after the product")
            << kProductSteps + kCorrectedSteps << "Text1" << false;
        QTest::newRow("the product after the correction")
            << kCorrectedSteps + kProductSteps << "Text3" << true;
        QTest::newRow("the equals button corrects")
            << kProductSteps + QList<Step>{{Action::Type, "Text3", "2.1"},
                                           {Action::Type, "Text4", "30"},
                                           {Action::Click, "CmdEquals"}}
            << "Text1" << false;
        // The product is out of date, but it is not the latest result.
        QTest::newRow("the correction after the product, whose calcium changed")
            << kProductSteps + kCorrectedSteps + QList<Step>{{Action::Type, "Text1", "2.6"}}
            << "Text1" << false;
        // A click that writes nothing leaves the latest result.
        QTest::newRow("an unreadable albumin after the product")
            << kProductSteps + QList<Step>{{Action::Type, "Text3", "2.1"},
                                           {Action::Type, "Text4", "abc"},
                                           {Action::Click, "CmdCorrect"}}
            << "Text4" << true;
    }
    void theLatestResultIsCopiedWithItsInputs() {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, from);
        QFETCH(bool, product);
        Do(steps);
        reminders.clear();
        QApplication::clipboard()->setText(kSentinel);
        const QStringList texts = FieldTexts(window.data());
        Field(qPrintable(from))->setFocus();
        calc::probe::PressCopyKey(Field(qPrintable(from)));
        if (product) {
            VerifyCopied(ProductSummary(), "Text5", caphos::kProductSource);
        } else {
            VerifyCopied(CorrectedSummary(), "Text6", caphos::kCorrectedSource);
        }
        calc::probe::VerifyCopyConfirmed(window.data());
        QCOMPARE(FieldTexts(window.data()), texts);
        QCOMPARE(reminders, QStringList());
    }

    // The summary is the same whatever the caption shows (the skin's click
    // drops its trailing blanks); the start-up texts are read as any others.
    void theStartUpTextsAreCopiedAsRead() {
        const QString expected = QStringList{"钙磷乘积",
                                             "Mirobel 版本 " + QStringLiteral(PROGRAM_VERSION),
                                             "计算时间：2026-03-05 09:07",
                                             "血钙：0 mmol/L（需核对：超出常见范围 1～4.5 mmol/L）",
                                             "血磷：0 mmol/L（需核对：超出常见范围 0.2～5 mmol/L）",
                                             "钙磷乘积：0.00 mg²/dL²",
                                             "依据：" + QString::fromUtf8(caphos::kProductSource),
                                             "仅供临床参考"}
                                     .join('\n');
        Click("CmdMultiply");
        calc::probe::PressCopyKey(Field("Text1"));
        QCOMPARE(QApplication::clipboard()->text(), expected);
        QTest::mouseClick(Child<skin::FormSkin>("SkinFrame"), Qt::LeftButton, {}, QPoint(100, 280));
        QTRY_COMPARE(window->windowTitle(), kClickedCaption);
        QApplication::clipboard()->setText(kSentinel);
        calc::probe::PressCopyKey(Field("Text1"));
        QCOMPARE(QApplication::clipboard()->text(), expected);
    }

    // Results are rounded half away from zero from the value computed, not
    // from its 15-digit text: 2.125 is an exact half and goes up; 2.675 is
    // just below its half as a double and goes down, though its text ends
    // in 5.
    void theCorrectedCalciumIsRoundedFromItsValue_data() {
        QTest::addColumn<QString>("calcium");
        QTest::addColumn<QString>("albumin");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("copied");
        QTest::newRow("an exact half") << "2.125"
                                       << "40"
                                       << "2.125"
                                       << "校正钙：2.13 mmol/L";
        QTest::newRow("just below a half") << "2.675"
                                           << "40"
                                           << "2.675"
                                           << "校正钙：2.67 mmol/L";
        QTest::newRow("computed just below a half") << "2.1"
                                                    << "39.75"
                                                    << "2.105"
                                                    << "校正钙：2.10 mmol/L";
        QTest::newRow("computed just above a half") << "2.2"
                                                    << "39.25"
                                                    << "2.215"
                                                    << "校正钙：2.22 mmol/L";
    }
    void theCorrectedCalciumIsRoundedFromItsValue() {
        QFETCH(QString, calcium);
        QFETCH(QString, albumin);
        Do({{Action::Type, "Text3", calcium},
            {Action::Type, "Text4", albumin},
            {Action::Click, "CmdCorrect"}});
        QTEST(Field("Text6")->text(), "shown");
        calc::probe::PressCopyKey(Field("Text3"));
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        QVERIFY(lines.size() > 5);
        QTEST(lines[5], "copied");
    }

    // Without a result, or when the latest one no longer matches its inputs,
    // nothing is copied: the user is told why, the clipboard and the fields
    // keep their texts.
    void aMissingOrOutOfDateResultIsNotCopied_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("reminder");
        const QString none = QString::fromUtf8(calc::kNothingToCopy);
        const QString outOfDate = QString::fromUtf8(calc::kCopyOutOfDate);
        QTest::newRow("nothing clicked yet")
            << QList<Step>{{Action::Type, "Text1", "2.5"}, {Action::Type, "Text2", "1.6"}} << none;
        QTest::newRow("only an unreadable calcium")
            << QList<Step>{{Action::Type, "Text1", "abc"}, {Action::Click, "CmdMultiply"}} << none;
        // The gauge beside it is no result to copy on its own.
        const QString edited = QString::fromUtf8(calc::kCopyEdited);
        QTest::newRow("the product typed over")
            << kProductSteps + QList<Step>{{Action::Type, "Text5", "80"}} << edited;
        QTest::newRow("the corrected calcium typed over")
            << kCorrectedSteps + QList<Step>{{Action::Type, "Text6", "2.5"}} << edited;
        QTest::newRow("the calcium changed after the product")
            << kProductSteps + QList<Step>{{Action::Type, "Text1", "2.6"}} << outOfDate;
        QTest::newRow("the albumin changed after the correction")
            << kCorrectedSteps + QList<Step>{{Action::Type, "Text4", "40"}} << outOfDate;
        QTest::newRow("the albumin changed, the product before it")
            << kProductSteps + kCorrectedSteps + QList<Step>{{Action::Type, "Text4", "40"}}
            << outOfDate;
        QTest::newRow("an unreadable phosphate after the product")
            << kProductSteps +
                   QList<Step>{{Action::Type, "Text2", "x"}, {Action::Click, "CmdMultiply"}}
            << outOfDate;
    }
    void aMissingOrOutOfDateResultIsNotCopied() {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, reminder);
        Do(steps);
        reminders.clear();
        QApplication::clipboard()->setText(kSentinel);
        const QStringList texts = FieldTexts(window.data());
        const QStringList marks = Marked();
        calc::probe::PressCopyKey(Field("Text2"));
        QCOMPARE(reminders, QStringList{reminder});
        QCOMPARE(Clipboard(), kSentinel);
        QCOMPARE(FieldTexts(window.data()), texts);
        QCOMPARE(Marked(), marks);
    }

    // Each result field's context menu ends with the copy entry, after the
    // field's own entries; it copies what the key copies, the latest result
    // whichever field it is chosen on.
    void eachResultOffersTheCopyInItsMenu_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<bool>("product");
        QTest::newRow("the product, after the product") << "Text5" << kProductSteps << true;
        QTest::newRow("the corrected calcium, after the correction")
            << "Text6" << kCorrectedSteps << false;
        QTest::newRow("the product, after the correction")
            << "Text5" << kProductSteps + kCorrectedSteps << false;
        QTest::newRow("the corrected calcium, after the product")
            << "Text6" << kCorrectedSteps + kProductSteps << true;
    }
    void eachResultOffersTheCopyInItsMenu() {
        QFETCH(QString, name);
        QFETCH(QList<Step>, steps);
        QFETCH(bool, product);
        Do(steps);
        QApplication::clipboard()->setText(kSentinel);
        std::unique_ptr<QMenu> menu(calc::ResultContextMenu(Field(qPrintable(name))));
        const QList<QAction*> actions = menu->actions();
        QVERIFY(actions.size() > 1);
        QCOMPARE(actions.last()->text(), QString::fromUtf8(calc::kCopyEntry));
        actions.last()->trigger();
        if (product) {
            VerifyCopied(ProductSummary(), "Text5", caphos::kProductSource);
        } else {
            VerifyCopied(CorrectedSummary(), "Text6", caphos::kCorrectedSource);
        }
    }

    // F1 opens the clinical notes beside the window and active; F1 again
    // brings back the same notes, Escape closes them, and they close with
    // the window.
    void f1OpensTheClinicalNotes() {
        calc::probe::AskForChineseNotes();
        const QRect room = window->screen()->availableGeometry();
        window->move(room.topLeft());
        QTRY_COMPARE(window->frameGeometry().topLeft(), room.topLeft());
        QTest::keyClick(Field("Text1"), Qt::Key_F1);
        QPointer<QWidget> notes = calc::OpenNotesWindow(window.data());
        calc::probe::VerifyNotesShown(
            notes, QStringLiteral("Mirobel 临床说明"),
            {"Mirobel：钙磷乘积与白蛋白校正血钙", "乘积系数为 12.3839 而非 12.41",
             "血清白蛋白测定值", "复制结果和输入", "五个程序如何读取和显示数值"},
            {"## ", "Tavrel：", "Intended use"});
        if (QTest::currentTestFailed()) return;
        auto* text = notes->findChild<QTextBrowser*>("NotesText");
        // The offscreen screen leaves less than a readable width beside the
        // window: the notes take the side with more room and cover at most a
        // strip of the window's edge.
        QVERIFY(notes->frameGeometry().left() > window->frameGeometry().center().x());
        QVERIFY(notes->frameGeometry().intersected(window->frameGeometry()).width() <
                window->width() / 8);
        QCOMPARE(notes->screen(), window->screen());

        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        QTest::keyClick(Field("Text1"), Qt::Key_F1);
        QCOMPARE(calc::OpenNotesWindow(window.data()), notes.data());
        QTRY_COMPARE(QApplication::activeWindow(), notes.data());
        QCOMPARE(window->findChildren<QWidget*>("frmnotes").size(), 1);

        QTest::keyClick(text, Qt::Key_Escape);
        QTRY_VERIFY(!calc::OpenNotesWindow(window.data()));
        QVERIFY(window->isVisible());

        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        QTest::keyClick(Field("Text1"), Qt::Key_F1);
        QVERIFY(calc::OpenNotesWindow(window.data()));
        window->close();
        QTRY_VERIFY(!calc::OpenNotesWindow(window.data()));
    }

    void theAboutBoxShowsTitleAndVersionOnce() {
        Click("CmdAbout");
        QPointer<QWidget> about = calc::OpenAboutBox();
        QVERIFY(about);
        QCOMPARE(about->parentWidget(), nullptr);
        QCOMPARE(about->findChild<QLabel*>("Label1")->text(),
                 QStringLiteral("Mirobel计算版本 " PROGRAM_VERSION));
        Click("CmdAbout");
        QCOMPARE(calc::OpenAboutBox(), about.data());
    }

    void theAboutBoxOutlivesTheWindow() {
        Click("CmdAbout");
        QVERIFY(calc::OpenAboutBox());
        window->close();
        QVERIFY(!window->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete window;
        QVERIFY(calc::OpenAboutBox());
        QCOMPARE(calc::probe::VisibleWindows(), QStringList{calc::OpenAboutBox()->objectName()});
    }

    // A start-up text is no measurement until a click reads it: then an
    // albumin of "0" is cautioned as a typed 0 would be, and the corrected
    // calcium (2.9, as the formula gives it) says that it needs checking.
    void startUpTextsOutOfRangeAreCautionedOnceRead_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QStringList>("cautioned");  // fields with a range caution
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("labels");  // of the cautioned fields, in order
        QTest::newRow("untouched") << QList<Step>{} << QStringList{} << "Text6"
                                   << "0" << QStringList{};
        QTest::newRow("albumin left at its start")
            << QList<Step>{{Action::Type, "Text3", "2.1"}, {Action::Click, "CmdEquals"}}
            << QStringList{"Text4"} << "Text6"
            << "2.9" << QStringList{"血清白蛋白测定值(g/L)"};
        QTest::newRow("the product of start-up texts")
            << QList<Step>{{Action::Click, "CmdMultiply"}} << QStringList{"Text1", "Text2"}
            << "Text5"
            << "0" << QStringList{"血钙浓度(mmol/L)", "血磷浓度(mmol/L)"};
        QTest::newRow("all typed in range") << QList<Step>{{Action::Type, "Text3", "2.1"},
                                                           {Action::Type, "Text4", "30"},
                                                           {Action::Click, "CmdEquals"}}
                                            << QStringList{} << "Text6"
                                            << "2.3" << QStringList{};
    }
    void startUpTextsOutOfRangeAreCautionedOnceRead() {
        QFETCH(QList<Step>, steps);
        QFETCH(QStringList, cautioned);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        QFETCH(QStringList, labels);
        Do(steps);
        QCOMPARE(Field(qPrintable(result))->text(), shown);

        QList<std::pair<QString, QString>> inputs;
        for (const calc::FieldRange& entry : caphos::kPlausibleRanges) {
            QLineEdit* field = Field(entry.field);
            const bool expected = cautioned.contains(QLatin1String(entry.field));
            const QString caution = expected ? QString::fromStdString(*calc::CautionText(
                                                   entry.range, calc::ToStd(field->text())))
                                             : QString();
            QCOMPARE(calc::probe::CautionFaults(field, caution), QString());
            if (expected) inputs.append({labels[inputs.size()], caution});
        }
        const QString mark = inputs.isEmpty() ? QString() : calc::probe::NeedsCheckText(inputs);
        if (!steps.isEmpty()) {
            QCOMPARE(calc::probe::NeedsCheckFaults(Field(qPrintable(result)), mark), QString());
        }
        // The gauge shows the product's mark on its value.
        QCOMPARE(Gauge()->needsCheck(), result == "Text5" && !mark.isEmpty());
    }

    // The mark goes with the click that reads inputs needing no check.
    void aProductFromCheckedInputsLosesTheMark() {
        Click("CmdMultiply");
        QVERIFY(Gauge()->needsCheck());
        Do({{Action::Type, "Text1", "2.5"}, {Action::Type, "Text2", "1.6"}});
        QVERIFY(Gauge()->needsCheck());
        Click("CmdMultiply");
        QCOMPARE(Field("Text5")->text(), QStringLiteral("49.5356"));
        QVERIFY(!Gauge()->needsCheck());
        QCOMPARE(calc::probe::NeedsCheckFaults(Field("Text5"), {}), QString());
    }
};

QTEST_MAIN(DemoTest)
#include "demo_test.moc"
