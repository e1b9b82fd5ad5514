#include "caphos_core.h"

#include <string>

#include "checked_math.h"
#include "click.h"
#include "number_text.h"
#include "record.h"

namespace caphos {
namespace {

constexpr double kProductFactor = 12.3839;   // mmol²/L² to mg²/dL² (1 / 0.08075)
constexpr double kReferenceAlbumin = 40;     // g/L
constexpr double kCalciumPerAlbumin = 0.02;  // mmol/L of calcium per g/L of albumin

}  // namespace

double CaPhosProduct(double calcium, double phosphate) {
    // x = (Ca × P) × 12.3839: serum calcium times phosphate (mmol/L each), in mg²/dL².
    return calc::Mul(calc::Mul(calcium, phosphate), kProductFactor);
}

double CorrectedCalcium(double totalCalcium, double albumin) {
    // c = Ca + (40 − A) × 0.02: Payne RB et al.; Br Med J, 1973 (its SI form), in mmol/L.
    return calc::Add(totalCalcium,
                     calc::Mul(calc::Sub(kReferenceAlbumin, albumin), kCalciumPerAlbumin));
}

ProductResult ProductClick(std::string_view text1, std::string_view text2) {
    ProductResult result;
    result.outcome = calc::GuardClick([&](calc::Outcome& out) {
        const double calcium = calc::StrictOrFail(text1);
        const double phosphate = calc::StrictOrFail(text2);
        const double value = CaPhosProduct(calcium, phosphate);
        const std::string product = calc::ResultText(value);
        out.writes.push_back({"Text5", product});
        // The gauge shows the product as displayed, rounded (halves to even).
        result.gauge = calc::WholeOrFail(product);
        const ProductFields read{std::string(text1), std::string(text2)};
        out.record = calc::Record{
            "钙磷乘积",
            {calc::LineOf(kProductInputs[0], read), calc::LineOf(kProductInputs[1], read)},
            {calc::ResultLine("product", "钙磷乘积", value, 2, "mg²/dL²")},
            kProductSource};
    });
    return result;
}

calc::Outcome CorrectedCalciumClick(std::string_view text3, std::string_view text4) {
    return calc::GuardClick([&](calc::Outcome& out) {
        const double totalCalcium = calc::StrictOrFail(text3);
        const double albumin = calc::StrictOrFail(text4);
        const double corrected = CorrectedCalcium(totalCalcium, albumin);
        out.writes.push_back({"Text6", calc::ResultText(corrected)});
        const CorrectionFields read{std::string(text3), std::string(text4)};
        out.record = calc::Record{
            "校正钙",
            {calc::LineOf(kCorrectionInputs[0], read), calc::LineOf(kCorrectionInputs[1], read)},
            {calc::ResultLine("corrected-calcium", "校正钙", corrected, 2, "mmol/L")},
            kCorrectedSource};
    });
}

const std::vector<calc::Calculation>& Calculations() {
    static const std::vector<calc::Calculation> methods{
        calc::MakeCalculation(
            "product", "钙磷乘积", "", "CmdMultiply", kProductInputs,
            [](const ProductFields& f) { return ProductClick(f.calcium, f.phosphate).outcome; }),
        calc::WithCode(
            calc::MakeCalculation("corrected", "校正钙", "", "CmdCorrect", kCorrectionInputs,
                                  [](const CorrectionFields& f) {
                                      return CorrectedCalciumClick(f.totalCalcium, f.albumin);
                                  }),
            "corrected-calcium",
            {"29265-6", "Calcium [Moles/volume] corrected for albumin in Serum or Plasma"}),
    };
    return methods;
}

}  // namespace caphos
