// Units that read as numbers: a litre written as a lowercase l ("ml",
// "mmol/l", "mg/dl") is read as the digit 1 ("m1", "mmo1/1") at a glance, and
// "mim" was a misspelt "min". The programs write litre as L everywhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calc::probe {

// Each unit of `text` (UTF-8) that writes litre as l, or "mim", as written.
// A unit is a run of ASCII letters, with a micro sign before it: "ml",
// "dl", "µl" alone, or "l" right after a "/" ("mmol/l", "g/l").
inline std::vector<std::string> LitreSlips(std::string_view text) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::vector<std::string> slips;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!letter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && letter(text[end])) ++end;
        const std::string_view word = text.substr(i, end - i);
        const std::string_view before = text.substr(0, i);
        const bool micro = before.ends_with("\u00B5") || before.ends_with("\u03BC");
        const bool afterSlash = before.ends_with("/");
        if (word == "ml" || word == "dl" || word == "ul" || word == "mim" ||
            (micro && word == "l") || (afterSlash && word == "l")) {
            slips.emplace_back(word);
        }
        i = end;
    }
    return slips;
}

}  // namespace calc::probe
