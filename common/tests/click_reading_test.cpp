// A click's table of inputs: the fields it fills from the controls named in
// it, and the controls it lists for the result marks, in the table's order,
// those that do not count left out.
#include "click_reading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <string>

#include "guarded_test.h"

namespace {

enum class Unit { None, Mg, Umol };

// The fields of a made-up core, in an order of their own.
struct Fields {
    std::string amount;
    std::string sex = "unread";
    bool fasting = false;
    Unit unit = Unit::None;
    std::string factor;  // counts only with the second unit
};

using F = Fields;
constexpr calc::Input<F> kInputs[] = {
    {.control = "Combo", .key = "sex", .label = "性别", .text = &F::sex},
    {.control = "Amount", .key = "amount", .label = "量", .text = &F::amount},
    {.control = "Fasting", .key = "fasting", .label = "空腹", .ticked = &F::fasting},
    {.control = "Mg",
     .key = "unit",
     .label = "单位",
     .choose = [](F& f) { f.unit = Unit::Mg; },
     .word = "mg"},
    {.control = "Umol",
     .key = "unit",
     .label = "单位",
     .choose = [](F& f) { f.unit = Unit::Umol; },
     .word = "umol"},
    {.control = "Factor",
     .key = "factor",
     .label = "系数",
     .text = &F::factor,
     .counts = [](const F& f) { return f.unit == Unit::Umol; }},
};

}  // namespace

class ClickReadingTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void fieldsAndInputs_data() {
        QTest::addColumn<int>("chosen");  // the option checked: 0 none, 1, 2
        QTest::addColumn<bool>("fasting");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("inputs");
        const QStringList all{"Combo", "Amount", "Fasting", "Mg", "Umol"};
        QTest::newRow("no option chosen: the default unit") << 0 << false << int(Unit::None) << all;
        QTest::newRow("first option") << 1 << true << int(Unit::Mg) << all;
        QTest::newRow("second option: the factor counts")
            << 2 << false << int(Unit::Umol) << all + QStringList{"Factor"};
    }
    void fieldsAndInputs() {
        QFETCH(int, chosen);
        QFETCH(bool, fasting);
        QFETCH(int, unit);
        QFETCH(QStringList, inputs);

        QWidget form;
        auto* amount = new QLineEdit("7,40", &form);
        auto* combo = new QComboBox(&form);
        combo->setEditable(true);
        combo->setEditText("男 ");
        auto* check = new QCheckBox(&form);
        check->setChecked(fasting);
        auto* mg = new QRadioButton(&form);
        auto* umol = new QRadioButton(&form);
        mg->setChecked(chosen == 1);
        umol->setChecked(chosen == 2);
        auto* factor = new QLineEdit("1.233", &form);
        amount->setObjectName("Amount");
        combo->setObjectName("Combo");
        check->setObjectName("Fasting");
        mg->setObjectName("Mg");
        umol->setObjectName("Umol");
        factor->setObjectName("Factor");

        const auto read = calc::ReadClick(&form, kInputs);

        QCOMPARE(read.fields.amount, std::string("7,40"));
        QCOMPARE(read.fields.sex, std::string("男 "));
        QCOMPARE(read.fields.fasting, fasting);
        QCOMPARE(int(read.fields.unit), unit);
        // Read whether it counts or not.
        QCOMPARE(read.fields.factor, std::string("1.233"));
        QStringList names;
        for (const QWidget* input : read.inputs) names << input->objectName();
        QCOMPARE(names, inputs);
    }

    // A control the form lacks is left out, with a warning that names it.
    void aMissingControlIsLeftOut() {
        QWidget form;
        auto* amount = new QLineEdit("5", &form);
        amount->setObjectName("Amount");
        QTest::ignoreMessage(QtWarningMsg, "no control Combo for the input sex");
        QTest::ignoreMessage(QtWarningMsg, "no control Fasting for the input fasting");
        QTest::ignoreMessage(QtWarningMsg, "no control Mg for the input unit");
        QTest::ignoreMessage(QtWarningMsg, "no control Umol for the input unit");
        QTest::ignoreMessage(QtWarningMsg, "no control Factor for the input factor");
        const auto read = calc::ReadClick(&form, kInputs);
        QCOMPARE(read.fields.amount, std::string("5"));
        QCOMPARE(read.fields.sex, std::string("unread"));
        QCOMPARE(read.inputs, QList<QWidget*>{amount});
    }
};

QTEST_MAIN(ClickReadingTest)
#include "click_reading_test.moc"
