// The STONE score of a ureteral stone, its risk bands and the click of the
// score button, without the window.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hand_off.h"
#include "input_table.h"
#include "outcome.h"

namespace stone {

// One item of a pick-list and the points it earns.
struct StoneItem {
    const char* text;
    int points;
};

// The items of each pick-list, in list order.
inline constexpr StoneItem kSexItems[] = {{"男性", 2}, {"女性", 0}};
inline constexpr StoneItem kPainDurationItems[] = {{">24小时", 0}, {"6—24小时", 1}, {"<6小时", 3}};
inline constexpr StoneItem kRaceItems[] = {{"黑色人种", 0}, {"非黑色人种", 3}};
inline constexpr StoneItem kNauseaItems[] = {{"无", 0}, {"仅恶心", 1}, {"呕吐", 2}};
inline constexpr StoneItem kHaematuriaItems[] = {{"阴性", 0}, {"阳性", 3}};

// The words a record system may give for the items.
inline constexpr calc::Choice kSexChoices[] = {{kSexItems[0].text, "male"},
                                               {kSexItems[1].text, "female"}};
inline constexpr calc::Choice kPainDurationChoices[] = {{kPainDurationItems[0].text, "over-24h"},
                                                        {kPainDurationItems[1].text, "6-24h"},
                                                        {kPainDurationItems[2].text, "under-6h"}};
inline constexpr calc::Choice kRaceChoices[] = {{kRaceItems[0].text, "black"},
                                                {kRaceItems[1].text, "non-black"}};
inline constexpr calc::Choice kNauseaChoices[] = {{kNauseaItems[0].text, "none"},
                                                  {kNauseaItems[1].text, "nausea"},
                                                  {kNauseaItems[2].text, "vomiting"}};
inline constexpr calc::Choice kHaematuriaChoices[] = {{kHaematuriaItems[0].text, "negative"},
                                                      {kHaematuriaItems[1].text, "positive"}};

// The points of the five factors, kept by the window from click to click.
struct StoneFactors {
    int sex = 0;
    int painDuration = 0;
    int race = 0;
    int nausea = 0;  // nausea or vomiting
    int haematuria = 0;

    int Total() const { return sex + painDuration + race + nausea + haematuria; }
    bool operator==(const StoneFactors&) const = default;
};

// The texts of the five pick-lists, Combo1 to Combo5.
struct StoneChoices {
    std::string sex;
    std::string painDuration;
    std::string race;
    std::string nausea;
    std::string haematuria;
};

using StoneInput = calc::Input<StoneChoices>;

// The inputs, in the order the window reads them and the summary lists them.
// Each pick-list's start is the item the window shows first.
inline constexpr StoneInput kInputs[] = {
    {.control = "Combo1",
     .key = "sex",
     .label = "性别",
     .text = &StoneChoices::sex,
     .choices = kSexChoices,
     .start = kSexItems[0].text},
    {.control = "Combo2",
     .key = "pain-duration",
     .label = "疼痛持续时间",
     .text = &StoneChoices::painDuration,
     .choices = kPainDurationChoices,
     .start = kPainDurationItems[2].text},
    {.control = "Combo3",
     .key = "race",
     .label = "人种",
     .text = &StoneChoices::race,
     .choices = kRaceChoices,
     .start = kRaceItems[1].text},
    {.control = "Combo4",
     .key = "nausea",
     .label = "恶心或呕吐",
     .text = &StoneChoices::nausea,
     .choices = kNauseaChoices,
     .start = kNauseaItems[1].text},
    {.control = "Combo5",
     .key = "haematuria",
     .label = "血尿",
     .text = &StoneChoices::haematuria,
     .choices = kHaematuriaChoices,
     .start = kHaematuriaItems[1].text},
};

// A pick-list text that equals one of its items gives that item's points;
// any other text (typed or cleared) keeps the points the factor had, and is
// noted in `notes` with them.
StoneFactors UpdateStoneFactors(const StoneChoices& choices, const StoneFactors& held,
                                std::vector<calc::InputNote>* notes = nullptr);

// The end of the result sentence after the total: "分。评价：高风险。".
const char* StoneSentenceTail(int total);

// The band's own name ("中度风险"), as the summary for the record gives it.
const char* StoneBandName(int total);

// The sentence of the result box for a total.
std::string StoneResultText(int total);

struct StoneScore {
    StoneFactors factors;   // to be kept for the next click
    calc::Outcome outcome;  // writes "Text1"
};

// The click of the score button.
StoneScore StoneClick(const StoneChoices& choices, const StoneFactors& held);

// The published source of the score, in one line.
inline constexpr const char* kSource = "Moore CL et al.; BMJ, 2014;348:g2191 (the STONE score)";

// The calculations, as a record system reaches them.
const std::vector<calc::Calculation>& Calculations();

}  // namespace stone
