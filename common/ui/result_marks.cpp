#include "result_marks.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include "classic_form.h"
#include "field_caution.h"
#include "remind.h"

namespace calc {
namespace {

// An input as the click read it: a check or option button by its state,
// anything else by its text.
QString StateOf(const QWidget* input) {
    if (auto* button = qobject_cast<const QAbstractButton*>(input);
        button && button->isCheckable()) {
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return FieldText(input);
}

const char* const kMarked = "calcOutOfDate";
const char* const kToolTipBefore = "calcToolTipBeforeMark";
const char* const kNeedsCheck = "calcNeedsCheck";
const char* const kToolTipBeforeCheck = "calcToolTipBeforeCheck";
const char* const kPaletteBeforeCheck = "calcPaletteBeforeCheck";
const char* const kAutoFillBeforeCheck = "calcAutoFillBeforeCheck";

// The cautions a click's inputs show after it read them, as the mark of its
// results says them; empty when every input reads as it looks.
QString NeedsCheckText(const QList<QWidget*>& inputs) {
    QStringList checks;
    for (const QWidget* input : inputs) {
        const QString caution = CautionOf(input);
        if (!caution.isEmpty()) checks << LabelShown(input) + u'（' + caution + u'）';
    }
    if (checks.isEmpty()) return {};
    return QString::fromUtf8(kNeedsCheckHeading) + checks.join(QStringLiteral("；\n"));
}

// The light amber of the inputs' cautions under a result: the base of a
// text box, the background of a label.
void PaintNeedsCheck(QWidget* field, bool on) {
    const bool label = qobject_cast<QLabel*>(field) != nullptr;
    if (on) {
        field->setProperty(kPaletteBeforeCheck, QVariant::fromValue(field->palette()));
        field->setProperty(kAutoFillBeforeCheck, field->autoFillBackground());
        QPalette p = field->palette();
        const QColor amber = QColor::fromRgb(kCautionRgb);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setColor(group, label ? QPalette::Window : QPalette::Base, amber);
        }
        field->setPalette(p);
        if (label) field->setAutoFillBackground(true);
    } else {
        field->setPalette(field->property(kPaletteBeforeCheck).value<QPalette>());
        field->setAutoFillBackground(field->property(kAutoFillBeforeCheck).toBool());
    }
}

}  // namespace

struct ResultMarks::Reading {
    QList<QPointer<QWidget>> inputs;
    QStringList states;

    bool Current() const {
        for (qsizetype i = 0; i < inputs.size(); ++i) {
            if (inputs[i] && StateOf(inputs[i]) != states[i]) return false;
        }
        return true;
    }
};

ResultMarks::ResultMarks(QWidget* form) : QObject(form), form_(form) {}

ResultMarks::~ResultMarks() = default;

void ResultMarks::Apply(const ClickInputs& read, const Outcome& outcome,
                        const QList<QWidget*>& alsoWritten) {
    auto reading = std::make_shared<Reading>();
    for (QWidget* input : read.inputs) {
        reading->inputs << input;
        reading->states << StateOf(input);
        Watch(input);
        MarkRead(input);
    }
    for (const InputNote& note : outcome.notes) {
        auto* input = form_->findChild<QWidget*>(FromStd(note.field));
        if (!input || !read.inputs.contains(input)) {
            qWarning("calc: %s noted %s, which the click does not list as read",
                     qPrintable(form_->objectName()), note.field.c_str());
        }
        if (input) NoteReading(input, FromStd(note.caution));
    }
    const QString needsCheck = NeedsCheckText(read.inputs);
    // Recorded before the texts are written, so that the writes are known
    // as the click's own, and before any reminder the click shows.
    LatestResult latest{{read.inputs.begin(), read.inputs.end()}, {}, read.source, read.method};
    for (const FieldWrite& w : outcome.writes) {
        if (auto* field = form_->findChild<QWidget*>(FromStd(w.field))) {
            results_.insert(field, Result{reading, FromStd(*outcome.TextOf(w.field)), needsCheck});
            WatchResult(field);
            if (!latest.written.contains(field)) latest.written << field;
        }
    }
    for (QWidget* field : alsoWritten) {
        results_.insert(field, Result{reading, FieldText(field), needsCheck});
        if (!latest.written.contains(field)) latest.written << field;
    }
    const QList<QPointer<QWidget>> written = latest.written;
    if (!latest.written.isEmpty()) latest_ = std::move(latest);
    Update();
    for (QWidget* field : written) MarkNeedsCheck(field, needsCheck);
    ApplyOutcome(form_, outcome);
}

void ResultMarks::Watch(QWidget* input) {
    for (const QPointer<QWidget>& w : watched_) {
        if (w == input) return;
    }
    watched_ << input;
    if (auto* edit = qobject_cast<QLineEdit*>(input)) {
        connect(edit, &QLineEdit::textChanged, this, &ResultMarks::Update);
    } else if (auto* combo = qobject_cast<QComboBox*>(input)) {
        connect(combo, &QComboBox::currentTextChanged, this, &ResultMarks::Update);
        connect(combo, &QComboBox::editTextChanged, this, &ResultMarks::Update);
    } else if (auto* button = qobject_cast<QAbstractButton*>(input)) {
        connect(button, &QAbstractButton::toggled, this, &ResultMarks::Update);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(input)) {
        connect(box, &QPlainTextEdit::textChanged, this, &ResultMarks::Update);
    } else if (auto* text = qobject_cast<QTextEdit*>(input)) {
        connect(text, &QTextEdit::textChanged, this, &ResultMarks::Update);
    }
}

// A result the user can edit: an edit of the user's own ends the result.
void ResultMarks::WatchResult(QWidget* field) {
    if (field->property("calcResultWatched").toBool()) return;
    field->setProperty("calcResultWatched", true);
    const auto changed = [this, field] { ResultChanged(field); };
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        connect(edit, &QLineEdit::textChanged, this, changed);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(field)) {
        connect(box, &QPlainTextEdit::textChanged, this, changed);
    } else if (auto* text = qobject_cast<QTextEdit*>(field)) {
        connect(text, &QTextEdit::textChanged, this, changed);
    }
}

