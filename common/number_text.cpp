#include "number_text.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace calc {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Conversion {
    double value = 0;
    bool beyondRange = false;  // magnitude beyond the largest written double
};

// The significant digits of a text already known to match, without leading
// or trailing zeros, and its scale: the text's magnitude is 0.<digits> times
// ten to the scale. Exponents beyond any double are clamped.
struct Decimal {
    std::string digits;
    long long scale = 0;
};

Decimal DecimalOf(std::string_view number) {
    Decimal d;
    std::size_t i = 0;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    bool point = false;
    for (; i < number.size() && (IsDigit(number[i]) || number[i] == '.'); ++i) {
        const char c = number[i];
        if (c == '.') {
            point = true;
        } else if (d.digits.empty() && c == '0') {
            if (point) --d.scale;
        } else {
            d.digits += c;
            if (!point) ++d.scale;
        }
    }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        long long exponent = 0;
        for (; i < number.size() && IsDigit(number[i]); ++i) {
            if (exponent < 100000) exponent = exponent * 10 + (number[i] - '0');
        }
        d.scale += negative ? -exponent : exponent;
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
    return d;
}

// Whether a text's magnitude is at most the largest double written to 15
// significant digits (1.79769313486232e308), compared digit by digit. That
// text lies a little beyond the largest double itself; texts up to it still
// belong to the range of a double (they read as the largest double), so
// that every text ResultText writes reads back.
bool WithinLargestWritten(const Decimal& d) {
    constexpr std::string_view kLargestDigits = "179769313486232";
    constexpr long long kLargestScale = 309;
    if (d.scale != kLargestScale) return d.digits.empty() || d.scale < kLargestScale;
    return std::string_view(d.digits) <= kLargestDigits;
}

// Converts a text already known to match: [sign] digits [. digits] [e [sign] digits].
// std::from_chars reads it correctly rounded and always as the C locale
// does: the user's locale (a comma decimal mark) never changes what a text
// means.
Conversion Convert(const std::string& number) {
    Conversion out;
    const bool negative = !number.empty() && number[0] == '-';
    const char* first = number.data();
    const char* const last = number.data() + number.size();
    if (first != last && *first == '+') ++first;  // from_chars takes no plus sign
    const auto result = std::from_chars(first, last, out.value);
    if (result.ec == std::errc::result_out_of_range) {
        const Decimal d = DecimalOf(number);
        const double largest = std::numeric_limits<double>::max();
        if (d.scale <= 0) {
            out.value = negative ? -0.0 : 0.0;  // below the smallest double
        } else {
            out.value = negative ? -largest : largest;
            out.beyondRange = !WithinLargestWritten(d);
        }
    }
    return out;
}

bool IsSkippedInLenient(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

double LenientValue(std::string_view text) {
    std::string number;
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && IsSkippedInLenient(text[i])) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number += text[i++];
    }
    bool digits = false;
    bool point = false;
    for (;;) {
        skip();
        if (i >= text.size()) break;
        const char c = text[i];
        if (IsDigit(c)) {
            number += c;
            digits = true;
            ++i;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
            ++i;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent belongs to the number only when a digit follows it.
        std::size_t j = i + 1;
        auto skipAt = [&] {
            while (j < text.size() && IsSkippedInLenient(text[j])) ++j;
        };
        skipAt();
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        skipAt();
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size()) {
                if (IsDigit(text[j])) {
                    exponent += text[j++];
                } else if (IsSkippedInLenient(text[j])) {
                    ++j;
                } else {
                    break;
                }
            }
            number += exponent;
        }
    }
    const Conversion c = Convert(number);
    if (c.beyondRange) {
        const double largest = std::numeric_limits<double>::max();
        return number[0] == '-' ? -largest : largest;
    }
    return c.value;
}

std::optional<double> StrictValue(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    const std::string_view body = text.substr(begin, end - begin);

    std::size_t i = 0;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    bool digits = false;
    bool point = false;
    for (; i < body.size(); ++i) {
        if (IsDigit(body[i])) {
            digits = true;
        } else if (body[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        bool exponentDigits = false;
        while (i < body.size() && IsDigit(body[i])) {
            exponentDigits = true;
            ++i;
        }
        if (!exponentDigits) return std::nullopt;
    }
    if (i != body.size()) return std::nullopt;

    const Conversion c = Convert(std::string(body));
    if (c.beyondRange) return std::nullopt;
    return c.value;
}

std::optional<std::int32_t> WholeValue(std::string_view text) {
    const std::optional<double> value = StrictValue(text);
    if (!value) return std::nullopt;
    // Half to even, independent of the floating-point environment.
    double rounded = std::floor(*value);
    const double fraction = *value - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
    if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

std::string ResultText(double x) {
    // The checked arithmetic keeps non-finite values away from every field.
    // A formula that slips past it is a fault to catch in the tests (debug
    // builds stop here); a release build still never shows nan or inf.
    assert(std::isfinite(x) && "ResultText takes finite values only");
    if (!std::isfinite(x)) return "0";
    if (x == 0.0) return "0";  // also for -0

    // d.dddddddddddddde[+-]x: 15 significant digits, correctly rounded,
    // independent of the locale.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));

    const bool negative = sci[0] == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t k = mantissaStart; k < ePos; ++k) {
        if (sci[k] != '.') digits += sci[k];
    }
    int exponent = 0;
    std::from_chars(sci.data() + ePos + (sci[ePos + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                    exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent <= 14) {
        if (exponent >= 0) {
            const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole);
                out += '.';
                out += digits.substr(whole);
            }
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

std::string FoldWideForms(std::string_view utf8) {
    std::string folded;
    folded.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Every foldable form is a three-byte sequence: E3 80 xx (U+3000 to
        // U+303F) or EF BC xx / EF BD xx (U+FF00 to U+FF7F).
        if (i + 2 < utf8.size()) {
            const auto b0 = static_cast<unsigned char>(utf8[i]);
            const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
            const auto b2 = static_cast<unsigned char>(utf8[i + 2]);
            if ((b0 == 0xE3 && b1 == 0x80) || (b0 == 0xEF && (b1 == 0xBC || b1 == 0xBD))) {
                if ((b2 & 0xC0) == 0x80) {
                    const auto c = static_cast<char16_t>(((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) |
                                                         (b2 & 0x3F));
                    const char16_t f = FoldWideForm(c);
                    if (f != c) {
                        folded.push_back(static_cast<char>(f));
                        i += 3;
                        continue;
                    }
                }
            }
        }
        folded.push_back(utf8[i]);
        ++i;
    }
    return folded;
}

}  // namespace calc
