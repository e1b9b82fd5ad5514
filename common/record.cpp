#include "record.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace calc {
namespace {

// Whether a unit is written in Chinese characters ("岁", "次/分"), which
// follow the number without a blank; symbols ("mmHg", "℃") take one.
bool IsChineseUnit(std::string_view unit) {
    // The CJK ideographs lie at U+4E00..U+9FFF: lead bytes 0xE4..0xE9 in UTF-8.
    const auto lead = static_cast<unsigned char>(unit.front());
    return lead >= 0xE4 && lead <= 0xE9;
}

std::string WithUnit(std::string_view value, std::string_view unit) {
    std::string text(value);
    if (unit.empty()) return text;
    if (!IsChineseUnit(unit)) text += ' ';
    text += unit;
    return text;
}

}  // namespace

std::string RoundedText(double value, int decimals) {
    assert(std::isfinite(value) && decimals >= 0 && decimals <= 6);
    // Every digit of the double, exactly: 1100 places hold the longest
    // binary fraction (1074 places), so nothing is rounded in printing.
    char exact[1500];
    const auto printed = std::to_chars(exact, exact + sizeof exact, std::fabs(value),
                                       std::chars_format::fixed, 1100);
    assert(printed.ec == std::errc());
    std::string digits(exact, printed.ptr);
    const std::size_t point = digits.find('.');
    const bool up = digits[point + 1 + decimals] >= '5';  // half and more: away from zero
    digits.resize(decimals == 0 ? point : point + 1 + decimals);
    if (up) {
        std::size_t i = digits.size();
        while (true) {
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                break;
            }
            --i;
            if (digits[i] == '.') continue;
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
        }
    }
    // A value that rounds to zero has no sign.
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    return value < 0 && !zero ? "-" + digits : digits;
}

RecordLine InputLine(std::string field, std::string label, std::string_view text,
                     std::string_view unit) {
    return {std::move(field), std::move(label),
            text.empty() ? std::string("未填写") : WithUnit(text, unit)};
}

RecordLine YesNoLine(std::string field, std::string label, bool ticked) {
    return {std::move(field), std::move(label), ticked ? "是" : "否"};
}

RecordLine ResultLine(std::string key, std::string label, double value, int decimals,
                      std::string_view unit) {
    const std::string shown = RoundedText(value, decimals);
    return {{},
            std::move(label),
            WithUnit(shown, unit),
            std::move(key),
            std::strtod(shown.c_str(), nullptr),
            std::string(unit)};
}

RecordLine TextLine(std::string key, std::string label, std::string text) {
    return {{}, std::move(label), std::move(text), std::move(key)};
}

}  // namespace calc
