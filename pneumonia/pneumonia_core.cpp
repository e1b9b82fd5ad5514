/*
 * Scores the Pneumonia Severity Index. FindingsOf turns the window's texts and ticks into findings
 * and notes each lenient reading. PneumoniaTotal adds the points, and PneumoniaClassText names the
 * risk class of a total. PneumoniaClick joins these inside GuardClick: it writes the total to
 * Label1, the class to Text11 when there is one, and a record of every input and result.
 * Calculations offers that click once, as a static list.
 */
#include "pneumonia_core.h"

#include "click.h"
#include "number_text.h"
#include "reading_notes.h"
#include "record.h"

namespace pneumonia {

// Fine MJ et al.; N Engl J Med, 1997 (the points of the severity index).
double PneumoniaTotal(const PneumoniaFindings& f) {
    // The age counts point for point, fraction kept. A female patient has 10 taken off, so a woman
    // of 5 with normal findings totals 5 − 10 = −5.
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
    // A threshold counts only from its edge on: a pressure of 90 adds nothing, 89.9 adds 20.
    if (f.systolicPressure < 90) total += 20;
    // A low and a high temperature score the same 15 points: 34.9 or 40 adds 15, 37 adds none.
    if (f.temperature < 35 || f.temperature >= 40) total += 15;
    if (f.pulse >= 125) total += 10;
    if (f.arterialPh < 7.35) total += 30;
    if (f.oxygenTension < 60) total += 10;
    if (f.ureaNitrogen >= 11) total += 20;
    if (f.sodium < 130) total += 20;
    if (f.glucose >= 14) total += 10;
    // The start-up texts give 170. They are a man of 45 with rate 35, systolic 85, temperature 41,
    // pulse 130, pH 7.4, urea 12, sodium 125, glucose 15 and PaO2 50, which add
    // 45+20+20+15+10+20+20+10+10.
    return total;
}

const char* PneumoniaClassText(double total) {
    // Only exactly 0 is class I; a positive fraction such as 0.5 already falls in class II.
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
    // Without a notes vector, notes go to a local one and are dropped, so the reads below need no
    // null check.
    std::vector<calc::InputNote>& noted = notes ? *notes : unused;
    // Each read finds its control name in kInputs by the member pointer, so a note names the
    // control the table gives that field.
    const auto read = [&noted, &fields](std::string F::*text) {
        return calc::ReadLenient(noted, calc::InputFor(kInputs, text).control, fields.*text);
    };
    PneumoniaFindings f;
    // Only the exact male item counts as male. Any other text, even empty, scores as female and is
    // noted with the female item quoted.
    f.male = calc::TextEquals(fields.combo1, kMale);
    calc::NoteUnlisted(noted, calc::InputFor(kInputs, &F::combo1).control, fields.combo1, kSexItems,
                       calc::Quoted(kFemale));
    f.age = read(&F::text1);
    f.nursingHomeResident = fields.check1;
    f.neoplasticDisease = fields.check2;
    f.liverDisease = fields.check3;
    f.heartFailure = fields.check4;
    f.renalDisease = fields.check5;
    f.cerebrovascularDisease = fields.check6;
    f.alteredMentalStatus = fields.check7;
    f.respiratoryRate = read(&F::text2);
    f.systolicPressure = read(&F::text3);
    f.temperature = read(&F::text4);
    f.pulse = read(&F::text5);
    f.arterialPh = read(&F::text6);
    f.oxygenTension = read(&F::text10);
    f.ureaNitrogen = read(&F::text7);
    f.sodium = read(&F::text8);
    f.glucose = read(&F::text9);
    f.pleuralEffusion = fields.check8;
    return f;
}

calc::Outcome PneumoniaClick(const PneumoniaFields& fields) {
    return calc::GuardClick([&fields](calc::Outcome& out) {
        const double total = PneumoniaTotal(FindingsOf(fields, &out.notes));
        // The total is written whatever its value, so a negative one shows as "-5分".
        out.writes.push_back({"Label1", calc::ResultText(total) + "分"});
        std::vector<calc::RecordLine> inputs;
        // One record line per input, in the table's order.
        for (const PneumoniaInput& input : kInputs) inputs.push_back(calc::LineOf(input, fields));
        calc::Record record{"肺炎严重指数（PSI）",
                            std::move(inputs),
                            {calc::ResultLine("psi", "PSI 评分", total, 0, "分")},
                            kSource};
        // A negative total names no class; the result box keeps what it showed.
        if (const char* classText = PneumoniaClassText(total)) {
            out.writes.push_back({"Text11", classText});
            // The class joins the record only when written, so a negative total's summary holds
            // the score line alone.
            record.results.push_back(calc::TextLine("risk-class", "风险分级", classText));
        }
        out.record = std::move(record);
    });
}

const std::vector<calc::Calculation>& Calculations() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<calc::Calculation> methods{
        calc::MakeCalculation("psi", "肺炎严重指数（PSI）", "", "Command1", kInputs,
                              PneumoniaClick),
    };
    return methods;
}

}  // namespace pneumonia
