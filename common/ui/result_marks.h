// Results whose inputs have changed since they were computed are marked out
// of date, so that a result on screen never looks valid for inputs it was
// not computed from. A marked field is struck out (its font; on screen a
// greyed text over a thin muted line, out_of_date_look.h), its tool tip asks
// for a new calculation, and a screen reader hears the mark in its description.
// The texts themselves stay as the click wrote them.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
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

// What a click read: its inputs and, in a window of several methods, the
// caption of the method (each method keeps its own latest result).
struct ClickInputs {
    ClickInputs(QList<QWidget*> read, QString methodCaption = {})
        : inputs(std::move(read)), method(std::move(methodCaption)) {}
    QList<QWidget*> inputs;
    QString method;
};

// The latest click of a method that wrote a result, for the copy of its
// results.
struct LatestResult {
    QList<QPointer<QWidget>> inputs;
    QList<QPointer<QWidget>> written;  // in the order written
    std::optional<Record> record;      // what the click computed, as the record says it
    QString method;
    QDateTime clicked;    // the local date and time of the click
    bool edited = false;  // a result the user has typed over since
};

// The clock the clicks are timed by: the local time now, unless a test
// sets its own (nullptr gives the local time back).
using ClickClock = QDateTime (*)();
void SetClickClock(ClickClock clock);

// The marks of one window. After each click a window records the inputs the
// click read and what it wrote; every field then carries the inputs of the
// click that wrote it last, and is marked while they differ from those (as
// texts and check states). Inputs put back clear the mark; a field the
// click did not write (it stopped early, or left a field alone) keeps the
// mark it had; a result field the user edits holds the user's text and
// carries no mark, and the result it belonged to counts as edited.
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

    // The latest click that wrote anything, of the method on show in a
    // window of several methods; none before the first.
    const LatestResult* latest() const;

    // In a window of several methods: the caption of the method on show.
    void SetMethodOnShow(std::function<QString()> method) { methodOnShow_ = std::move(method); }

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
    QHash<QString, LatestResult> latest_;  // by method
    std::function<QString()> methodOnShow_;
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
