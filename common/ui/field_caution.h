// The caution an input shows: a light amber base, and the reason as tool
// tip and accessible description. Two things caution a field: its plausible
// range (a number field, checked whenever its text changes), and a click
// that read it otherwise than its text looks (an empty field as 0, "7,40"
// as 7, a pick-list text that is none of its items), shown for as long as
// the field keeps the text the click read. A caution is advice only: it
// never stops a click or changes what a click reads or computes.
#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "plausible_range.h"

class QWidget;

namespace calc {

// The caution's background.
inline constexpr unsigned kCautionRgb = 0xFFE7B3;

// The range a field is checked against now; none for no check (a unit text
// that names no unit, say).
using CurrentRange = std::function<const PlausibleRange*()>;

// Checks the field (a line edit) against the range whenever its text, its
// enabled state or any of `follows` (a unit list) changes. The form's own
// start-up text is taken as a placeholder and not checked, until a click
// has read it.
void CautionByRange(QWidget* field, CurrentRange range, const QList<QWidget*>& follows = {});

// A click read the field (its start-up text now counts as a value).
void MarkRead(QWidget* field);

// A click read the field otherwise than its text looks: the caution stays
// while the field keeps its present text. It takes the place of a range
// caution meanwhile.
void NoteReading(QWidget* field, const QString& caution);

// A field filled from outside (a record system) says so, in its tool tip
// and to a screen reader, ahead of any caution, until its text changes.
void MarkFilledFromOutside(QWidget* field, const QString& origin);

// The caution a field (of any kind) shows now; empty for none.
QString CautionOf(const QWidget* field);

}  // namespace calc
