// The text boxes that a click reads as numbers. What an input method or a
// Chinese document brings (full-width digits and signs, the ideographic full
// stop and space) is folded to ASCII as it arrives, however it arrives, so
// the field shows the text the readers take. A value outside the field's
// plausible range gets a caution: a light amber background, and the range
// (with a likely other unit) as tool tip and accessible description.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <span>

#include "plausible_range.h"

class QLineEdit;
class QWidget;

namespace calc {

// The caution's background.
inline constexpr unsigned kCautionRgb = 0xFFE7B3;

// Folds what arrives in the field to ASCII; input methods stay enabled.
void FoldWideInput(QLineEdit* field);

// The range a field is checked against now; none for no check (a unit text
// that names no unit, say).
using RangeOf = std::function<const PlausibleRange*()>;

// Folding and a caution by the range, checked again whenever the text, the
// field's enabled state or any of `follows` (a unit list) changes.
void SetUpNumberField(QLineEdit* field, RangeOf range, const QList<QWidget*>& follows = {});
void SetUpNumberField(QLineEdit* field, const PlausibleRange& range);

// SetUpNumberField for each field of the table found in the form.
void SetUpNumberFields(QWidget* form, std::span<const FieldRange> ranges);

// Whether a field shows a caution now.
bool HasCaution(const QLineEdit* field);

// The caution a field (of any kind) shows now, as its tool tip says it;
// empty for none.
QString CautionOf(const QWidget* field);

}  // namespace calc
