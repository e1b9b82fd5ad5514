#include "plausible_range.h"

#include "number_text.h"

namespace calc {

std::optional<std::string> CautionText(const PlausibleRange& range, std::string_view text) {
    const std::optional<double> value = StrictValue(text);
    if (!value || (*value >= range.low && *value <= range.high)) return std::nullopt;
    std::string caution = "超出常见范围 " + ResultText(range.low) + "～" + ResultText(range.high);
    if (*range.unit) caution += std::string(" ") + range.unit;
    if (range.slipHint && (*value < range.slipBelow || *value > range.slipAbove)) {
        caution += "；";
        caution += range.slipHint;
    }
    caution += "，请核对";
    return caution;
}

}  // namespace calc
