#include "das28_core.h"

#include "checked_math.h"
#include "click.h"
#include "number_text.h"
#include "reading_notes.h"

namespace das28 {

using namespace calc;

// Prevoo MLL et al.; Arthritis Rheum, 1995 (the three-variable forms).
double Das28Score(double tender, double swollen, Marker marker, double markerValue) {
    const double joints = Add(Mul(0.56, Sqrt(tender)), Mul(0.28, Sqrt(swollen)));
    if (marker == Marker::Esr) {
        return Add(Mul(1.08, Add(joints, Mul(0.70, Log(markerValue)))), 0.16);
    }
    return Add(Mul(1.10, Add(joints, Mul(0.36, Log(Add(markerValue, 1.0))))), 1.15);
}

const char* Das28Activity(double score) {
    if (score >= 5.1) return "疾病高度活动";
    if (score < 5.1 && score >= 3.2) return "疾病中度活动";
    if (score <= 3.2 && score > 2.6) return "疾病低度活动";
    return "疾病不活动";
}

Outcome Das28Click(const Das28Fields& f) {
    if (IsEmptyText(f.text1) || IsEmptyText(f.text2)) return calc::Reminder(kMissingInput);

    return GuardClick([&f](Outcome& out) {
        const double tenderStrict = StrictOrFail(f.text1);
        const double swollenStrict = StrictOrFail(f.text2);
        if (tenderStrict > 28 || swollenStrict > 28) {
            out.reminder = kOver28Joints;
            return;
        }

        const bool esr = f.marker == Marker::Esr;
        const std::string& markerText = esr ? f.text3 : f.text5;
        if (IsEmptyText(markerText)) {
            out.reminder = kMissingInput;
            return;
        }

        // The joint counts passed the strict reading above: they read as they look.
        const double score =
            Das28Score(LenientValue(f.text1), LenientValue(f.text2), f.marker,
                       ReadLenient(out.notes, esr ? "Text3" : "Text5", markerText));
        const std::string scoreText = ResultText(score);
        out.writes.push_back({"Text4", scoreText});
        // The band follows the score as shown, not the unrounded double.
        out.writes.push_back({"Label6", Das28Activity(StrictOrFail(scoreText))});
    });
}

}  // namespace das28
