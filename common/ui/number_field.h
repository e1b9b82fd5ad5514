// The text boxes that a click reads as numbers. What an input method or a
// Chinese document brings (full-width digits and signs, the ideographic full
// stop and space) is folded to ASCII as it arrives, however it arrives, so
// the field shows the text the readers take. A value outside the field's
// plausible range, or one that looks typed in a likely other unit, gets a
// caution (field_caution.h): a light amber background, and the range or the
// value converted from the other unit as tool tip and accessible description.
#pragma once

#include <QList>
#include <functional>
#include <span>

#include "field_caution.h"
#include "plausible_range.h"

class QLineEdit;
class QWidget;

namespace calc {

// Folds what arrives in the field to ASCII; input methods stay enabled.
void FoldWideInput(QLineEdit* field);

// Folding and a caution by the range, checked again whenever the text, the
// field's enabled state or any of `follows` (a unit list) changes.
void SetUpNumberField(QLineEdit* field, CurrentRange range, const QList<QWidget*>& follows = {});
void SetUpNumberField(QLineEdit* field, const PlausibleRange& range);

// SetUpNumberField for each field of the table found in the form.
void SetUpNumberFields(QWidget* form, std::span<const FieldRange> ranges);

// Whether a field shows a caution now.
bool HasCaution(const QLineEdit* field);

}  // namespace calc
