#include "result_marks.h"

#include <QVariant>
#include <QWidget>

#include "apply_outcome.h"
#include "classic_form.h"
#include "control_text.h"
#include "field_caution.h"
#include "out_of_date_look.h"

namespace calc {
namespace {

const char* const kMarked = "calcOutOfDate";

ClickClock clickClock = nullptr;
const char* const kToolTipBefore = "calcToolTipBeforeMark";
const char* const kResultWatched = "calcResultWatched";
const char* const kNeedsCheckProperty = "calcNeedsCheck";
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
    const bool label = IsLabel(field);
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

void SetClickClock(ClickClock clock) {
    clickClock = clock;
}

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
    LatestResult latest{{read.inputs.begin(), read.inputs.end()},
                        {},
                        outcome.record,
                        read.method,
                        clickClock ? clickClock() : QDateTime::currentDateTime()};
    for (const FieldWrite& w : outcome.writes) {
        if (auto* field = form_->findChild<QWidget*>(FromStd(w.field))) {
            results_.insert(field,
                            Result{reading, FromStd(*outcome.WrittenText(w.field)), needsCheck});
            WatchResult(field);
            if (!latest.written.contains(field)) latest.written << field;
        }
    }
    for (QWidget* field : alsoWritten) {
        results_.insert(field, Result{reading, FieldText(field), needsCheck});
        if (!latest.written.contains(field)) latest.written << field;
    }
    const QList<QPointer<QWidget>> written = latest.written;
    if (!latest.written.isEmpty()) latest_.insert(read.method, std::move(latest));
    Update();
    for (QWidget* field : written) MarkNeedsCheck(field, needsCheck);
    ApplyOutcome(form_, outcome);
}

void ResultMarks::Watch(QWidget* input) {
    for (const QPointer<QWidget>& w : watched_) {
        if (w == input) return;
    }
    watched_ << input;
    FollowChanges(input, this, [this] { Update(); });
}

// A result the user can edit: an edit of the user's own ends the result.
void ResultMarks::WatchResult(QWidget* field) {
    if (field->property(kResultWatched).toBool()) return;
    field->setProperty(kResultWatched, true);
    FollowTyping(field, this, [this, field] { ResultChanged(field); });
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
    for (LatestResult& latest : latest_) {
        if (latest.written.contains(field)) latest.edited = true;
    }
}

const LatestResult* ResultMarks::latest() const {
    const QString method = methodOnShow_ ? methodOnShow_() : QString();
    const auto found = latest_.constFind(method);
    return found == latest_.constEnd() ? nullptr : &*found;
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
    ShowOutOfDate(field, outOfDate);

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
    return field->property(kNeedsCheckProperty).toString();
}

void MarkNeedsCheck(QWidget* field, const QString& text) {
    const QString before = NeedsCheckOf(field);
    if (before == text) return;
    // The out-of-date mark lies over this one: taken off and put back.
    const bool outOfDate = IsOutOfDate(field);
    if (outOfDate) MarkOutOfDate(field, false);

    field->setProperty(kNeedsCheckProperty, text);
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
