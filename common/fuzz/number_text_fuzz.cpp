// Any text through both readers and WholeValue, also after the number
// fields' folding, must neither crash nor give nan or inf, and every text
// the writer makes must read back exactly. A caution on any text, with any
// kind of conversion from another unit, shows no nan or inf either.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core_test_support.h"
#include "number_text.h"
#include "plausible_range.h"

namespace {

void CheckRoundTrip(double x) {
    if (!std::isfinite(x)) return;
    const std::string text = calc::ResultText(x);
    const double expected = calc::Rounded15(x);
    const double lenient = calc::LenientValue(text);
    const auto strict = calc::StrictValue(text);
    if (lenient != expected || !strict || *strict != expected) std::abort();
}

// One range of each kind: a conversion with an offset, a factor, a divisor
// naming more than a unit, a slip edge inside the range, a note below it.
constexpr calc::PlausibleRange kRanges[] = {
    {.low = 15,
     .high = 45,
     .unit = "℃",
     .source = "fuzz",
     .slipAbove = 50,
     .slip = {.unit = "℉", .per = 1.8, .minus = 32}},
    {.low = 10,
     .high = 3000,
     .unit = "µmol/L",
     .source = "fuzz",
     .slipBelow = 10,
     .slip = {.unit = "mg/dL", .times = 88.4}},
    {.low = 0.1,
     .high = 20,
     .unit = "mL",
     .source = "fuzz",
     .slipAbove = 100,
     .slip = {.unit = "mL", .per = 1440, .as = "24小时尿量", .into = "mL/min"}},
    {.low = 1,
     .high = 150,
     .unit = "mmol/L",
     .source = "fuzz",
     .slipAbove = 60,
     .slip = {.unit = "mg/dL", .per = 18}},
    {.low = 18, .high = 120, .unit = "岁", .source = "fuzz", .belowLow = "成人公式"},
};

void CheckCautions(std::string_view text) {
    for (const calc::PlausibleRange& range : kRanges) {
        const auto caution = calc::CautionText(range, text);
        if (!caution) continue;
        for (const char* bad : {"nan", "inf", "NAN", "INF"}) {
            if (caution->find(bad) != std::string::npos) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double lenient = calc::LenientValue(text);
    if (!std::isfinite(lenient)) std::abort();
    CheckRoundTrip(lenient);

    if (const auto strict = calc::StrictValue(text)) {
        if (!std::isfinite(*strict)) std::abort();
        // A text read strictly is also a number to the lenient reader.
        if (calc::LenientValue(text) != *strict) std::abort();
        CheckRoundTrip(*strict);
    }
    if (const auto whole = calc::WholeValue(text)) {
        if (!calc::StrictValue(text)) std::abort();
    }

    // What a number field makes of the text first: folding never crashes,
    // leaves an ASCII text as it is, never lengthens a text, and what it
    // gives reads like any other text.
    const std::string folded = calc::FoldWideForms(text);
    if (folded.size() > text.size()) std::abort();
    bool ascii = true;
    for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii && folded != text) std::abort();
    if (calc::FoldWideForms(folded) != folded) std::abort();
    if (!std::isfinite(calc::LenientValue(folded))) std::abort();
    if (const auto strict = calc::StrictValue(folded); strict && !std::isfinite(*strict)) {
        std::abort();
    }

    CheckCautions(text);
    CheckCautions(folded);

    // The raw bytes as a double, too: every finite bit pattern must round-trip.
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        CheckRoundTrip(x);
        if (std::isfinite(x)) CheckCautions(calc::ResultText(x));
    }
    return 0;
}
