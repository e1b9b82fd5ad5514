// The point score of the Pneumonia Severity Index, its risk classes and the
// click of the score button, without the window.
#pragma once

#include <string>
#include <vector>

#include "hand_off.h"
#include "input_table.h"
#include "outcome.h"
#include "plausible_range.h"

namespace pneumonia {

// The sex items of Combo1; only the first counts as male.
inline constexpr const char* kSexItems[] = {"男性", "女性"};
inline constexpr const char* kMale = kSexItems[0];
inline constexpr const char* kFemale = kSexItems[1];
inline constexpr calc::Choice kSexChoices[] = {{kMale, "male"}, {kFemale, "female"}};

struct PneumoniaFindings {
    bool male = false;
    double age = 0;
    bool nursingHomeResident = false;
    bool neoplasticDisease = false;
    bool liverDisease = false;
    bool heartFailure = false;
    bool renalDisease = false;
    bool cerebrovascularDisease = false;
    bool alteredMentalStatus = false;
    double respiratoryRate = 0;   // breaths per minute
    double systolicPressure = 0;  // mmHg
    double temperature = 0;       // °C
    double pulse = 0;             // beats per minute
    double arterialPh = 0;
    double oxygenTension = 0;  // PaO2, mmHg
    double ureaNitrogen = 0;   // mmol/L
    double sodium = 0;         // mmol/L
    double glucose = 0;        // mmol/L
    bool pleuralEffusion = false;
};

// The total points; a double, as the age may carry a fraction.
double PneumoniaTotal(const PneumoniaFindings& findings);

// The risk class text of a total, or nullptr for a negative total.
const char* PneumoniaClassText(double total);

// The texts and ticks of the window's controls, named after them.
struct PneumoniaFields {
    std::string combo1;   // sex
    std::string text1;    // age
    std::string text2;    // respiratory rate
    std::string text3;    // systolic pressure
    std::string text4;    // temperature
    std::string text5;    // pulse
    std::string text6;    // pH
    std::string text7;    // urea nitrogen
    std::string text8;    // sodium
    std::string text9;    // glucose
    std::string text10;   // oxygen tension
    bool check1 = false;  // nursing home resident
    bool check2 = false;  // neoplastic disease
    bool check3 = false;  // liver disease
    bool check4 = false;  // congestive heart failure
    bool check5 = false;  // renal disease
    bool check6 = false;  // cerebrovascular disease
    bool check7 = false;  // altered mental status
    bool check8 = false;  // pleural effusion
};

// Every number is read leniently, so no input is ever refused. Each input
// read otherwise than it looks (an empty field as 0, "7,40" as 7, a sex text
// that is none of the items, counted as female) is noted in `notes`.
PneumoniaFindings FindingsOf(const PneumoniaFields& fields,
                             std::vector<calc::InputNote>* notes = nullptr);

// The click of the score button: writes "Label1" (the total and "分") and,
// for a total of 0 or more, "Text11" (the class text). Nothing can fail.
calc::Outcome PneumoniaClick(const PneumoniaFields& fields);

// The published source of the score, in one line.
inline constexpr const char* kSource =
    "Fine MJ et al.; N Engl J Med, 1997 (Pneumonia Severity Index)";

using PneumoniaInput = calc::Input<PneumoniaFields>;
using F = PneumoniaFields;

// The inputs, in the order the window reads them and the summary lists
// them, with the plausible values of the number fields.
inline constexpr PneumoniaInput kInputs[] = {
    {.control = "Combo1",
     .key = "sex",
     .label = "性别",
     .text = &F::combo1,
     .choices = kSexChoices,
     .start = kMale},
    {.control = "Text1",
     .key = "age",
     .label = "年龄",
     .unit = "岁",
     .range = calc::PlausibleRange{0, 120, "岁", "human lifespan"},
     .text = &F::text1},
    {.control = "Check1", .key = "nursing-home", .label = "常住养老院", .ticked = &F::check1},
    {.control = "Check2", .key = "neoplastic-disease", .label = "肿瘤", .ticked = &F::check2},
    {.control = "Check3", .key = "liver-disease", .label = "肝病", .ticked = &F::check3},
    {.control = "Check4", .key = "heart-failure", .label = "充血性心力衰竭", .ticked = &F::check4},
    {.control = "Check5", .key = "renal-disease", .label = "肾脏病", .ticked = &F::check5},
    {.control = "Check6",
     .key = "cerebrovascular-disease",
     .label = "脑血管病",
     .ticked = &F::check6},
    {.control = "Check7",
     .key = "altered-mental-status",
     .label = "神志改变",
     .ticked = &F::check7},
    {.control = "Text2",
     .key = "respiratory-rate",
     .label = "呼吸频率",
     .unit = "次/分",
     .range = calc::PlausibleRange{4, 80, "次/分", "respiratory rate, physiological limits"},
     .text = &F::text2},
    {.control = "Text3",
     .key = "systolic-pressure",
     .label = "收缩压",
     .unit = "mmHg",
     .range = calc::PlausibleRange{40, 300, "mmHg", "systolic pressure, physiological limits"},
     .text = &F::text3},
    {.control = "Text4",
     .key = "temperature",
     .label = "体温",
     .unit = "℃",
     .range =
         calc::PlausibleRange{
             .low = 15,
             .high = 45,
             .unit = "℃",
             .source = "body temperature, deep accidental hypothermia to extreme hyperthermia",
             .slipAbove = 50,
             .slip = {.unit = "℉", .per = 1.8, .minus = 32}},
     .text = &F::text4},
    {.control = "Text5",
     .key = "pulse",
     .label = "脉搏",
     .unit = "次/分",
     .range = calc::PlausibleRange{20, 300, "次/分", "pulse, physiological limits"},
     .text = &F::text5},
    {.control = "Text6",
     .key = "ph",
     .label = "动脉血 pH",
     .range = calc::PlausibleRange{6.5, 8, "", "arterial pH compatible with life"},
     .text = &F::text6},
    {.control = "Text7",
     .key = "bun",
     .label = "血尿素氮",
     .unit = "mmol/L",
     .range = calc::PlausibleRange{0.5, 80, "mmol/L", "urea nitrogen, normal to severe uraemia"},
     .text = &F::text7},
    {.control = "Text8",
     .key = "sodium",
     .label = "血钠",
     .unit = "mmol/L",
     .range = calc::PlausibleRange{100, 180, "mmol/L", "serum sodium compatible with life"},
     .text = &F::text8},
    // A glucose above 60 mmol/L is real in a hyperosmolar state but far
    // more often a value in mg/dL: it is asked about, not called a slip.
    {.control = "Text9",
     .key = "glucose",
     .label = "血糖",
     .unit = "mmol/L",
     .range =
         calc::PlausibleRange{
             .low = 1,
             .high = 150,
             .unit = "mmol/L",
             .source = "blood glucose, severe hypoglycaemia to extreme hyperosmolar hyperglycaemia",
             .slipAbove = 60,
             .slip = {.unit = "mg/dL", .per = 18}},
     .text = &F::text9},
    {.control = "Text10",
     .key = "pao2",
     .label = "PaO2",
     .unit = "mmHg",
     .range =
         calc::PlausibleRange{.low = 20,
                              .high = 700,
                              .unit = "mmHg",
                              .source = "arterial PaO2, severe hypoxaemia to breathing pure oxygen",
                              .slipBelow = 20,
                              .slip = {.unit = "kPa", .times = 7.5}},
     .text = &F::text10},
    {.control = "Check8", .key = "pleural-effusion", .label = "胸腔积液", .ticked = &F::check8},
};

// The plausible values of the number fields, for the window's cautions.
inline constexpr auto kPlausibleRanges = calc::RangesOf<kInputs>();

// The calculations, as a record system reaches them.
const std::vector<calc::Calculation>& Calculations();

}  // namespace pneumonia
