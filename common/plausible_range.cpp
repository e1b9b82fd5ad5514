#include "plausible_range.h"

#include <algorithm>
#include <cmath>

#include "caution_texts.h"
#include "number_text.h"

namespace calc {
namespace {

// "若为 mg/dL：100 mg/dL ≈ 5.56 mmol/L", or none where the value read in
// the other unit would not be plausible either.
std::optional<std::string> SlipHint(const PlausibleRange& range, double value) {
    if (!(value < range.slipBelow || value > range.slipAbove)) return std::nullopt;
    const std::optional<double> converted = ConvertedValue(range, value);
    if (!converted || *converted < range.low || *converted > range.high) return std::nullopt;
    const OtherUnit& other = range.slip;
    std::string hint = kIfInOtherUnit;
    hint += other.as ? std::string(other.as) : std::string(" ") + other.unit;
    hint += "：" + ResultText(value) + " " + other.unit + " ≈ " + ResultText(*converted);
    const char* into = other.into ? other.into : range.unit;
    if (*into) hint += std::string(" ") + into;
    return hint;
}

}  // namespace

std::optional<double> ConvertedValue(const PlausibleRange& range, double value) {
    const OtherUnit& other = range.slip;
    if (!other.unit) return std::nullopt;
    const double converted = (value - other.minus) * other.times / other.per;
    if (!std::isfinite(converted)) return std::nullopt;
    if (converted == 0) return 0.0;
    // Three significant digits, as a laboratory reports such values.
    const int decimals =
        std::max(0, 2 - static_cast<int>(std::floor(std::log10(std::fabs(converted)))));
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(converted * scale) / scale;
    if (!std::isfinite(rounded)) return std::nullopt;
    return rounded;
}

std::optional<std::string> CautionText(const PlausibleRange& range, std::string_view text) {
    const std::optional<double> value = StrictValue(text);
    if (!value) return std::nullopt;
    const std::optional<std::string> hint = SlipHint(range, *value);
    const bool inside = *value >= range.low && *value <= range.high;
    if (inside && !hint) return std::nullopt;

    std::string caution;
    if (!inside) {
        if (*value < range.low && range.belowLow) {
            caution = range.belowLow;
        } else {
            caution = kOutOfRange + ResultText(range.low) + "～" + ResultText(range.high);
            if (*range.unit) caution += std::string(" ") + range.unit;
        }
    }
    if (hint) {
        if (!caution.empty()) caution += "；";
        caution += *hint;
    }
    caution += kPleaseCheck;
    return caution;
}

}  // namespace calc
