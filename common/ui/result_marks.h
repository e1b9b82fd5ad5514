// Results whose inputs have changed since they were computed are marked out
// of date, so that a result on screen never looks valid for inputs it was
// not computed from. A marked field is struck out, its tool tip asks for a
// new calculation, and a screen reader hears the mark in its description.
// The texts themselves stay as the click wrote them.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

#include "outcome.h"

class QWidget;

namespace calc {

inline constexpr const char* kOutOfDateTip = "输入已更改，请重新计算";
inline constexpr const char* kOutOfDateDescription = "结果未随输入更新";
// The mark of a result computed from inputs that need checking heads the
// list of those inputs, each as "label（caution）", one a line.
inline constexpr const char* kNeedsCheckHeading = "含需核对的输入：";

// What a click read: its inputs and, for the copy of its results, the
// published source of its formula and, in a window of several methods, the
// caption of the method.
struct ClickInputs {
    ClickInputs(QList<QWidget*> read, QString sourceText = {}, QString methodCaption = {})
        : inputs(std::move(read)),
          source(std::move(sourceText)),
          method(std::move(methodCaption)) {}
    QList<QWidget*> inputs;
    QString source;
    QString method;
};

// The latest click that wrote a result, for the copy of its results.
struct LatestResult {
    QList<QPointer<QWidget>> inputs;
    QList<QPointer<QWidget>> written;  // in the order written
    QString source;
    QString method;
};

// The marks of one window. After each click a window records the inputs the
// click read and what it wrote; every field then carries the inputs of the
// click that wrote it last, and is marked while they differ from those (as
// texts and check states). Inputs put back clear the mark; a field the
// click did not write (it stopped early, or left a field alone) keeps the
// mark it had; a result field the user edits holds the user's text and
// carries no mark.
// The inputs the click read otherwise than they look get their cautions
// (calc::NoteReading), and a result computed from any cautioned input
// carries a second mark, "needs checking", that lives by the same rules.
class ResultMarks : public QObject {
  public:
    explicit ResultMarks(QWidget* form);
    ~ResultMarks() override;

    // Applies a click's outcome (calc::ApplyOutcome), after recording that
    // the fields it writes (found by name in the form), and `alsoWritten` (a
    // gauge it sets), show results of `inputs` as they are now.
    void Apply(const ClickInputs& read, const Outcome& outcome,
               const QList<QWidget*>& alsoWritten = {});

    // The latest click that wrote anything, less the results the user has
    // edited since; none before the first (or once all are edited).
    const std::optional<LatestResult>& latest() const { return latest_; }

  private:
    struct Reading;
    struct Result {
        std::shared_ptr<const Reading> reading;
        QString text;        // as the click wrote it
        QString needsCheck;  // the inputs that need checking; empty for none
    };

    void Watch(QWidget* input);
    void WatchResult(QWidget* field);
    void Update();
    void ResultChanged(QWidget* field);

    QWidget* form_;
    QHash<QWidget*, Result> results_;
    QList<QPointer<QWidget>> watched_;
    std::optional<LatestResult> latest_;
};

// Whether a result field is marked out of date now.
bool IsOutOfDate(const QWidget* field);

// The needs-checking mark of a result field: "含需核对的输入：" and the inputs;
// empty for none.
QString NeedsCheckOf(const QWidget* field);

// Marks or clears it (ResultMarks does this): a light amber base, and the
// text as tool tip and in the accessible description. A control that shows
// the mark in its own way has a property "NeedsCheck", which follows it.
void MarkNeedsCheck(QWidget* field, const QString& text);

// Marks or clears one field (ResultMarks does this). A control that shows
// the mark in its own way has a property "OutOfDate", which follows it.
void MarkOutOfDate(QWidget* field, bool outOfDate);

}  // namespace calc
