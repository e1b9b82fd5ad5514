#include "safety_layer.h"

#include "notes_window.h"
#include "number_field.h"
#include "result_copy.h"
#include "result_marks.h"

namespace calc {

ResultMarks* SetUpSafetyLayer(QWidget* window, const QString& program,
                              const QList<QWidget*>& results, std::span<const FieldRange> ranges) {
    SetUpNumberFields(window, ranges);
    auto* marks = new ResultMarks(window);
    InstallResultCopy(window, marks, results, program);
    InstallClinicalNotes(window, program.toUtf8().constData());
    return marks;
}

}  // namespace calc
