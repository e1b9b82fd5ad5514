// The point score of the Pneumonia Severity Index, its risk classes and the
// click of the score button, without the window.
#pragma once

#include <string>

#include "outcome.h"

namespace pneumonia {

// The sex items of Combo1; only the first counts as male.
inline constexpr const char* kMale = "男性";
inline constexpr const char* kFemale = "女性";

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

// Every number is read leniently, so no input is ever refused.
PneumoniaFindings FindingsOf(const PneumoniaFields& fields);

// The click of the score button: writes "Label1" (the total and "分") and,
// for a total of 0 or more, "Text11" (the class text). Nothing can fail.
calc::Outcome PneumoniaClick(const PneumoniaFields& fields);

}  // namespace pneumonia
