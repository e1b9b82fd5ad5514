// The window tests' own language: a test opens a program's form before each
// test function and closes it after, and drives it as a user does, a step at
// a time, by the controls' object names (form_probe.h).
//
//     class FrmMainTest : public calc::probe::WindowTest<stone::FrmMain> {
//         Q_OBJECT
//       private slots:
//         void scores() {
//             Do({{Action::Pick, "Combo1", "1"}, {Action::Click, "Command1"}});
//             ...
//         }
//     };
//     QTEST_MAIN(FrmMainTest)
//
// A program's test holds only what is its own: its tables of steps and the
// texts they must give.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "form_probe.h"
#include "guarded_test.h"
#include "plausible_range.h"
#include "text_contrast.h"

namespace calc::probe {

// What a user does in one step.
enum class Action {
    Type,         // types the text into a field (an empty text empties it)
    InputMethod,  // has an input method commit the text full-width, "。" as
                  // its decimal point, over a field's or a pick-list's text
    Click,        // clicks a button, check box or option button
    Pick,         // picks the item numbered by the text from a pick-list
    TypeInList,   // types the text into a pick-list
    PressCopy,    // presses the copy key in the control
};

// A step, and the results marked out of date after it (for the tests that
// follow the mark step by step).
struct Step {
    Action action = Action::Click;
    const char* control = "";
    QString text = {};
    QStringList marked = {};
};

// A step as a failure names it.
QString Described(const Step& step);

// What the clipboard holds before a copy; a refused copy leaves it.
inline const QString kSentinel = QStringLiteral("病程记录：既往史略");

// The plausible range of a field in a core's table (fatal if it has none).
const PlausibleRange& RangeOf(std::span<const FieldRange> ranges, const QString& field);

// Where a number field's range caution differs from `expected` (none: no
// caution), with the field's name and text; empty when it does not.
QString RangeCautionFaults(QLineEdit* field, const std::optional<std::string>& expected);

// Where the results differ from showing the out-of-date mark just when
// `marked` names them, in any of its three signs; empty when none does.
QString MarkFaults(const QList<QWidget*>& results, const QStringList& marked);

// The results that show the out-of-date mark, each with its signs.
QStringList Marked(const QList<QWidget*>& results);

// Right-clicks `target` at `at` and chooses the last entry of the menu that
// opens; `shown` gets the entries.
void ChooseLastMenuEntry(QWidget* target, QPoint at, QStringList& shown);

// The fixture of a window test: before each test function the program's
// form is opened and active, with the reminders caught and no link opened;
// after it the form, the about box and the hooks are gone.
class FormTest : public GuardedTest {
    Q_OBJECT

  public:
    // The desktop the program starts on.
    enum class Desktop { AsItIs, Dark };

  protected:
    explicit FormTest(Desktop desktop = Desktop::AsItIs) : desktop(desktop) {}

    // The program's own start-up (built in the test itself, which knows the
    // program's version) and its form, newly made.
    virtual void PrepareApplication() = 0;
    virtual QWidget* MakeForm() = 0;

    const Desktop desktop;
    // What the program reminded the user of in this test function.
    QStringList reminders;

    template <typename T>
    T* Child(const char* name) const {
        return calc::probe::Child<T>(form, name);
    }

    // The steps of a user. Typing empties the field first, and a field that
    // takes no keys (disabled) gets the text set; a check box or option
    // button is clicked on its mark, as it takes clicks on its mark and
    // caption only; the copy key is pressed with the focus in the control
    // (a pick-list's text part).
    void Type(const char* field, const QString& text);
    void Click(const char* control);
    void Pick(const char* list, int item);
    void TypeInList(const char* list, const QString& text);
    void RetypeWidenedThroughInputMethod(const char* control, const QString& ascii);
    void PressCopy(QWidget* control);
    void PressCopy(const char* control) { PressCopy(Child<QWidget>(control)); }
    void Do(const Step& step);
    void Do(const QList<Step>& steps);
    // Takes the steps in turn until `check` finds a fault after one: that
    // fault with its step, or empty.
    QString FaultsAlong(const QList<Step>& steps, const std::function<QString(const Step&)>& check);

    // The form closed and opened again, active.
    [[nodiscard]] bool Reopen();

    static QString Clipboard();
    // Everything a copy has to leave as it was: texts, choices and marks.
    QStringList FormState() const;

    // The about box, opened by its button, reads on its background.
    void VerifyAboutBoxReads(const char* button);

    void beforeEach() override;

  private slots:
    void initTestCase();
    void cleanup();

  private:
    QPointer<QWidget> form;
};

// The fixture of a test of a program on a dark desktop: the program starts
// under the desktop's dark palette, and the design's palette takes its place.
class DarkDesktopFormTest : public FormTest {
    Q_OBJECT

  protected:
    DarkDesktopFormTest() : FormTest(Desktop::Dark) {}

  private slots:
    void theDesignPaletteReplacesTheDesktops();
};

// A window test of the form Window, made with new: `window` is it, or null
// once it has deleted itself. On a dark desktop, Base is DarkDesktopFormTest.
template <typename Window, typename Base = FormTest>
class WindowTest : public Base {
  protected:
    using Base::Base;

    QPointer<Window> window;

    void PrepareApplication() override {
        if (this->desktop == FormTest::Desktop::Dark) {
            PrepareOnADarkDesktop();
        } else {
            calc::probe::PrepareApplication();
        }
    }
    QWidget* MakeForm() override {
        window = new Window;
        return window;
    }
};

}  // namespace calc::probe

Q_DECLARE_METATYPE(calc::probe::Step)