void ResultMarks::ResultChanged(QWidget* field) {
    const auto found = results_.constFind(field);
    // A click writing the field is recorded right after; a text that is no
    // longer the one written is the user's.
    if (found == results_.constEnd() || FieldText(field) == found->text) return;
    results_.remove(field);
    MarkOutOfDate(field, false);
    MarkNeedsCheck(field, {});
    // The user's text is no result to copy.
    if (latest_) {
        latest_->written.removeAll(field);
        if (latest_->written.isEmpty()) latest_.reset();
    }
}

void ResultMarks::Update() {
    for (auto it = results_.constBegin(); it != results_.constEnd(); ++it) {
        MarkOutOfDate(it.key(), !it->reading->Current());
    }
}

bool IsOutOfDate(const QWidget* field) {
    return field->property(kMarked).toBool();
}

void MarkOutOfDate(QWidget* field, bool outOfDate) {
    if (IsOutOfDate(field) == outOfDate) return;
    field->setProperty(kMarked, outOfDate);

    // A control that shows the mark its own way (the gauge greys itself).
    if (field->metaObject()->indexOfProperty("OutOfDate") >= 0) {
        field->setProperty("OutOfDate", outOfDate);
    }
    QFont font = field->font();
    font.setStrikeOut(outOfDate);
    field->setFont(font);

    const QString suffix = QString::fromUtf8(kOutOfDateDescription);
    QString description = field->accessibleDescription();
    if (outOfDate) {
        field->setProperty(kToolTipBefore, field->toolTip());
        field->setToolTip(QString::fromUtf8(kOutOfDateTip));
        description = description.isEmpty() ? suffix : description + QLatin1Char(' ') + suffix;
    } else {
        field->setToolTip(field->property(kToolTipBefore).toString());
        if (description.endsWith(suffix)) {
            description.chop(suffix.size());
            if (description.endsWith(QLatin1Char(' '))) description.chop(1);
        }
    }
    field->setAccessibleDescription(description);
}

QString NeedsCheckOf(const QWidget* field) {
    return field->property(kNeedsCheck).toString();
}

void MarkNeedsCheck(QWidget* field, const QString& text) {
    const QString before = NeedsCheckOf(field);
    if (before == text) return;
    // The out-of-date mark lies over this one: taken off and put back.
    const bool outOfDate = IsOutOfDate(field);
    if (outOfDate) MarkOutOfDate(field, false);

    field->setProperty(kNeedsCheck, text);
    if (field->metaObject()->indexOfProperty("NeedsCheck") >= 0) {
        field->setProperty("NeedsCheck", !text.isEmpty());
    }
    if (before.isEmpty()) field->setProperty(kToolTipBeforeCheck, field->toolTip());
    field->setToolTip(text.isEmpty() ? field->property(kToolTipBeforeCheck).toString() : text);

    QString description = field->accessibleDescription();
    if (!before.isEmpty() && description.endsWith(before)) {
        description.chop(before.size());
        if (description.endsWith(QLatin1Char(' '))) description.chop(1);
    }
    if (!text.isEmpty()) {
        description = description.isEmpty() ? text : description + QLatin1Char(' ') + text;
    }
    field->setAccessibleDescription(description);
    if (before.isEmpty() != text.isEmpty()) PaintNeedsCheck(field, !text.isEmpty());

    if (outOfDate) MarkOutOfDate(field, true);
}

}  // namespace calc
