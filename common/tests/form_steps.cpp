/*
 * Runs a form test as a list of steps, each naming an action, a control by object name and a text.
 * FormTest::Do maps each action to a helper from form_probe.h that enters the text the way a user
 * would: keys, input method, click, pick, typing in a list or the copy key. FaultsAlong carries
 * the steps out one at a time and applies a check after each, stopping at the first fault it
 * finds. The other free functions compare the cautions and out-of-date marks that fields show.
 * initTestCase prepares the application once; beforeEach builds and shows a fresh form around each
 * test, and cleanup tears it down.
 */
#include "form_steps.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "about_box.h"
#include "control_text.h"
#include "field_caution.h"
#include "number_field.h"
#include "remind.h"
#include "result_marks.h"

namespace calc::probe {

// kActions is indexed by int(step.action), so its order must follow the Action enum: Type,
// InputMethod, Click, Pick, TypeInList, PressCopy. For example, a Pick step with text "2" reads
// pick <control> "2".
QString Described(const Step& step) {
    static const char* const kActions[] = {"type", "input method", "click",
                                           "pick", "type in list", "press copy"};
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(kActions[int(step.action)]), QLatin1String(step.control), step.text);
}

// Does a linear search and returns the first entry whose field name matches. A field with no entry
// stops the whole test through qFatal, so the function never falls off its end.
const PlausibleRange& RangeOf(std::span<const FieldRange> ranges, const QString& field) {
    for (const FieldRange& entry : ranges) {
        if (field == QLatin1String(entry.field)) return entry.range;
    }
    qFatal("no range for %s", qPrintable(field));
}

// An empty `expected` means the field should show no caution: an empty tip and description, no
// amber background and HasCaution false. The result is empty when everything agrees; otherwise it
// is prefixed with the field's name and current text.
QString RangeCautionFaults(QLineEdit* field, const std::optional<std::string>& expected) {
    const QString tip = expected ? QString::fromStdString(*expected) : QString();
    const bool amber = field->palette().color(QPalette::Base) == QColor::fromRgb(kCautionRgb);
    QStringList faults;
    if (field->toolTip() != tip) faults << "tool tip \"" + field->toolTip() + '"';
    if (AccessibleDescription(field) != tip) {
        faults << "description \"" + AccessibleDescription(field) + '"';
    }
    if (amber != expected.has_value()) faults << QStringLiteral("background %1").arg(int(amber));
    if (HasCaution(field) != expected.has_value()) faults << "HasCaution";
    return faults.isEmpty()
               ? QString()
               : QStringLiteral("%1 \"%2\": ").arg(field->objectName(), field->text()) +
                     faults.join(QStringLiteral(", "));
}

// The struck-out font, the tool tip and the description must each match whether the field is
// listed in `marked`. If any one disagrees, the field is reported with all three signs as 0 or 1.
QString MarkFaults(const QList<QWidget*>& results, const QStringList& marked) {
    QStringList faults;
    for (QWidget* field : results) {
        const bool expected = marked.contains(field->objectName());
        const bool struck = field->font().strikeOut();
        const bool tip = field->toolTip() == QString::fromUtf8(kOutOfDateTip);
        const bool described =
            AccessibleDescription(field).contains(QString::fromUtf8(kOutOfDateDescription));
        if (struck != expected || tip != expected || described != expected) {
            faults << QStringLiteral("%1 (marked %2): struck %3, tip %4, description %5")
                          .arg(field->objectName())
                          .arg(int(expected))
                          .arg(int(struck))
                          .arg(int(tip))
                          .arg(int(described));
        }
    }
    return faults.join(QStringLiteral("; "));
}

// Lists only the fields that show at least one sign, as in "name: struck out, tool tip".
QStringList Marked(const QList<QWidget*>& results) {
    QStringList fields;
    for (QWidget* field : results) {
        const QStringList signs = MarkSigns(field);
        if (!signs.isEmpty()) fields << field->objectName() + ": " + signs.join(", ");
    }
    return fields;
}

// The zero-interval timer fires again and again inside the menu's own event loop. It returns early
// until a popup is active, then stops itself, records every entry's text and triggers the last
// one. `shown` is only appended to, and the wait below ends as soon as it holds anything.
void ChooseLastMenuEntry(QWidget* target, QPoint at, QStringList& shown) {
    // The menu runs its own loop: the entry is chosen from inside it.
    QTimer pick;
    QObject::connect(&pick, &QTimer::timeout, &pick, [&shown, &pick] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        pick.stop();
        for (QAction* a : menu->actions()) shown << a->text();
        menu->actions().last()->trigger();
        menu->close();
    });
    pick.start(0);
    // A menu grabs the keyboard, which the offscreen platform cannot do.
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &rightClick);
    QTRY_VERIFY(!shown.isEmpty());
}

// A disabled field gets no keys, so its text is set directly; only a line edit can take this path.
// In the keyed path, a line edit must read back exactly the typed text, so a field that rejects or
// rewrites keys fails here.
void FormTest::Type(const char* field, const QString& text) {
    QWidget* control = Child<QWidget>(field);
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!control->isEnabled()) {
        // No key reaches a disabled field.
        QVERIFY2(edit, field);
        edit->setText(text);
        return;
    }
    control->setFocus();
    if (edit) edit->clear();
    if (auto* box = qobject_cast<QPlainTextEdit*>(control)) box->clear();
    QTest::keyClicks(control, text);
    if (edit) QCOMPARE(edit->text(), text);
}

