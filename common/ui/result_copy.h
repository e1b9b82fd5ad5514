// The latest result with the inputs it was computed from, as a summary for
// the patient's record: Ctrl+Shift+C anywhere in a main window, or the entry
// "复制结果和输入" of a result field's context menu, puts it on the
// clipboard as plain text (one line per item) and as a small HTML table,
// and says so in a tool tip that a screen reader hears too. The summary is
// the record's own wording (the click's calc::Record); the windows keep
// their texts. Nothing is stored, sent or printed; the clipboard is the
// user's.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace calc {

class ResultMarks;

inline constexpr const char* kCopyEntry = "复制结果和输入";
inline constexpr const char* kNothingToCopy = "尚无结果可复制";
inline constexpr const char* kCopyOutOfDate = "结果未随输入更新，请重新计算后再复制";
inline constexpr const char* kCopyEdited = "结果已被改动，请重新计算后再复制";
inline constexpr const char* kCopied = "已复制结果和输入";
// The window that confirms a copy, a tool tip of its own.
inline constexpr const char* kConfirmationName = "CopyConfirmation";
inline constexpr const char* kClickTimeLabel = "计算时间";
inline constexpr const char* kNeedsCheck = "需核对";
inline constexpr const char* kClinicalReferenceOnly = "仅供临床参考";

// One line of the summary: "label：text".
struct SummaryLine {
    QString label;
    QString text;
};

struct ResultSummary {
    QString heading;            // what was calculated, as a clinician names it
    QString patient;            // as the record system named the patient; empty for none
    QString program;            // the program and its version
    QString clicked;            // the local date and time of the click
    QList<SummaryLine> inputs;  // a cautioned input ends with "（需核对：…）"
    QList<SummaryLine> results;
    QString source;

    QString PlainText() const;
    QString Html() const;
};

// The summary of the latest click that computed a result (of the method on
// show); none before one. The cautions are those the inputs show now: a
// copy is refused once an input has changed since the click.
std::optional<ResultSummary> SummaryOf(const QWidget* window, const ResultMarks& marks);

// Copies the summary and confirms it at `at` (a result field; the focused
// control when none), or shows why not (no result yet; a result typed over
// or out of date) and leaves the clipboard as it was. True when it copied.
bool CopyResult(QWidget* window, const ResultMarks& marks, QWidget* at = nullptr);

// The patient a window's values were handed in for, which the summary
// names in its second line.
void SetSummaryPatient(QWidget* window, const QString& patient);

// Besides the clipboard, a taken result may be handed back to a record
// system: the hook is called after each copy, and says why the result
// could not be handed back (empty when it was).
struct LatestResult;
using HandBackHook = std::function<QString(const ResultSummary&, const LatestResult&)>;
void SetHandBackHook(QWidget* window, HandBackHook hook);

inline constexpr const char* kCopiedAndHandedBack = "已复制结果和输入，并已交回病历系统";
inline constexpr const char* kNotHandedBack = "结果已复制，但未能交回病历系统：";

// The key and the context-menu entry on each result field; `program` names
// the program in the summary ("Tavrel"), with the application's version.
void InstallResultCopy(QWidget* window, const ResultMarks* marks,
                       const QList<QWidget*>& resultFields, const QString& program);
// The context-menu entry on result fields made after the window.
void AddCopyEntries(QWidget* window, const ResultMarks* marks, const QList<QWidget*>& resultFields);

// A result field's context menu: the field's own entries (if any), then the
// copy entry. The caller owns it.
QMenu* ResultContextMenu(QWidget* field);

}  // namespace calc
