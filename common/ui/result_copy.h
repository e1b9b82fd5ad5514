// The latest result with the inputs it was computed from, as a summary for
// the patient's record: Ctrl+Shift+C anywhere in a main window, or the entry
// "复制结果和输入" of a result field's context menu, puts it on the
// clipboard as plain text and as a small HTML table. Nothing is stored,
// sent or printed; the clipboard is the user's.
#pragma once

#include <QList>
#include <QString>
#include <optional>

class QMenu;
class QWidget;

namespace calc {

class ResultMarks;

inline constexpr const char* kCopyEntry = "复制结果和输入";
inline constexpr const char* kNothingToCopy = "尚无结果可复制";
inline constexpr const char* kCopyOutOfDate = "结果未随输入更新，请重新计算后再复制";
inline constexpr const char* kClinicalReferenceOnly = "仅供临床参考";

// A window's caption as its title bar shows it: without trailing blanks.
QString CaptionShown(const QWidget* window);

// One line of the summary: "label：text", or the text alone.
struct SummaryLine {
    QString label;
    QString text;
};

struct ResultSummary {
    QString heading;  // caption, "版本" and version; the method in Kestrane
    QList<SummaryLine> inputs;
    QList<SummaryLine> results;
    QString source;

    QString PlainText() const;
    QString Html() const;
};

// The summary of the latest click that wrote a result; none before one.
std::optional<ResultSummary> SummaryOf(const QWidget* window, const ResultMarks& marks);

// Copies the summary, or shows why not (no result yet; a result out of
// date) and leaves the clipboard as it was. True when it copied.
bool CopyResult(QWidget* window, const ResultMarks& marks);

// The key and the context-menu entry on each result field.
void InstallResultCopy(QWidget* window, const ResultMarks* marks,
                       const QList<QWidget*>& resultFields);
// The context-menu entry on result fields made after the window.
void AddCopyEntries(QWidget* window, const ResultMarks* marks, const QList<QWidget*>& resultFields);

// A result field's context menu: the field's own entries (if any), then the
// copy entry. The caller owns it.
QMenu* ResultContextMenu(QWidget* field);

}  // namespace calc
