// The point score of the Pneumonia Severity Index, its risk classes and the
// click of the score button, without the window.
#pragma once

#include <string>
#include <vector>

#include "outcome.h"
#include "plausible_range.h"

namespace pneumonia {

// The sex items of Combo1; only the first counts as male.
inline constexpr const char* kSexItems[] = {"男性", "女性"};
inline constexpr const char* kMale = kSexItems[0];
inline constexpr const char* kFemale = kSexItems[1];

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

// The plausible values of the number fields, for the window's cautions.
inline constexpr calc::FieldRange kPlausibleRanges[] = {
    {"Text1", {0, 120, "岁", "human lifespan"}},
    {"Text2", {4, 80, "次/分", "respiratory rate, physiological limits"}},
    {"Text3", {40, 300, "mmHg", "systolic pressure, physiological limits"}},
    {"Text4",
     {.low = 15,
      .high = 45,
      .unit = "℃",
      .source = "body temperature, deep accidental hypothermia to extreme hyperthermia",
      .slipAbove = 50,
      .slip = {.unit = "℉", .per = 1.8, .minus = 32}}},
    {"Text5", {20, 300, "次/分", "pulse, physiological limits"}},
    {"Text6", {6.5, 8, "", "arterial pH compatible with life"}},
    {"Text7", {0.5, 80, "mmol/L", "urea nitrogen, normal to severe uraemia"}},
    {"Text8", {100, 180, "mmol/L", "serum sodium compatible with life"}},
    // A glucose above 60 mmol/L is real in a hyperosmolar state but far
    // more often a value in mg/dL: it is asked about, not called a slip.
    {"Text9",
     {.low = 1,
      .high = 150,
      .unit = "mmol/L",
      .source = "blood glucose, severe hypoglycaemia to extreme hyperosmolar hyperglycaemia",
      .slipAbove = 60,
      .slip = {.unit = "mg/dL", .per = 18}}},
    {"Text10",
     {.low = 20,
      .high = 700,
      .unit = "mmHg",
      .source = "arterial PaO2, severe hypoxaemia to breathing pure oxygen",
      .slipBelow = 20,
      .slip = {.unit = "kPa", .times = 7.5}}},
};

}  // namespace pneumonia
