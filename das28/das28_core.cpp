#include "das28_core.h"

#include "checked_math.h"
#include "click.h"
#include "number_text.h"
#include "reading_notes.h"
#include "record.h"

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
        const Das28Input& marker =
            InputFor(kInputs, esr ? &Das28Fields::text3 : &Das28Fields::text5);
        const double score = Das28Score(LenientValue(f.text1), LenientValue(f.text2), f.marker,
                                        ReadLenient(out.notes, marker.control, markerText));
        const std::string scoreText = ResultText(score);
        out.writes.push_back({"Text4", scoreText});
        // The band follows the score as shown, not the unrounded double.
        const char* band = Das28Activity(StrictOrFail(scoreText));
        out.writes.push_back({"Label6", band});

        const char* name = esr ? "DAS28-ESR" : "DAS28-CRP";
        Record record{std::string(name) + "（3 项）", {}, {}, kSource};
        record.inputs = {
            LineOf(InputFor(kInputs, &Das28Fields::text1), f),
            LineOf(InputFor(kInputs, &Das28Fields::text2), f),
            LineOf(marker, f),
        };
        record.results = {ResultLine("das28", name, score, 2),
                          TextLine("activity", "疾病活动度", band)};
        out.record = std::move(record);
    });
}

namespace {

// Without a marker, the marker whose value alone is given.
std::optional<std::string> CompleteMarker(calc::HandedValues& values) {
    if (values.count("marker")) return std::nullopt;
    const bool esr = values.count("esr") > 0;
    const bool crp = values.count("crp") > 0;
    if (esr && crp) return "同时给出了 esr 和 crp，请用 marker 指明所用的标志物：esr 或 crp";
    if (esr) values["marker"] = "esr";
    if (crp) values["marker"] = "crp";
    return std::nullopt;
}

}  // namespace

const std::vector<calc::Calculation>& Calculations() {
    static const std::vector<calc::Calculation> methods = [] {
        calc::Calculation c =
            calc::MakeCalculation("das28", "DAS28", "", "CmdOperation", kInputs, Das28Click);
        c.complete = CompleteMarker;
        return std::vector{c};
    }();
    return methods;
}

}  // namespace das28
