#include "number_field.h"

#include <QLineEdit>
#include <QValidator>

#include "number_text.h"

namespace calc {
namespace {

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

}  // namespace

void FoldWideInput(QLineEdit* field) {
    field->setValidator(new WideFormFolder(field));
}

void SetUpNumberField(QLineEdit* field, CurrentRange range, const QList<QWidget*>& follows) {
    FoldWideInput(field);
    CautionByRange(field, std::move(range), follows);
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
    return !CautionOf(field).isEmpty();
}

}  // namespace calc
