// Each program's input tables name exactly the input controls of its forms:
// every control a table names is in a form, and every input control of a
// form (a line edit, a pick-list, a check box, an option) is named in a
// table, but the fields the results are written into. Built once per
// program (each program's windows in a binary of their own):
// PROGRAM_WINDOW_HEADER names its window header.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QtTest>
#include <functional>
#include <memory>

#include "form_probe.h"
#include "input_table.h"

#include PROGRAM_WINDOW_HEADER
#if defined(WINDOWS_OF_TAVREL)
#include "das28_core.h"
#elif defined(WINDOWS_OF_MIROBEL)
#include "caphos_core.h"
#elif defined(WINDOWS_OF_KESTRANE)
#include "renal_core.h"
#elif defined(WINDOWS_OF_OVIDAN)
#include "pneumonia_core.h"
#elif defined(WINDOWS_OF_LUNFAR)
#include "stone_core.h"
#endif

namespace {

template <typename Fields, std::size_t N>
void Add(QStringList& names, const calc::Input<Fields> (&inputs)[N]) {
    for (const calc::Input<Fields>& input : inputs) names << QString::fromLatin1(input.control);
}

struct Program {
    std::function<QWidget*()> make;
    QStringList panels;  // the buttons that bring each panel up
    QStringList inputs;  // every control its tables name
};

Program TheProgram() {
    Program p;
#if defined(WINDOWS_OF_TAVREL)
    p.make = [] { return new das28::FrmMain; };
    Add(p.inputs, das28::kInputs);
#elif defined(WINDOWS_OF_MIROBEL)
    p.make = [] { return new caphos::Demo; };
    Add(p.inputs, caphos::kProductInputs);
    Add(p.inputs, caphos::kCorrectionInputs);
#elif defined(WINDOWS_OF_KESTRANE)
    p.make = [] { return new renal::FrmMain; };
    p.panels = {"Option1", "Option5", "Option6", "Option7", "Option8"};
    Add(p.inputs, renal::kClearanceInputs);
    Add(p.inputs, renal::kCockcroftGaultInputs);
    Add(p.inputs, renal::kMdrdInputs);
    Add(p.inputs, renal::kDomesticInputs);
    Add(p.inputs, renal::kCystatinInputs);
#elif defined(WINDOWS_OF_OVIDAN)
    p.make = [] { return new pneumonia::FrmMain; };
    Add(p.inputs, pneumonia::kInputs);
#elif defined(WINDOWS_OF_LUNFAR)
    p.make = [] { return new stone::FrmMain; };
    Add(p.inputs, stone::kInputs);
#endif
    return p;
}

// A field a click writes its result into: it offers the copy in its menu.
bool IsResult(QWidget* field) {
    for (QAction* action : field->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        if (action->objectName() == QLatin1String("calcCopyAction")) return true;
    }
    return false;
}

// The input controls of a window, by object name.
QSet<QString> InputControls(QWidget* window) {
    QSet<QString> names;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool text =
            qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget());
        const bool input = (text && !IsResult(w)) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
        if (input) names << w->objectName();
    }
    return names;
}

}  // namespace

class InputTablesTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void initTestCase() { calc::probe::PrepareApplication(); }

    void tablesNameTheFormsInputs() {
        const Program program = TheProgram();
        std::unique_ptr<QWidget> window(program.make());
        QVERIFY(calc::probe::ShowActive(window.get()));
        // Every panel built, as its button brings it up.
        for (const QString& panel : program.panels) {
            QTest::mouseClick(calc::probe::Child<QAbstractButton>(window.get(), qPrintable(panel)),
                              Qt::LeftButton);
        }
        const QSet<QString> inForms = InputControls(window.get());
        QStringList notInForms;
        for (const QString& name : program.inputs) {
            if (!window->findChild<QWidget*>(name)) notInForms << name;
        }
        QStringList notInTables;
        for (const QString& name : inForms) {
            if (!program.inputs.contains(name)) notInTables << name;
        }
        notInTables.sort();
        QVERIFY2(notInForms.isEmpty(),
                 qPrintable("named in a table, in no form: " + notInForms.join(", ")));
        QVERIFY2(notInTables.isEmpty(),
                 qPrintable("an input of a form, in no table: " + notInTables.join(", ")));
        QVERIFY(!inForms.isEmpty());
    }
};

QTEST_MAIN(InputTablesTest)
#include "input_tables_test.moc"
