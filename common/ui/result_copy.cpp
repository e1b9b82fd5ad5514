#include "result_copy.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

#include "remind.h"
#include "result_marks.h"

namespace calc {
namespace {

const char* const kCopyAction = "calcCopyAction";

QString WithoutColon(QString text) {
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A))) text.chop(1);
    return text.trimmed();
}

// The label shown for a field: its buddy label, as on screen.
QString BuddyLabelOf(const QWidget* field) {
    for (const QLabel* label : field->window()->findChildren<QLabel*>()) {
        if (label->buddy() == field) return WithoutColon(label->text());
    }
    return {};
}

// A result's label: its buddy label, or the name its form gives it (kept
// in the description once a label result is read by its text).
QString ResultLabelOf(const QWidget* field) {
    QString label = BuddyLabelOf(field);
    if (label.isEmpty() && qobject_cast<const QLabel*>(field)) {
        label = field->accessibleDescription();
    } else if (label.isEmpty()) {
        label = field->accessibleName();
    }
    return WithoutColon(label);
}

QString TextShown(const QWidget* field) {
    return FieldText(field);
}

// Whether a result is shown as a text: a gauge beside a result shows the
// same value as a picture, and has no line of its own.
bool ShowsText(const QWidget* field) {
    return qobject_cast<const QLineEdit*>(field) || qobject_cast<const QComboBox*>(field) ||
           qobject_cast<const QPlainTextEdit*>(field) || qobject_cast<const QTextEdit*>(field) ||
           qobject_cast<const QLabel*>(field);
}

// An input as the summary says it; none for an option not chosen or one
// without a caption.
std::optional<SummaryLine> InputLine(const QWidget* input) {
    // A choice the window hides does not apply (Kestrane's coefficient for
    // the other analyser).
    if (input->isHidden()) return std::nullopt;
    if (auto* check = qobject_cast<const QCheckBox*>(input)) {
        return SummaryLine{WithoutColon(check->text()),
                           check->isChecked() ? QStringLiteral("是") : QStringLiteral("否")};
    }
    if (auto* option = qobject_cast<const QAbstractButton*>(input)) {
        if (!option->isChecked() || option->text().trimmed().isEmpty()) return std::nullopt;
        return SummaryLine{QString(), option->text().trimmed()};
    }
    return SummaryLine{BuddyLabelOf(input), TextShown(input)};
}

QString LineText(const SummaryLine& line) {
    return line.label.isEmpty() ? line.text : line.label + QStringLiteral("：") + line.text;
}

}  // namespace

QString CaptionShown(const QWidget* window) {
    QString caption = window->windowTitle();
    while (caption.endsWith(QLatin1Char(' ')) || caption.endsWith(QChar(0x3000))) caption.chop(1);
    return caption;
}

QString ResultSummary::PlainText() const {
    QStringList lines{heading};
    for (const SummaryLine& line : inputs) lines << LineText(line);
    for (const SummaryLine& line : results) lines << LineText(line);
    lines << QStringLiteral("依据：") + source;
    lines << QString::fromUtf8(kClinicalReferenceOnly);
    return lines.join(QLatin1Char('\n'));
}

QString ResultSummary::Html() const {
    auto row = [](const SummaryLine& line) {
        if (line.label.isEmpty()) {
            return QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>")
                .arg(line.text.toHtmlEscaped());
        }
        return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
            .arg(line.label.toHtmlEscaped(), line.text.toHtmlEscaped());
    };
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">");
    html += QStringLiteral("<tr><th colspan=\"2\">%1</th></tr>").arg(heading.toHtmlEscaped());
    for (const SummaryLine& line : inputs) html += row(line);
    for (const SummaryLine& line : results) html += row(line);
    html += row({QStringLiteral("依据"), source});
    html += row({QString(), QString::fromUtf8(kClinicalReferenceOnly)});
    html += QStringLiteral("</table>");
    return html;
}

std::optional<ResultSummary> SummaryOf(const QWidget* window, const ResultMarks& marks) {
    const std::optional<LatestResult>& latest = marks.latest();
    if (!latest) return std::nullopt;
    ResultSummary summary;
    summary.heading =
        CaptionShown(window) + QStringLiteral(" 版本 ") + QApplication::applicationVersion();
    if (!latest->method.isEmpty()) summary.heading += QLatin1Char(' ') + latest->method;
    for (const QPointer<QWidget>& input : latest->inputs) {
        if (!input) continue;
        if (auto line = InputLine(input)) summary.inputs << *line;
    }
    for (const QPointer<QWidget>& field : latest->written) {
        if (field && ShowsText(field)) {
            summary.results << SummaryLine{ResultLabelOf(field), TextShown(field)};
        }
    }
    // Only a gauge left, its text result edited by the user: nothing to copy.
    if (summary.results.isEmpty()) return std::nullopt;
    summary.source = latest->source;
    return summary;
}

bool CopyResult(QWidget* window, const ResultMarks& marks) {
    const std::optional<ResultSummary> summary = SummaryOf(window, marks);
    if (!summary) {
        Remind(QString::fromUtf8(kNothingToCopy));
        return false;
    }
    for (const QPointer<QWidget>& field : marks.latest()->written) {
        if (field && IsOutOfDate(field)) {
            Remind(QString::fromUtf8(kCopyOutOfDate));
            return false;
        }
    }
    // Plain text first: the choice of plain editors; rich ones take the table.
    auto* data = new QMimeData;
    data->setText(summary->PlainText());
    data->setHtml(summary->Html());
    QApplication::clipboard()->setMimeData(data);
    return true;
}

void InstallResultCopy(QWidget* window, const ResultMarks* marks,
                       const QList<QWidget*>& resultFields) {
    // Ctrl+Shift+C is no key of the text fields, so it reaches the window
    // from inside a field or an editable list too.
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window,
                     [window, marks] { CopyResult(window, *marks); });
    AddCopyEntries(window, marks, resultFields);
}

void AddCopyEntries(QWidget* window, const ResultMarks* marks,
                    const QList<QWidget*>& resultFields) {
    for (QWidget* field : resultFields) {
        auto* entry = new QAction(QString::fromUtf8(kCopyEntry), field);
        entry->setObjectName(QString::fromLatin1(kCopyAction));
        QObject::connect(entry, &QAction::triggered, window,
                         [window, marks] { CopyResult(window, *marks); });
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(field, &QWidget::customContextMenuRequested, field, [field](QPoint at) {
            std::unique_ptr<QMenu> menu(ResultContextMenu(field));
            // A scroll area reports the place in its viewport.
            QWidget* origin = field;
            if (auto* area = qobject_cast<QAbstractScrollArea*>(field)) origin = area->viewport();
            menu->exec(origin->mapToGlobal(at));
        });
    }
}

QMenu* ResultContextMenu(QWidget* field) {
    QMenu* menu = nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        menu = edit->createStandardContextMenu();
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(field)) {
        menu = box->createStandardContextMenu();
    } else if (auto* text = qobject_cast<QTextEdit*>(field)) {
        menu = text->createStandardContextMenu();
    } else {
        menu = new QMenu;
    }
    if (auto* entry = field->findChild<QAction*>(QString::fromLatin1(kCopyAction))) {
        if (!menu->isEmpty()) menu->addSeparator();
        menu->addAction(entry);
    }
    return menu;
}

}  // namespace calc
