// A click's outcome applied to its window: the texts written, then the
// reminder shown or the new results announced.
#pragma once

#include "outcome.h"

class QWidget;

namespace calc {

// Writes the outcome's texts into the form's controls (found by object
// name; a name that names no control is warned about), then shows its
// reminder, or the failed-calculation reminder when the click stopped on a
// failed calculation. Without a reminder the new results are announced to a
// screen reader (Announce).
void ApplyOutcome(QWidget* form, const Outcome& outcome);

}  // namespace calc
