// A program's main window with the safety layer around it, set up in one
// call: the cautions of its number fields, the marks of its results, the
// copy of a result with its inputs (Ctrl+Shift+C and the results' menus),
// and the clinical notes on F1, all under the program's name.
#pragma once

#include <QList>
#include <QString>
#include <span>

#include "plausible_range.h"

class QWidget;

namespace calc {

class ResultMarks;

// `results`: the fields a click writes its results into, which offer the
// copy in their menus. Returns the window's result marks, which each click
// applies its outcome through.
ResultMarks* SetUpSafetyLayer(QWidget* window, const QString& program,
                              const QList<QWidget*>& results,
                              std::span<const FieldRange> ranges = {});

#ifdef PROGRAM_NAME
// The same, under the name the build gives the program.
inline ResultMarks* SetUpSafetyLayer(QWidget* window, const QList<QWidget*>& results,
                                     std::span<const FieldRange> ranges = {}) {
    return SetUpSafetyLayer(window, QStringLiteral(PROGRAM_NAME), results, ranges);
}
#endif

}  // namespace calc
