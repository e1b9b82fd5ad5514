#include "result_copy.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>

#include "accessibility.h"
#include "caution_texts.h"
#include "control_text.h"
#include "field_caution.h"
#include "hand_off.h"
#include "remind.h"
#include "result_marks.h"

namespace calc {
namespace {

const char* const kCopyAction = "calcCopyAction";
const char* const kProgramName = "calcProgramName";
const char* const kPatient = "calcPatient";
const char* const kHandBack = "calcHandBack";

// A window's hand-back hook, kept as a child of the window.
class HandBackHolder : public QObject {
  public:
    HandBackHolder(QWidget* window, HandBackHook hook) : QObject(window), hook(std::move(hook)) {
        setObjectName(QString::fromLatin1(kHandBack));
    }
    HandBackHook hook;
};
// How long the confirmation of a copy shows.
constexpr int kConfirmationMs = 2000;

// An input line as the copy gives it: with the caution its field shows.
SummaryLine InputLineOf(const QWidget* window, const RecordLine& line) {
    SummaryLine input{FromStd(line.label), FromStd(line.text)};
    const QWidget* field = window->findChild<QWidget*>(FromStd(line.field));
    if (field) input.text += FromStd(NeedsCheckSuffix(ToStd(CautionOf(field))));
    return input;
}

// Where the user looks: the result field of the menu, the focused control
// of the window, or the first result.
QWidget* ConfirmationPlace(QWidget* window, const LatestResult& latest, QWidget* at) {
    if (at) return at;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == window) return focus;
    for (const QPointer<QWidget>& field : latest.written) {
        if (field && field->isVisible()) return field;
    }
    return window;
}

// A tool tip of its own: Qt's hides on any change of focus, such as the
// one of a menu closing after its entry was chosen. A window apart from the
// form (the form's children stay as they were), gone after a while.
QPointer<QLabel> tip;

void HideConfirmation() {
    if (tip) tip->hide();
}

// The tip goes with the window whose copy it confirms.
class ConfirmationFollower : public QObject {
  public:
    explicit ConfirmationFollower(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
        QObject::connect(window, &QObject::destroyed, [] { HideConfirmation(); });
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close) HideConfirmation();
        return false;
    }
};

void ShowConfirmation(QWidget* place, const QString& text) {
    if (!tip) {
        tip = new QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
        tip->setObjectName(QString::fromLatin1(kConfirmationName));
        tip->setAttribute(Qt::WA_ShowWithoutActivating);
        tip->setPalette(QToolTip::palette());
        tip->setFont(QToolTip::font());
        tip->setForegroundRole(QPalette::ToolTipText);
        tip->setBackgroundRole(QPalette::ToolTipBase);
        tip->setAutoFillBackground(true);
        tip->setFrameStyle(QFrame::Box | QFrame::Plain);
        tip->setMargin(3);
        auto* timer = new QTimer(tip);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, tip, &QWidget::hide);
    }
    tip->setText(text);
    tip->adjustSize();
    tip->move(place->mapToGlobal(QPoint(0, place->height())));
    tip->show();
    tip->findChild<QTimer*>()->start(kConfirmationMs);
}

}  // namespace

QString ResultSummary::PlainText() const {
    // The same text a calculation without a window prints.
    Summary s;
    s.heading = ToStd(heading);
    s.patient = ToStd(patient);
    s.program = ToStd(program);
    s.clicked = ToStd(clicked);
    for (const SummaryLine& line : inputs)
        s.inputs.emplace_back(ToStd(line.label), ToStd(line.text));
    for (const SummaryLine& line : results) {
        s.results.emplace_back(ToStd(line.label), ToStd(line.text));
    }
    s.source = ToStd(source);
    return FromStd(s.PlainText());
}

QString ResultSummary::Html() const {
    auto row = [](const QString& label, const QString& text) {
        return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
            .arg(label.toHtmlEscaped(), text.toHtmlEscaped());
    };
    auto wide = [](const QString& text) {
        return QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>").arg(text.toHtmlEscaped());
    };
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">");
    html += QStringLiteral("<tr><th colspan=\"2\">%1</th></tr>").arg(heading.toHtmlEscaped());
    if (!patient.isEmpty()) html += row(QString::fromUtf8(kPatientLabel).chopped(1), patient);
    html += wide(program);
    html += row(QString::fromUtf8(kClickTimeLabel), clicked);
    for (const SummaryLine& line : inputs) html += row(line.label, line.text);
    for (const SummaryLine& line : results)
        html += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td></tr>")
                    .arg(line.label.toHtmlEscaped(), line.text.toHtmlEscaped());
    html += row(QStringLiteral("依据"), source);
    html += wide(QString::fromUtf8(kClinicalReferenceOnly));
    html += QStringLiteral("</table>");
    return html;
}

std::optional<ResultSummary> SummaryOf(const QWidget* window, const ResultMarks& marks) {
    const LatestResult* latest = marks.latest();
    if (!latest || !latest->record) return std::nullopt;
    const Record& record = *latest->record;
    ResultSummary summary;
    summary.heading = FromStd(record.heading);
    summary.patient = window->property(kPatient).toString();
    QString program = window->property(kProgramName).toString();
    if (program.isEmpty()) program = QApplication::applicationName();
    summary.program = program + QStringLiteral(" 版本 ") + QApplication::applicationVersion();
    summary.clicked = latest->clicked.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    for (const RecordLine& line : record.inputs) summary.inputs << InputLineOf(window, line);
    for (const RecordLine& line : record.results) {
        summary.results << SummaryLine{FromStd(line.label), FromStd(line.text)};
    }
    summary.source = FromStd(record.source);
    return summary;
}

bool CopyResult(QWidget* window, const ResultMarks& marks, QWidget* at) {
    const std::optional<ResultSummary> summary = SummaryOf(window, marks);
    if (!summary) {
        Remind(QString::fromUtf8(kNothingToCopy));
        return false;
    }
    const LatestResult& latest = *marks.latest();
    if (latest.edited) {
        Remind(QString::fromUtf8(kCopyEdited));
        return false;
    }
    for (const QPointer<QWidget>& field : latest.written) {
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

    // Handed back too, where a record system asked for it.
    QString copied = QString::fromUtf8(kCopied);
    if (auto* holder = window->findChild<HandBackHolder*>(QString::fromLatin1(kHandBack),
                                                          Qt::FindDirectChildrenOnly)) {
        const QString failure = holder->hook(*summary, latest);
        if (!failure.isEmpty()) {
            Remind(QString::fromUtf8(kNotHandedBack) + failure);
            return true;
        }
        copied = QString::fromUtf8(kCopiedAndHandedBack);
    }
    // Said where the user looks, without a box to close, and to a screen reader.
    ShowConfirmation(ConfirmationPlace(window, latest, at), copied);
    Announce(window, copied);
    return true;
}

void SetSummaryPatient(QWidget* window, const QString& patient) {
    window->setProperty(kPatient, patient);
}

void SetHandBackHook(QWidget* window, HandBackHook hook) {
    new HandBackHolder(window, std::move(hook));
}

void InstallResultCopy(QWidget* window, const ResultMarks* marks,
                       const QList<QWidget*>& resultFields, const QString& program) {
    window->setProperty(kProgramName, program);
    new ConfirmationFollower(window);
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
                         [window, marks, field] { CopyResult(window, *marks, field); });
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
    QMenu* menu = OwnContextMenu(field);
    if (auto* entry = field->findChild<QAction*>(QString::fromLatin1(kCopyAction))) {
        if (!menu->isEmpty()) menu->addSeparator();
        menu->addAction(entry);
    }
    return menu;
}

}  // namespace calc
