#include "pneumonia_core.h"

#include "click.h"
#include "number_text.h"
#include "reading_notes.h"

namespace pneumonia {

// Fine MJ et al.; N Engl J Med, 1997 (the points of the severity index).
double PneumoniaTotal(const PneumoniaFindings& f) {
    double total = f.age;
    if (!f.male) total -= 10;

    if (f.nursingHomeResident) total += 10;
    if (f.neoplasticDisease) total += 30;
    if (f.liverDisease) total += 20;
    if (f.heartFailure) total += 10;
    if (f.renalDisease) total += 10;
    if (f.cerebrovascularDisease) total += 10;
    if (f.alteredMentalStatus) total += 20;
    if (f.pleuralEffusion) total += 10;

    // Tested on the values as read, without rounding: 124.9 is no pulse of 125.
    if (f.respiratoryRate >= 30) total += 20;
    if (f.systolicPressure < 90) total += 20;
    if (f.temperature < 35 || f.temperature >= 40) total += 15;
    if (f.pulse >= 125) total += 10;
    if (f.arterialPh < 7.35) total += 30;
    if (f.oxygenTension < 60) total += 10;
    if (f.ureaNitrogen >= 11) total += 20;
    if (f.sodium < 130) total += 20;
    if (f.glucose >= 14) total += 10;
    return total;
}

const char* PneumoniaClassText(double total) {
    if (total == 0) return "Ovidan分析为:I级  估计 死亡率0.1-0.4%，处于低风险，建议门诊治疗";
    if (total > 0 && total <= 70)
        return "Ovidan分析为:II级  估计 死亡率0.6-0.7%，处于低风险，建议门诊治疗";
    if (total > 70 && total <= 90)
        return "Ovidan分析为:III级  估计 死亡率0.9-2.8%，处于低风险，建议短期住院";
    if (total > 90 && total <= 130)
        return "Ovidan分析为:IV级  估计 死亡率8.5-9.3%，处于中度风险，建议住院管理";
    if (total > 130) return "Ovidan分析为:V级  估计 死亡率27.0-31.1%，处于高度风险，建议加强治疗";
    return nullptr;
}

PneumoniaFindings FindingsOf(const PneumoniaFields& fields, std::vector<calc::InputNote>* notes) {
    std::vector<calc::InputNote> unused;
    std::vector<calc::InputNote>& noted = notes ? *notes : unused;
    const auto read = [&noted](const char* field, const std::string& text) {
        return calc::ReadLenient(noted, field, text);
    };
    PneumoniaFindings f;
    f.male = calc::TextEquals(fields.combo1, kMale);
    calc::NoteUnlisted(noted, "Combo1", fields.combo1, kSexItems, calc::Quoted(kFemale));
    f.age = read("Text1", fields.text1);
    f.nursingHomeResident = fields.check1;
    f.neoplasticDisease = fields.check2;
    f.liverDisease = fields.check3;
    f.heartFailure = fields.check4;
    f.renalDisease = fields.check5;
    f.cerebrovascularDisease = fields.check6;
    f.alteredMentalStatus = fields.check7;
    f.respiratoryRate = read("Text2", fields.text2);
    f.systolicPressure = read("Text3", fields.text3);
    f.temperature = read("Text4", fields.text4);
    f.pulse = read("Text5", fields.text5);
    f.arterialPh = read("Text6", fields.text6);
    f.oxygenTension = read("Text10", fields.text10);
    f.ureaNitrogen = read("Text7", fields.text7);
    f.sodium = read("Text8", fields.text8);
    f.glucose = read("Text9", fields.text9);
    f.pleuralEffusion = fields.check8;
    return f;
}

calc::Outcome PneumoniaClick(const PneumoniaFields& fields) {
    return calc::GuardClick([&fields](calc::Outcome& out) {
        const double total = PneumoniaTotal(FindingsOf(fields, &out.notes));
        out.writes.push_back({"Label1", calc::ResultText(total) + "分"});
        // A negative total names no class; the result box keeps what it showed.
        if (const char* classText = PneumoniaClassText(total)) {
            out.writes.push_back({"Text11", classText});
        }
    });
}

}  // namespace pneumonia
