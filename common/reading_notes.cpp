#include "reading_notes.h"

#include "number_text.h"

namespace calc {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the number at the start of the text runs into a comma with a
// digit after it ("7,40", "7 ,4"): a decimal comma, read only up to it.
bool CutAtDecimalComma(std::string_view text) {
    bool digitBefore = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digitBefore = true;
        } else if (c == ',') {
            std::size_t j = i + 1;
            while (j < text.size() && IsBlank(text[j])) ++j;
            return digitBefore && j < text.size() && IsDigit(text[j]);
        } else if (!(IsBlank(c) || c == '+' || c == '-' || c == '.')) {
            return false;
        }
    }
    return false;
}

}  // namespace

std::string Quoted(std::string_view text) {
    constexpr std::size_t kMostShown = 16;  // characters, not bytes
    std::size_t shown = 0;
    std::size_t end = 0;
    while (end < text.size() && shown < kMostShown) {
        ++end;
        // UTF-8 continuation bytes belong to the character before them.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        ++shown;
    }
    std::string quoted = "「" + std::string(text.substr(0, end));
    if (end < text.size()) quoted += "…";
    return quoted + "」";
}

std::optional<std::string> LenientCaution(std::string_view text) {
    if (StrictValue(text)) return std::nullopt;
    bool blank = true;
    for (char c : text) blank = blank && IsBlank(c);
    if (blank) return std::string(kUnfilledAsZero);
    std::string caution = Quoted(text) + "按 " + ResultText(LenientValue(text)) + " 计算";
    if (CutAtDecimalComma(text)) caution += kDecimalCommaHint;
    return caution;
}

double ReadLenient(std::vector<InputNote>& notes, std::string_view field, std::string_view text) {
    if (std::optional<std::string> caution = LenientCaution(text)) {
        notes.push_back({std::string(field), std::move(*caution)});
    }
    return LenientValue(text);
}

std::optional<std::string> UnlistedCaution(std::string_view text,
                                           std::span<const char* const> items,
                                           std::string_view countedAs) {
    for (const char* item : items) {
        if (TextEquals(text, item)) return std::nullopt;
    }
    std::string caution = Quoted(text) + kNotAnItem;
    if (!countedAs.empty()) caution += "，按" + std::string(countedAs) + "计算";
    return caution;
}

void NoteUnlisted(std::vector<InputNote>& notes, std::string_view field, std::string_view text,
                  std::span<const char* const> items, std::string_view countedAs) {
    if (std::optional<std::string> caution = UnlistedCaution(text, items, countedAs)) {
        notes.push_back({std::string(field), std::move(*caution)});
    }
}

}  // namespace calc
