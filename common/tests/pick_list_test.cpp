// The pick-list filler shared by the windows: a core's items, as plain
// texts or through the part that holds their text, listed in order and the
// shown one written in the edit text with no item selected.
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <functional>

#include "classic_form.h"

namespace {

// Items as the cores hold them: plain UTF-8 texts, or texts with points.
constexpr const char* kSexes[] = {"男", "女"};
constexpr const char* kUnits[] = {"mg/dl", "umol/L"};
struct PointedItem {
    const char* text;
    int points;
};
constexpr PointedItem kDurations[] = {{">24小时", 0}, {"6—24小时", 1}, {"<6小时", 3}};

}  // namespace

using Filler = std::function<void(QComboBox*)>;
Q_DECLARE_METATYPE(Filler)

class PickListTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void itemsInOrderAndTheShownTextWithNoItemSelected_data() {
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shown");
        const Filler sexes = [](QComboBox* combo) { calc::FillPickList(combo, kSexes, kSexes[0]); };
        const Filler units = [](QComboBox* combo) { calc::FillPickList(combo, kUnits, kUnits[1]); };
        const Filler durations = [](QComboBox* combo) {
            calc::FillPickList(combo, kDurations, kDurations[1], &PointedItem::text);
        };
        const Filler texts = [](QComboBox* combo) {
            calc::FillPickList(combo, QStringList{"a", "b"}, QStringLiteral("b"));
        };
        QTest::newRow("texts, the first shown") << sexes << QStringList{"男", "女"} << "男";
        QTest::newRow("texts, the last shown")
            << units << QStringList{"mg/dl", "umol/L"} << "umol/L";
        QTest::newRow("items through their texts")
            << durations << QStringList{">24小时", "6—24小时", "<6小时"} << "6—24小时";
        QTest::newRow("a list of texts") << texts << QStringList{"a", "b"} << "b";
    }
    void itemsInOrderAndTheShownTextWithNoItemSelected() {
        QFETCH(Filler, fill);
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        QComboBox combo;
        combo.setEditable(true);  // as the forms design their pick-lists
        fill(&combo);

        QStringList listed;
        for (int i = 0; i < combo.count(); ++i) listed << combo.itemText(i);
        QCOMPARE(listed, items);
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(combo.currentText(), shown);
    }

    // What is typed stays as typed: the start of an item is not completed,
    // and Enter adds nothing to the list.
    void typedTextStaysAsTyped() {
        QComboBox combo;
        combo.setEditable(true);
        calc::FillPickList(&combo, kUnits, kUnits[1]);
        combo.show();
        QVERIFY(QTest::qWaitForWindowActive(&combo));
        combo.clearEditText();
        QTest::keyClicks(combo.lineEdit(), QStringLiteral("mg"));
        QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
        QCOMPARE(combo.currentText(), QString("mg"));
        QCOMPARE(combo.count(), 2);
    }
};

QTEST_MAIN(PickListTest)
#include "pick_list_test.moc"
