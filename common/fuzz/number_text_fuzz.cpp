// Any text through both readers and WholeValue, also after the number
// fields' folding, must neither crash nor give nan or inf, and every text
// the writer makes must read back exactly.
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

namespace {

void CheckRoundTrip(double x) {
    if (!std::isfinite(x)) return;
    const std::string text = calc::ResultText(x);
    const double expected = calc::Rounded15(x);
    const double lenient = calc::LenientValue(text);
    const auto strict = calc::StrictValue(text);
    if (lenient != expected || !strict || *strict != expected) std::abort();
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

    // The raw bytes as a double, too: every finite bit pattern must round-trip.
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        CheckRoundTrip(x);
    }
    return 0;
}
