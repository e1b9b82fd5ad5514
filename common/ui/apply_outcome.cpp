#include "apply_outcome.h"

#include <QStringList>
#include <QWidget>

#include "accessibility.h"
#include "control_text.h"
#include "remind.h"

namespace calc {
namespace {

// A result as a screen reader says it: the field's name, then its text; a
// label is its text.
QString Spoken(const QWidget* field) {
    const QString text = FieldText(field);
    const QString name = field->accessibleName();
    if (IsLabel(field) || name.isEmpty() || text.isEmpty()) return text;
    const bool colon = name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A));
    return colon ? name + text : name + QLatin1Char(' ') + text;
}

}  // namespace

void ApplyOutcome(QWidget* form, const Outcome& outcome) {
    QList<QWidget*> written;
    for (const FieldWrite& w : outcome.writes) {
        if (auto* field = form->findChild<QWidget*>(FromStd(w.field))) {
            SetFieldText(field, FromStd(w.text));
            if (!written.contains(field)) written << field;
        } else {
            qWarning("calc: %s has no control %s to write", qPrintable(form->objectName()),
                     w.field.c_str());
        }
    }
    if (outcome.reminder) {
        Remind(FromStd(*outcome.reminder));
    } else if (outcome.failed) {
        Remind(QString::fromUtf8(kCalcFailedText));
    } else {
        // The new results, heard without moving the focus from the button.
        QStringList results;
        for (const QWidget* field : written) {
            const QString spoken = Spoken(field);
            if (!spoken.isEmpty()) results << spoken;
        }
        Announce(form, results.join(QLatin1Char(' ')));
    }
}

}  // namespace calc
