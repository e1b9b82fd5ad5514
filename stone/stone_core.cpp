/*
 * Scores a stone from five pick-list texts. UpdateStoneFactors turns each text into its item's
 * points, keeping the held points and writing a note for any text not on its list. StoneClick
 * totals the factors inside GuardClick and writes the result sentence to Text1. It also builds a
 * record of the inputs, the total and the band. Calculations gives the same click with zero held
 * points, for use without the window.
 */
#include "stone_core.h"

#include "click.h"
#include "number_text.h"
#include "reading_notes.h"
#include "record.h"

namespace stone {
namespace {

// The points of a pick-list's text; a text that is none of the items keeps
// the points held, and is noted with them.
int PointsOf(std::span<const StoneItem> items, const char* field, std::string_view text, int held,
             std::vector<calc::InputNote>& notes) {
    // Texts collect only until a match. When nothing matches, the vector holds every item for the
    // note.
    std::vector<const char*> texts;
    for (const StoneItem& item : items) {
        if (calc::TextEquals(text, item.text)) return item.points;
        texts.push_back(item.text);
    }
    // The last argument names the points kept: a held 3 becomes " 3 分".
    calc::NoteUnlisted(notes, field, text, texts, " " + std::to_string(held) + " 分");
    return held;
}

}  // namespace

StoneFactors UpdateStoneFactors(const StoneChoices& c, const StoneFactors& held,
                                std::vector<calc::InputNote>* notes) {
    std::vector<calc::InputNote> unused;
    // With no notes vector given, notes go to a local vector and are dropped.
    std::vector<calc::InputNote>& noted = notes ? *notes : unused;
    // The control name comes from kInputs through the member pointer, so each note names its
    // pick-list, such as Combo2.
    const auto control = [](std::string StoneChoices::*text) {
        return calc::InputFor(kInputs, text).control;
    };
    StoneFactors f;
    f.sex = PointsOf(kSexItems, control(&StoneChoices::sex), c.sex, held.sex, noted);
    f.painDuration = PointsOf(kPainDurationItems, control(&StoneChoices::painDuration),
                              c.painDuration, held.painDuration, noted);
    f.race = PointsOf(kRaceItems, control(&StoneChoices::race), c.race, held.race, noted);
    f.nausea = PointsOf(kNauseaItems, control(&StoneChoices::nausea), c.nausea, held.nausea, noted);
    f.haematuria = PointsOf(kHaematuriaItems, control(&StoneChoices::haematuria), c.haematuria,
                            held.haematuria, noted);
    return f;
}

// Moore CL et al.; BMJ, 2014 (the STONE score and its bands).
const char* StoneSentenceTail(int total) {
    // The items total 0 to 13 points. The window's starting items give 2 + 3 + 3 + 1 + 3 = 12,
    // which falls in the top band.
    if (total >= 10) return "分。评价：高风险。";
    if (total >= 6 && total <= 9) return "分。评价：中度风险。";
    return "分。评价：低风险。";
}

// These thresholds must match StoneSentenceTail's, or the record and the sentence disagree.
const char* StoneBandName(int total) {
    if (total >= 10) return "高风险";
    if (total >= 6 && total <= 9) return "中度风险";
    return "低风险";
}

std::string StoneResultText(int total) {
    return "美国耶鲁大学医学院急诊内科的Dorvanek 结石评分为：" + calc::ResultText(total) +
           StoneSentenceTail(total);
}

StoneScore StoneClick(const StoneChoices& choices, const StoneFactors& held) {
    StoneScore score;
    std::vector<calc::InputNote> notes;
    // The factors are worked out before and outside the guarded body, so they are returned
    // whatever that body does.
    score.factors = UpdateStoneFactors(choices, held, &notes);
    score.outcome = calc::GuardClick([&](calc::Outcome& out) {
        const int total = score.factors.Total();
        out.writes.push_back({"Text1", StoneResultText(total)});
        std::vector<calc::RecordLine> inputs;
        // One record line per input, in kInputs order.
        for (const StoneInput& input : kInputs) inputs.push_back(calc::LineOf(input, choices));
        out.record = calc::Record{"STONE 评分",
                                  std::move(inputs),
                                  {calc::ResultLine("stone-score", "STONE 评分", total, 0, "分"),
                                   calc::TextLine("risk", "评价", StoneBandName(total))},
                                  kSource};
    });
    // The notes are attached after GuardClick returns, so they sit on whatever outcome it gives.
    score.outcome.notes = std::move(notes);
    return score;
}

// Without a window the points held are those of a window just opened.
const std::vector<calc::Calculation>& Calculations() {
    // Built once, on the first call.
    static const std::vector<calc::Calculation> methods{
        calc::MakeCalculation("stone", "STONE 评分", "", "Command1", kInputs,
                              [](const StoneChoices& c) { return StoneClick(c, {}).outcome; }),
    };
    return methods;
}

}  // namespace stone
