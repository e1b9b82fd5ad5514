// The calcium-phosphorus product and the albumin-corrected calcium, and the
// clicks of their buttons, without the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "hand_off.h"
#include "input_table.h"
#include "outcome.h"
#include "plausible_range.h"

namespace caphos {

// Throws calc::CalcFailed where the result is not a finite double.
double CaPhosProduct(double calcium, double phosphate);
double CorrectedCalcium(double totalCalcium, double albumin);

struct ProductResult {
    calc::Outcome outcome;              // writes "Text5"
    std::optional<std::int32_t> gauge;  // the gauge's new value; empty: it keeps its value
};

// The click of the product button: reads the calcium and the phosphate
// (kProductInputs), writes the product into "Text5" and reads that text
// back as the whole number for the gauge. The gauge clamps it to its range.
ProductResult ProductClick(std::string_view text1, std::string_view text2);

// The click of both corrected-calcium buttons: reads the total calcium
// and the albumin (kCorrectionInputs), writes the corrected calcium into
// "Text6".
calc::Outcome CorrectedCalciumClick(std::string_view text3, std::string_view text4);

// The published sources, in one line each: the product is a plain
// laboratory product, read against the KDOQI targets.
inline constexpr const char* kProductSource =
    "Ca × P (mmol/L) × 12.3839 = mg²/dL²; targets: KDOQI bone metabolism guidelines, 2003 and 2005";
inline constexpr const char* kCorrectedSource = "Payne RB et al.; Br Med J, 1973 (its SI form)";

// The plausible values of the number fields, for the window's cautions. A
// calcium or phosphate above 5 may be a value in mg/dL, an albumin below 10
// one in g/dL. A phosphate in mg/dL at normal values (2.5-4.5) lies inside
// the mmol/L range, so no range can catch it.
inline constexpr calc::PlausibleRange kCalciumRange{
    .low = 1,
    .high = 4.5,
    .unit = "mmol/L",
    .source = "serum calcium compatible with life (about 4-18 mg/dL)",
    .slipAbove = 5,
    .slip = {.unit = "mg/dL", .per = 4.008}};

// What the product button reads.
struct ProductFields {
    std::string calcium;
    std::string phosphate;
};
inline constexpr calc::Input<ProductFields> kProductInputs[] = {
    {.control = "Text1",
     .key = "calcium",
     .label = "血钙",
     .unit = "mmol/L",
     .range = kCalciumRange,
     .text = &ProductFields::calcium},
    {.control = "Text2",
     .key = "phosphate",
     .label = "血磷",
     .unit = "mmol/L",
     .range = calc::PlausibleRange{.low = 0.2,
                                   .high = 5,
                                   .unit = "mmol/L",
                                   .source =
                                       "serum phosphate, severe hypo- to severe hyperphosphataemia",
                                   .slipAbove = 5,
                                   .slip = {.unit = "mg/dL", .per = 3.097}},
     .text = &ProductFields::phosphate},
};

// What the corrected-calcium buttons read.
struct CorrectionFields {
    std::string totalCalcium;
    std::string albumin;
};
inline constexpr calc::Input<CorrectionFields> kCorrectionInputs[] = {
    {.control = "Text3",
     .key = "calcium",
     .label = "血清总钙",
     .unit = "mmol/L",
     .range = kCalciumRange,
     .text = &CorrectionFields::totalCalcium},
    {.control = "Text4",
     .key = "albumin",
     .label = "血清白蛋白",
     .unit = "g/L",
     .range = calc::PlausibleRange{.low = 10,
                                   .high = 70,
                                   .unit = "g/L",
                                   .source = "serum albumin, severe loss to haemoconcentration",
                                   .slipBelow = 10,
                                   .slip = {.unit = "g/dL", .times = 10}},
     .text = &CorrectionFields::albumin},
};

inline constexpr auto kProductRanges = calc::RangesOf<kProductInputs>();
inline constexpr auto kCorrectionRanges = calc::RangesOf<kCorrectionInputs>();
// Every number field's range, in the window's order.
inline constexpr auto kPlausibleRanges = [] {
    std::array<calc::FieldRange, kProductRanges.size() + kCorrectionRanges.size()> all{};
    std::size_t i = 0;
    for (const calc::FieldRange& range : kProductRanges) all[i++] = range;
    for (const calc::FieldRange& range : kCorrectionRanges) all[i++] = range;
    return all;
}();

// The calculations, as a record system reaches them.
const std::vector<calc::Calculation>& Calculations();

}  // namespace caphos