// Check boxes and radio buttons are clicked 7 px from the left at mid height, so the click lands
// on the indicator rather than the middle of the label.
void FormTest::Click(const char* control) {
    QWidget* c = Child<QWidget>(control);
    const bool mark = qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c);
    QTest::mouseClick(c, Qt::LeftButton, {},
                      mark ? QPoint(7, c->height() / 2) : c->rect().center());
}

// Sets the index directly, with no key or mouse event. Do passes the step text through toInt,
// which gives 0 for text that is not a number.
void FormTest::Pick(const char* list, int item) {
    Child<QComboBox>(list)->setCurrentIndex(item);
}

void FormTest::TypeInList(const char* list, const QString& text) {
    TypeInto(Child<QComboBox>(list), text);
}

// Always widens with the ideographic point. A pick-list has its edit text cleared and the text
// committed into its line edit; any other control must be a line edit, whose text is selected and
// replaced.
void FormTest::RetypeWidenedThroughInputMethod(const char* control, const QString& ascii) {
    const QString wide = Widened(ascii, true);
    if (auto* list = qobject_cast<QComboBox*>(Child<QWidget>(control))) {
        list->clearEditText();
        CommitThroughInputMethod(list->lineEdit(), wide);
    } else {
        calc::probe::RetypeThroughInputMethod(Child<QLineEdit>(control), wide);
    }
}

// Inside a pick-list, the focus goes to its text part, where a user's shortcut would land.
void FormTest::PressCopy(QWidget* control) {
    if (auto* list = qobject_cast<QComboBox*>(control)) control = list->lineEdit();
    control->setFocus();
    PressCopyKey(control);
}

void FormTest::Do(const Step& step) {
    const QString& text = step.text;
    switch (step.action) {
        case Action::Type:
            Type(step.control, text);
            break;
        case Action::InputMethod:
            RetypeWidenedThroughInputMethod(step.control, text);
            break;
        case Action::Click:
            Click(step.control);
            break;
        case Action::Pick:
            Pick(step.control, text.toInt());
            break;
        case Action::TypeInList:
            TypeInList(step.control, text);
            break;
        case Action::PressCopy:
            PressCopy(step.control);
            break;
    }
}

void FormTest::Do(const QList<Step>& steps) {
    for (const Step& step : steps) Do(step);
}

// Steps are numbered from 1 in the report, so a fault after the first step reads "step 1 (...)".
QString FormTest::FaultsAlong(const QList<Step>& steps,
                              const std::function<QString(const Step&)>& check) {
    for (qsizetype k = 0; k < steps.size(); ++k) {
        Do(steps[k]);
        const QString faults = check(steps[k]);
        if (!faults.isEmpty()) {
            return QStringLiteral("step %1 (%2): %3").arg(k + 1).arg(Described(steps[k]), faults);
        }
    }
    return {};
}

// The new form is built before the old one is deleted. The QPointer turns null if the old form is
// already gone, and deleting null does nothing.
bool FormTest::Reopen() {
    QPointer<QWidget> old = form;
    form = MakeForm();
    delete old;
    return ShowActive(form);
}

QString FormTest::Clipboard() {
    return QApplication::clipboard()->text();
}

// Covers every descendant widget in findChildren order. Each button gets on or off, checkable or
// not, and out-of-date fields get "marked".
QStringList FormTest::FormState() const {
    QStringList state;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        QString s = w->objectName() + QLatin1Char('=') + FieldText(w);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) s += b->isChecked() ? " on" : " off";
        if (IsOutOfDate(w)) s += QStringLiteral(" marked");
        state << s;
    }
    return state;
}

void FormTest::VerifyAboutBoxReads(const char* button) {
    Click(button);
    QWidget* box = OpenAboutBox();
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QVERIFY(TextControlNames(box).contains("Label1"));
    QCOMPARE(FaintTexts(box).join(", "), QString());
}

// The hooks are installed before MakeForm, so reminders are collected from the form's creation
// onwards. The URL opener does nothing, so no link leaves the test.
void FormTest::beforeEach() {
    reminders.clear();
    SetRemindHook([this](const QString& text) { reminders << text; });
    SetUrlOpener([](const QUrl&) {});
    form = MakeForm();
    QVERIFY(ShowActive(form));
}

void FormTest::initTestCase() {
    PrepareApplication();
}

// Undoes beforeEach in turn: the about box and form are closed, the hooks are emptied and the
// gathered reminders are dropped.
void FormTest::cleanup() {
    CloseAbout();
    delete form;
    SetRemindHook({});
    SetUrlOpener({});
    reminders.clear();
}

// Passes only when no palette besides the design's is in use, so the empty list is the expected
// value.
void DarkDesktopFormTest::theDesignPaletteReplacesTheDesktops() {
    QCOMPARE(PalettesOtherThanTheDesign(), QStringList());
}

}  // namespace calc::probe
