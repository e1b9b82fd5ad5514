#include "stone_core.h"

#include "click.h"
#include "number_text.h"
#include "record.h"

namespace stone {
namespace {

int PointsOf(std::span<const StoneItem> items, std::string_view text, int held) {
    for (const StoneItem& item : items) {
        if (calc::TextEquals(text, item.text)) return item.points;
    }
    return held;
}

}  // namespace

StoneFactors UpdateStoneFactors(const StoneChoices& c, const StoneFactors& held) {
    StoneFactors f;
    f.sex = PointsOf(kSexItems, c.sex, held.sex);
    f.painDuration = PointsOf(kPainDurationItems, c.painDuration, held.painDuration);
    f.race = PointsOf(kRaceItems, c.race, held.race);
    f.nausea = PointsOf(kNauseaItems, c.nausea, held.nausea);
    f.haematuria = PointsOf(kHaematuriaItems, c.haematuria, held.haematuria);
    return f;
}

// Moore CL et al.; BMJ, 2014 (the STONE score and its bands).
const char* StoneBandText(int total) {
    if (total >= 10) return "分。评价：高风险。";
    if (total >= 6 && total <= 9) return "分。评价：中度风险。";
    return "分。评价：低风险。";
}

const char* StoneBandName(int total) {
    if (total >= 10) return "高风险";
    if (total >= 6 && total <= 9) return "中度风险";
    return "低风险";
}

std::string StoneResultText(int total) {
    return "美国耶鲁大学医学院急诊内科的Dorvanek 结石评分为：" + calc::ResultText(total) +
           StoneBandText(total);
}

StoneScore StoneClick(const StoneChoices& choices, const StoneFactors& held) {
    StoneScore score;
    score.factors = UpdateStoneFactors(choices, held);
    score.outcome = calc::GuardClick([&](calc::Outcome& out) {
        const int total = score.factors.Total();
        out.writes.push_back({"Text1", StoneResultText(total)});
        out.record = calc::Record{"STONE 评分",
                                  {calc::InputLine("Combo1", "性别", choices.sex),
                                   calc::InputLine("Combo2", "疼痛持续时间", choices.painDuration),
                                   calc::InputLine("Combo3", "人种", choices.race),
                                   calc::InputLine("Combo4", "恶心或呕吐", choices.nausea),
                                   calc::InputLine("Combo5", "血尿", choices.haematuria)},
                                  {calc::ResultLine("STONE 评分", total, 0, "分"),
                                   calc::TextLine("评价", StoneBandName(total))},
                                  kSource};
    });
    return score;
}

}  // namespace stone
