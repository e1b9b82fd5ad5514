#include "number_field.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QValidator>

#include "number_text.h"
#include "remind.h"

namespace calc {
namespace {

// Set on a field while it shows a caution.
const char* const kCaution = "calcCaution";

// A line edit runs its validator on every change of its text, whatever
// brought it (keys, an input method's commit, a paste, a drop, setText),
// and takes the text the validator leaves. Folding there keeps the caret
// where it was, since every fold maps one character to one.
class WideFormFolder : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        for (QChar& c : input) c = QChar(FoldWideForm(c.unicode()));
        return Acceptable;
    }
};

// The caution of one field, kept in step with its text, its enabled state
// and what its range follows. The field's own palette (a designed colour,
// a colour its window sets) is taken as it changes and kept under the
// caution's background.
class Caution : public QObject {
  public:
    Caution(QLineEdit* field, RangeOf range, const QList<QWidget*>& follows)
        : QObject(field),
          field_(field),
          range_(std::move(range)),
          start_(field->text()),
          own_(field->palette()) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, &Caution::Update);
        for (QWidget* w : follows) {
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                connect(combo, &QComboBox::currentTextChanged, this, &Caution::Update);
                connect(combo, &QComboBox::editTextChanged, this, &Caution::Update);
            }
        }
        Update();
    }

    void Update() {
        std::optional<std::string> text;
        // The form's own start-up text is a placeholder, not a measurement.
        if (field_->isEnabled() && field_->text() != start_) {
            if (const PlausibleRange* range = range_()) {
                text = CautionText(*range, ToStd(field_->text()));
            }
        }
        const QString tip = text ? FromStd(*text) : QString();
        if (field_->toolTip() != tip) field_->setToolTip(tip);
        if (field_->accessibleDescription() != tip) field_->setAccessibleDescription(tip);
        if (shown_ != text.has_value()) {
            shown_ = text.has_value();
            field_->setProperty(kCaution, shown_);
            Paint();
        }
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) {
            Update();
        } else if (event->type() == QEvent::PaletteChange && !painting_) {
            own_ = field_->palette();
            if (shown_) Paint();
        }
        return false;
    }

  private:
    void Paint() {
        QPalette p = own_;
        if (shown_) {
            const QColor amber = QColor::fromRgb(kCautionRgb);
            for (auto group : {QPalette::Active, QPalette::Inactive}) {
                p.setColor(group, QPalette::Base, amber);
            }
        }
        painting_ = true;
        field_->setPalette(p);
        painting_ = false;
    }

    QLineEdit* field_;
    RangeOf range_;
    QString start_;
    QPalette own_;
    bool shown_ = false;
    bool painting_ = false;
};

}  // namespace

void FoldWideInput(QLineEdit* field) {
    field->setValidator(new WideFormFolder(field));
}

void SetUpNumberField(QLineEdit* field, RangeOf range, const QList<QWidget*>& follows) {
    FoldWideInput(field);
    new Caution(field, std::move(range), follows);
}

void SetUpNumberField(QLineEdit* field, const PlausibleRange& range) {
    SetUpNumberField(field, [&range] { return &range; });
}

void SetUpNumberFields(QWidget* form, std::span<const FieldRange> ranges) {
    for (const FieldRange& entry : ranges) {
        if (auto* field = form->findChild<QLineEdit*>(QLatin1String(entry.field))) {
            SetUpNumberField(field, entry.range);
        } else {
            qWarning("calc: %s has no number field %s", qPrintable(form->objectName()),
                     entry.field);
        }
    }
}

bool HasCaution(const QLineEdit* field) {
    return field->property(kCaution).toBool();
}

QString CautionOf(const QWidget* field) {
    return field->property(kCaution).toBool() ? field->toolTip() : QString();
}

}  // namespace calc
