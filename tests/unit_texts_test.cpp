// Every text a window shows, speaks or gives as a caution writes its units
// so that none reads as a number: litre as L ("mL", "mmol/L"), never as an
// l the eye takes for a 1. Built once per program (each program's windows in
// a binary of their own): PROGRAM_WINDOW_HEADER names its window header.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <memory>

#include "field_caution.h"
#include "form_probe.h"
#include "unit_spelling.h"

#include PROGRAM_WINDOW_HEADER
#if defined(WINDOWS_OF_TAVREL)
#include "frmpicture.h"
#endif

namespace {

// A window as the program shows it, and the buttons that bring each of its
// panels up (none: the window is one panel).
struct Window {
    const char* name;
    std::function<QWidget*()> make;
    QStringList panels;
};

QList<Window> Windows() {
#if defined(WINDOWS_OF_TAVREL)
    return {{"FrmMain", [] { return new das28::FrmMain; }, {}},
            {"frmpicture", [] { return new das28::FrmPicture(nullptr); }, {}}};
#elif defined(WINDOWS_OF_MIROBEL)
    return {{"Demo", [] { return new caphos::Demo; }, {}}};
#elif defined(WINDOWS_OF_KESTRANE)
    return {{"frmmain",
             [] { return new renal::FrmMain; },
             {"Option1", "Option5", "Option6", "Option7", "Option8"}}};
#elif defined(WINDOWS_OF_OVIDAN)
    return {{"frmmain", [] { return new pneumonia::FrmMain; }, {}}};
#elif defined(WINDOWS_OF_LUNFAR)
    return {{"frmmain", [] { return new stone::FrmMain; }, {}}};
#endif
}

// Every text a control shows or gives a screen reader, named for the fault.
QList<std::pair<QString, QString>> TextsOf(QWidget* window) {
    QList<std::pair<QString, QString>> texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window) && w != window) continue;
        const QString name = w->objectName();
        texts.append({name + " title", w->windowTitle()});
        texts.append({name + " tip", w->toolTip()});
        if (auto* label = qobject_cast<QLabel*>(w)) texts.append({name, label->text()});
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.append({name, button->text()});
        if (auto* edit = qobject_cast<QLineEdit*>(w)) texts.append({name, edit->text()});
        if (auto* box = qobject_cast<QPlainTextEdit*>(w)) texts.append({name, box->toPlainText()});
        if (auto* box = qobject_cast<QTextEdit*>(w)) texts.append({name, box->toPlainText()});
        if (auto* list = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                texts.append({name + " item", list->itemText(i)});
        }
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
            texts.append({name + " heard", a->text(QAccessible::Name)});
            texts.append({name + " described", a->text(QAccessible::Description)});
        }
    }
    return texts;
}

// Values at and beyond the edges of every range the programs hold, and in
// the zones where a unit slip is offered: below and above the usual values
// of each quantity in either unit.
const QStringList kProbeValues{"-1",  "0",   "0.001", "0.05", "0.09", "0.5",  "1.2",  "4",
                               "9",   "36",  "50",    "61",   "88.4", "101",  "150",  "151",
                               "300", "500", "1500",  "3001", "3500", "5000", "50000"};

}  // namespace

class UnitTextsTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void initTestCase() { calc::probe::PrepareApplication(); }

    void noUnitReadsAsANumber_data() {
        QTest::addColumn<int>("window");
        const QList<Window> windows = Windows();
        for (int i = 0; i < windows.size(); ++i) QTest::newRow(windows[i].name) << i;
    }

    // What each panel shows and a screen reader hears, and the caution of
    // every number field at the probe values, under each item of every
    // pick-list (a unit list changes the range of its field).
    void noUnitReadsAsANumber() {
        QFETCH(int, window);
        const Window shown = Windows().at(window);
        std::unique_ptr<QWidget> form(shown.make());
        QVERIFY(calc::probe::ShowActive(form.get()));
        QStringList panels = shown.panels;
        if (panels.isEmpty()) panels << QString();
        QStringList faults;
        auto check = [&faults](const QString& where, const QString& text) {
            for (const std::string& slip : calc::probe::LitreSlips(text.toStdString())) {
                faults << QStringLiteral("%1: \"%2\" in \"%3\"")
                              .arg(where, QString::fromStdString(slip), text);
            }
        };
        int cautions = 0;
        int numberFields = 0;
        for (const QString& panel : panels) {
            if (!panel.isEmpty()) {
                QTest::mouseClick(
                    calc::probe::Child<QAbstractButton>(form.get(), qPrintable(panel)),
                    Qt::LeftButton);
            }
            for (const auto& [where, text] : TextsOf(form.get())) check(panel + " " + where, text);

            QList<QComboBox*> lists;
            for (QComboBox* list : form->findChildren<QComboBox*>()) {
                if (list->isVisibleTo(form.get()) && list->count() > 0) lists << list;
            }
            QList<QLineEdit*> fields;
            for (QLineEdit* field : form->findChildren<QLineEdit*>()) {
                if (field->isVisibleTo(form.get()) && !field->isReadOnly() &&
                    !qobject_cast<QComboBox*>(field->parentWidget())) {
                    fields << field;
                }
            }
            numberFields += fields.size();
            // Each list in turn through its items, the others as they are.
            QList<std::pair<QComboBox*, int>> settings{{nullptr, -1}};
            for (QComboBox* list : lists) {
                for (int i = 0; i < list->count(); ++i) settings.append({list, i});
            }
            for (const auto& [list, item] : settings) {
                if (list) list->setCurrentIndex(item);
                for (QLineEdit* field : fields) {
                    const QString before = field->text();
                    for (const QString& value : kProbeValues) {
                        field->setText(value);
                        const QString caution = calc::CautionOf(field);
                        if (!caution.isEmpty()) ++cautions;
                        check(QStringLiteral("%1 %2 = %3").arg(panel, field->objectName(), value),
                              caution);
                    }
                    field->setText(before);
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The probe values reach the ranges: a window with number fields
        // gives cautions.
        if (numberFields > 0) QVERIFY(cautions > 0);
    }
};

QTEST_MAIN(UnitTextsTest)
#include "unit_texts_test.moc"
