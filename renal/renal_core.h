// Renal function by five methods, without the window: the formulas over
// plain numbers and the click of each method's compute button, from the
// texts and option states of its panel to the writes it makes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hand_off.h"
#include "input_table.h"
#include "outcome.h"
#include "plausible_range.h"

namespace renal {

// Reminders for missing input, each with its own punctuation.
inline constexpr const char* kClearanceMissingInput = "资料不全，不能计算";  // Command1
inline constexpr const char* kMissingInput = "资料不全,不能计算！";      // Command4 and Command5
inline constexpr const char* kDomesticMissingInput = "资料不全,请输入";  // Command7

// Combo1, the sex of the Cockcroft-Gault panel, in list order.
inline constexpr const char* kSexItems[] = {"男", "女"};
inline constexpr const char* kMale = kSexItems[0];
inline constexpr calc::Choice kSexChoices[] = {{kSexItems[0], "male"}, {kSexItems[1], "female"}};

// Combo2, the creatinine unit of the domestic panel, in list order. The
// list once read "mg/dl" and "umol/L"; a unit typed so still reads as its
// item (CreatinineUnitOf).
inline constexpr const char* kCreatinineUnitItems[] = {"mg/dL", "µmol/L"};
inline constexpr const char* kMgPerDl = kCreatinineUnitItems[0];
inline constexpr const char* kUmolPerL = kCreatinineUnitItems[1];
inline constexpr const char* kEarlierMgPerDl = "mg/dl";
inline constexpr const char* kEarlierUmolPerL = "umol/L";
inline constexpr calc::Choice kCreatinineUnitChoices[] = {{kMgPerDl, "mg/dL"},
                                                          {kUmolPerL, "umol/L"}};

enum class CreatinineUnit { Unlisted, MgPerDl, UmolPerL };
// The unit a text of Combo2 names: an item or its earlier spelling, as the
// design compares texts (exactly).
CreatinineUnit CreatinineUnitOf(std::string_view text);

// Combo3, the cystatin C formulas, in list order; the first is the start-up text.
inline constexpr const char* kCystatinFormulaItems[] = {
    "公式1:MDRD和CKD-EPI开发组开发的方程(简化)",
    "公式2:MDRD和CKD-EPI开发组开发的方程(女性黑人)",
    "公式2:MDRD和CKD-EPI开发组开发的方程(男性黑人)",
    "公式2:MDRD和CKD-EPI开发组开发的方程(女性)",
    "公式2:MDRD和CKD-EPI开发组开发的方程(男性)",
    "公式3:中国eGFR课题协作组开发的方程(简化)",
    "公式4:中国eGFR课题协作组开发的方程(女性)",
    "公式4:中国eGFR课题协作组开发的方程(男性)",
};
inline constexpr calc::Choice kCystatinFormulaChoices[] = {
    {kCystatinFormulaItems[0], "ckd-epi-simplified"},
    {kCystatinFormulaItems[1], "ckd-epi-female-black"},
    {kCystatinFormulaItems[2], "ckd-epi-male-black"},
    {kCystatinFormulaItems[3], "ckd-epi-female"},
    {kCystatinFormulaItems[4], "ckd-epi-male"},
    {kCystatinFormulaItems[5], "chinese-simplified"},
    {kCystatinFormulaItems[6], "chinese-female"},
    {kCystatinFormulaItems[7], "chinese-male"},
};

// Start-up texts of the cystatin C panel.
inline constexpr const char* kStartCreatinine = "220";  // Text20
inline constexpr const char* kStartCystatin = "2";      // Text23
inline constexpr const char* kStartAge = "30";          // Text21

// ---- Formulas. Each throws calc::CalcFailed at the first step without a
// finite real result (division by zero, a power of zero with a negative or
// of a negative number with a fractional exponent, overflow).

// Creatinine clearance U x V / P, in mL/min.
double MeasuredClearance(double urineCreatinine, double urineMlPerMinute, double serumCreatinine);

enum class BodyGroup { Child, AdultMale, AdultFemale };

// Body-surface area in m^2 from height (cm) and weight (kg).
double BodySurfaceArea(double heightCm, double weightKg, BodyGroup group);

// The clearance corrected to 1.73 m^2 of body surface.
double CorrectedClearance(double clearance, double area);

// Creatinine clearance in mL/min from age, weight (kg) and serum creatinine
// (µmol/L); the sex text counts as male only when it is exactly kMale.
double CockcroftGault(double age, double weightKg, double serumCreatinine,
                      std::string_view sexText);

// GFR in mL/min per 1.73 m^2; creatinine and urea nitrogen in mg/dL, albumin in g/dL.
double MdrdSixVariable(double creatinineMgDl, double age, double ureaNitrogenMgDl,
                       double albuminGDl, bool female, bool black);

// The analyser on which creatinine was measured.
enum class Analyser {
    First,   // the Chinese modified MDRD equation
    Second,  // the abbreviated MDRD equation, optionally with the Chinese coefficient
};

// GFR in mL/min per 1.73 m^2; creatinine in mg/dL. The Chinese coefficient
// counts for the second analyser only.
double DomesticEgfr(double creatinineMgDl, double age, bool female, Analyser analyser,
                    bool chineseCoefficient);

// The eight cystatin C equations, in the order of kCystatinFormulaItems.
enum class CystatinFormula {
    CkdEpiCystatin,             // cystatin C alone
    CkdEpiCombinedFemaleBlack,  // with creatinine and age
    CkdEpiCombinedMaleBlack,
    CkdEpiCombinedFemale,
    CkdEpiCombinedMale,
    ChineseCystatin,  // cystatin C alone
    ChineseCombinedFemale,
    ChineseCombinedMale,
};

// The formula whose list text equals the text exactly; none for any other text.
std::optional<CystatinFormula> CystatinFormulaOf(std::string_view text);

// Whether the formula reads creatinine and age besides cystatin C.
bool UsesCreatinineAndAge(CystatinFormula formula);

// GFR in mL/min per 1.73 m^2; cystatin C in mg/L, creatinine in mg/dL.
// The formulas of cystatin C alone ignore creatinine and age.
double CystatinEquation(CystatinFormula formula, double creatinineMgDl, double cystatin,
                        double age);

// The cystatin C estimate from the formula text and the field texts, or
// none when the formula text is none of the eight (nothing to do). Inputs
// read otherwise than they look are noted in `notes`.
// Throws calc::CalcFailed where a number or a step has no result.
std::optional<double> CystatinEgfr(std::string_view formulaText, std::string_view creatinineText,
                                   std::string_view cystatinText, std::string_view ageText,
                                   std::vector<calc::InputNote>* notes = nullptr);

// ---- Clicks. Each gives a reminder, or the writes it made in order,
// marked failed when a calculation without a finite result stopped it
// (the window then shows calc::kCalcFailedText).

struct ClearanceFields {
    std::string text1;     // urine creatinine (µmol/L)
    std::string text2;     // serum creatinine (µmol/L)
    std::string text3;     // urine volume per minute (mL)
    std::string text4;     // height (cm)
    std::string text5;     // weight (kg)
    bool option2 = false;  // child
    bool option3 = true;   // adult male
    bool option4 = false;  // adult female
};

// Command1: writes "Text6" (clearance), then "Text7" (corrected clearance)
// when height and weight are both filled; otherwise Text7 keeps its text.
// Its record also gives the body-surface area the correction used.
calc::Outcome MeasuredClearanceClick(const ClearanceFields& fields);

struct CockcroftGaultFields {
    std::string text8;           // age
    std::string text9;           // weight (kg)
    std::string text10;          // serum creatinine (µmol/L)
    std::string combo1 = kMale;  // sex text
};

// Command4: writes "Text11".
calc::Outcome CockcroftGaultClick(const CockcroftGaultFields& fields);

struct MdrdFields {
    std::string text13;   // serum creatinine (µmol/L)
    std::string text14;   // age
    std::string text15;   // blood urea nitrogen (mmol/L)
    std::string text16;   // serum albumin (g/L)
    bool check1 = false;  // female
    bool check2 = false;  // black
};

// Command5: writes "Text12".
calc::Outcome MdrdClick(const MdrdFields& fields);

struct DomesticFields {
    std::string text19;              // serum creatinine, in the unit of Combo2
    std::string text18;              // age
    std::string combo2 = kUmolPerL;  // creatinine unit text
    bool option10 = true;            // male
    bool option9 = false;            // female
    bool option12 = true;            // first analyser
    bool option11 = false;           // second analyser
    bool check3 = true;              // Chinese coefficient
};

// Command7: writes "Text17"; nothing when neither analyser is selected. The
// female equations follow Option9 (Option10 is its partner in the group).
calc::Outcome DomesticEgfrClick(const DomesticFields& fields);

struct CystatinFields {
    std::string combo3 = kCystatinFormulaItems[0];  // formula text
    std::string text20 = kStartCreatinine;          // serum creatinine (µmol/L)
    std::string text23 = kStartCystatin;            // cystatin C (mg/L)
    std::string text21 = kStartAge;                 // age
};

// Command10: writes "Text22"; an empty outcome (nothing to do) when the
// formula text is none of the eight.
calc::Outcome CystatinClick(const CystatinFields& fields);

// ---- The names and published sources of the methods, as the summary for
// the record gives them, in one line each.
inline constexpr const char* kClearanceHeading = "内生肌酐清除率（24 小时尿）";
inline constexpr const char* kClearanceSource =
    "creatinine clearance U × V / P, corrected to 1.73 m²";
inline constexpr const char* kCockcroftGaultHeading = "Cockcroft-Gault 肌酐清除率";
inline constexpr const char* kCockcroftGaultSource = "Cockcroft DW, Gault MH; Nephron, 1976";
inline constexpr const char* kMdrdHeading = "MDRD eGFR";
inline constexpr const char* kMdrdSource =
    "Levey AS et al.; Ann Intern Med, 1999 (six-variable MDRD)";

// The domestic panel: one equation for each analyser, the second with or
// without its Chinese coefficient.
struct MethodName {
    const char* heading;
    const char* source;
};
inline constexpr MethodName kChineseMdrdName{
    "中国改良 MDRD eGFR",
    "Ma YC et al.; J Am Soc Nephrol, 2006 (modified MDRD equation for Chinese patients)"};
inline constexpr MethodName kAbbreviatedMdrdChineseName{
    "简化 MDRD eGFR（中国人系数 1.233）",
    "Ma YC et al.; J Am Soc Nephrol, 2006 (abbreviated MDRD equation, Chinese coefficient 1.233)"};
inline constexpr MethodName kAbbreviatedMdrdName{
    "简化 MDRD eGFR",
    "four-variable MDRD Study equation (186 form, creatinine not traceable to IDMS)"};

// The analyser options of the domestic panel, by their captions.
inline constexpr const char* kFirstAnalyserCaption = "碱性苦味酸动力法Hatichi生化分析仪";
inline constexpr const char* kSecondAnalyserCaption = "碱性苦味酸动力法BeckmanCX3生化分析仪";

// The eight cystatin C formulas, in the order of kCystatinFormulaItems.
inline constexpr MethodName kCystatinNames[] = {
    {"胱抑素 C eGFR（公式 1：CKD-EPI 开发组，单用胱抑素 C）",
     "Stevens LA et al.; Am J Kidney Dis, 2008 (cystatin C alone)"},
    {"胱抑素 C eGFR（公式 2：CKD-EPI 开发组，胱抑素 C 联合肌酐，女性黑人）",
     "Stevens LA et al.; Am J Kidney Dis, 2008 (cystatin C with creatinine, female, black)"},
    {"胱抑素 C eGFR（公式 2：CKD-EPI 开发组，胱抑素 C 联合肌酐，男性黑人）",
     "Stevens LA et al.; Am J Kidney Dis, 2008 (cystatin C with creatinine, male, black)"},
    {"胱抑素 C eGFR（公式 2：CKD-EPI 开发组，胱抑素 C 联合肌酐，女性）",
     "Stevens LA et al.; Am J Kidney Dis, 2008 (cystatin C with creatinine, female)"},
    {"胱抑素 C eGFR（公式 2：CKD-EPI 开发组，胱抑素 C 联合肌酐，男性）",
     "Stevens LA et al.; Am J Kidney Dis, 2008 (cystatin C with creatinine, male)"},
    {"胱抑素 C eGFR（公式 3：中国 eGFR 课题协作组，单用胱抑素 C）",
     "中国 eGFR 课题协作组的胱抑素 C 方程 86 × CysC^−1.132（原始文献未核实）"},
    {"胱抑素 C eGFR（公式 4：中国 eGFR 课题协作组，胱抑素 C 联合肌酐，女性）",
     "中国 eGFR 课题协作组的胱抑素 C 联合肌酐方程 169 × Scr^−0.608 × CysC^−0.63 × "
     "年龄^−0.157 × 0.83（原始文献未核实）"},
    {"胱抑素 C eGFR（公式 4：中国 eGFR 课题协作组，胱抑素 C 联合肌酐，男性）",
     "中国 eGFR 课题协作组的胱抑素 C 联合肌酐方程 169 × Scr^−0.608 × CysC^−0.63 × "
     "年龄^−0.157（原始文献未核实）"},
};

// ---- The plausible values of the number fields, for the window's cautions,
// one table per panel. The two creatinine ranges match (10 µmol/L is about
// 0.11 mg/dL, 3000 µmol/L about 34 mg/dL), and so do their slip edges: a
// value in µmol/L below 10 may be one in mg/dL, one in mg/dL above 35 one in
// µmol/L.

// The Cockcroft-Gault, MDRD, Chinese and cystatin C equations were made for
// adults: a younger age gets its own caution.
inline constexpr calc::PlausibleRange kAdultAgeRange{
    .low = 18,
    .high = 120,
    .unit = "岁",
    .source = "equation derived in adults; human lifespan",
    .belowLow = "成人公式，适用于 18 岁及以上"};
// The measured clearance offers 儿童: from the smallest preterm newborn.
inline constexpr calc::PlausibleRange kWeightRange{
    0.2, 300, "kg", "body weight, extremely preterm newborn to adult"};

// Serum creatinine in µmol/L and in mg/dL.
inline constexpr calc::PlausibleRange kSerumCreatinineUmol{
    .low = 10,
    .high = 3000,
    .unit = "µmol/L",
    .source = "serum creatinine, healthy infant to the start of dialysis",
    .slipBelow = 10,
    .slip = {.unit = "mg/dL", .times = 88.4}};
inline constexpr calc::PlausibleRange kSerumCreatinineMgDl{
    .low = 0.1,
    .high = 35,
    .unit = "mg/dL",
    .source = "serum creatinine, healthy infant to the start of dialysis",
    .slipAbove = 35,
    .slip = {.unit = "µmol/L", .per = 88.4}};

// ---- The inputs of each panel, in the order the window reads them, with
// their plausible values.

using ClearanceInput = calc::Input<ClearanceFields>;
inline constexpr ClearanceInput kClearanceInputs[] = {
    {.control = "Text1",
     .key = "urine-creatinine",
     .label = "尿肌酐",
     .unit = kUmolPerL,
     .range = calc::PlausibleRange{300, 40000, "µmol/L",
                                   "urine creatinine, dilute to concentrated urine"},
     .text = &ClearanceFields::text1},
    {.control = "Text2",
     .key = "creatinine",
     .label = "血肌酐",
     .unit = kUmolPerL,
     .range = kSerumCreatinineUmol,
     .text = &ClearanceFields::text2},
    {.control = "Text3",
     .key = "urine-flow",
     .label = "每分钟尿量",
     .unit = "mL/min",
     .range =
         calc::PlausibleRange{
             .low = 0.1,
             .high = 20,
             .unit = "mL",
             .source = "urine flow, oliguria to maximal water diuresis",
             .slipAbove = 100,
             .slip = {.unit = "mL", .per = 1440, .as = "24小时尿量", .into = "mL/min"}},
     .text = &ClearanceFields::text3},
    {.control = "Text4",
     .key = "height",
     .label = "身高",
     .unit = "cm",
     .range = calc::PlausibleRange{.low = 20,
                                   .high = 230,
                                   .unit = "cm",
                                   .source = "body length, extremely preterm newborn to adult",
                                   .slipBelow = 3,
                                   .slip = {.unit = "m", .times = 100}},
     .text = &ClearanceFields::text4},
    {.control = "Text5",
     .key = "weight",
     .label = "体重",
     .unit = "kg",
     .range = kWeightRange,
     .text = &ClearanceFields::text5},
    {.control = "Option2",
     .key = "group",
     .label = "人群",
     .ticked = &ClearanceFields::option2,
     .word = "child",
     .says = "儿童"},
    {.control = "Option3",
     .key = "group",
     .label = "人群",
     .ticked = &ClearanceFields::option3,
     .word = "adult-male",
     .says = "成人男性"},
    {.control = "Option4",
     .key = "group",
     .label = "人群",
     .ticked = &ClearanceFields::option4,
     .word = "adult-female",
     .says = "成人女性"},
};

using CockcroftGaultInput = calc::Input<CockcroftGaultFields>;
inline constexpr CockcroftGaultInput kCockcroftGaultInputs[] = {
    {.control = "Text8",
     .key = "age",
     .label = "年龄",
     .unit = "岁",
     .range = kAdultAgeRange,
     .text = &CockcroftGaultFields::text8},
    {.control = "Text9",
     .key = "weight",
     .label = "体重",
     .unit = "kg",
     .range = kWeightRange,
     .text = &CockcroftGaultFields::text9},
    {.control = "Text10",
     .key = "creatinine",
     .label = "血肌酐",
     .unit = kUmolPerL,
     .range = kSerumCreatinineUmol,
     .text = &CockcroftGaultFields::text10},
    {.control = "Combo1",
     .key = "sex",
     .label = "性别",
     .text = &CockcroftGaultFields::combo1,
     .choices = kSexChoices},
};

using MdrdInput = calc::Input<MdrdFields>;
inline constexpr MdrdInput kMdrdInputs[] = {
    {.control = "Text13",
     .key = "creatinine",
     .label = "血肌酐",
     .unit = kUmolPerL,
     .range = kSerumCreatinineUmol,
     .text = &MdrdFields::text13},
    {.control = "Text14",
     .key = "age",
     .label = "年龄",
     .unit = "岁",
     .range = kAdultAgeRange,
     .text = &MdrdFields::text14},
    {.control = "Text15",
     .key = "bun",
     .label = "血尿素氮",
     .unit = "mmol/L",
     .range = calc::PlausibleRange{0.5, 80, "mmol/L", "urea nitrogen, normal to severe uraemia"},
     .text = &MdrdFields::text15},
    {.control = "Text16",
     .key = "albumin",
     .label = "血白蛋白",
     .unit = "g/L",
     .range = calc::PlausibleRange{.low = 10,
                                   .high = 70,
                                   .unit = "g/L",
                                   .source = "serum albumin, severe loss to haemoconcentration",
                                   .slipBelow = 10,
                                   .slip = {.unit = "g/dL", .times = 10}},
     .text = &MdrdFields::text16},
    {.control = "Check1", .key = "female", .label = "女性", .ticked = &MdrdFields::check1},
    {.control = "Check2", .key = "black", .label = "黑人", .ticked = &MdrdFields::check2},
};

// The range of the domestic panel's creatinine (Text19) in the unit its
// list shows; none when the list shows no unit of its items. The field has
// no range of its own.
const calc::PlausibleRange* DomesticCreatinineRange(std::string_view unitText);

using DomesticInput = calc::Input<DomesticFields>;
inline constexpr DomesticInput kDomesticInputs[] = {
    {.control = "Text19",
     .key = "creatinine",
     .label = "血肌酐",
     .text = &DomesticFields::text19,
     .rangeFor = [](const DomesticFields& f) { return DomesticCreatinineRange(f.combo2); }},
    {.control = "Text18",
     .key = "age",
     .label = "年龄",
     .unit = "岁",
     .range = kAdultAgeRange,
     .text = &DomesticFields::text18},
    {.control = "Combo2",
     .key = "creatinine-unit",
     .label = "肌酐单位",
     .text = &DomesticFields::combo2,
     .choices = kCreatinineUnitChoices},
    {.control = "Option10",
     .key = "sex",
     .label = "性别",
     .ticked = &DomesticFields::option10,
     .word = "male",
     .says = "男"},
    {.control = "Option9",
     .key = "sex",
     .label = "性别",
     .ticked = &DomesticFields::option9,
     .word = "female",
     .says = "女"},
    {.control = "Option12",
     .key = "analyser",
     .label = "肌酐测定",
     .ticked = &DomesticFields::option12,
     .word = "first",
     .says = kFirstAnalyserCaption},
    {.control = "Option11",
     .key = "analyser",
     .label = "肌酐测定",
     .ticked = &DomesticFields::option11,
     .word = "second",
     .says = kSecondAnalyserCaption},
    // The Chinese coefficient counts for the second analyser only.
    {.control = "Check3",
     .key = "chinese-coefficient",
     .label = "中国人系数",
     .ticked = &DomesticFields::check3,
     .counts = [](const DomesticFields& f) { return f.option11; }},
};

// The equations of cystatin C alone read neither creatinine nor age.
bool ReadsCreatinineAndAge(const CystatinFields& f);
using CystatinInput = calc::Input<CystatinFields>;
inline constexpr CystatinInput kCystatinInputs[] = {
    {.control = "Combo3",
     .key = "formula",
     .label = "公式",
     .text = &CystatinFields::combo3,
     .choices = kCystatinFormulaChoices},
    {.control = "Text23",
     .key = "cystatin-c",
     .label = "胱抑素 C",
     .unit = "mg/L",
     .range = calc::PlausibleRange{0.3, 10, "mg/L",
                                   "serum cystatin C, normal to advanced renal failure"},
     .text = &CystatinFields::text23},
    {.control = "Text20",
     .key = "creatinine",
     .label = "血肌酐",
     .unit = kUmolPerL,
     .range = kSerumCreatinineUmol,
     .text = &CystatinFields::text20,
     .counts = ReadsCreatinineAndAge},
    {.control = "Text21",
     .key = "age",
     .label = "年龄",
     .unit = "岁",
     .range = kAdultAgeRange,
     .text = &CystatinFields::text21,
     .counts = ReadsCreatinineAndAge},
};
// The plausible values of each panel's number fields, for the window's cautions.
inline constexpr auto kClearanceRanges = calc::RangesOf<kClearanceInputs>();
inline constexpr auto kCockcroftGaultRanges = calc::RangesOf<kCockcroftGaultInputs>();
inline constexpr auto kMdrdRanges = calc::RangesOf<kMdrdInputs>();
inline constexpr auto kDomesticRanges = calc::RangesOf<kDomesticInputs>();
inline constexpr auto kCystatinRanges = calc::RangesOf<kCystatinInputs>();

// The five calculations, as a record system reaches them.
const std::vector<calc::Calculation>& Calculations();

}  // namespace renal
