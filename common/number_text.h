// Reading numbers out of field texts and writing results back into them.
// Every program reads and writes numbers only through these functions, so
// all five behave the same way on odd input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Reads the longest number at the start of the text; never fails.
// Blanks, tabs and line feeds are skipped wherever they stand. A text with
// no digit reads as 0. A number beyond the range of a double gives the
// largest finite double of its sign; one below the smallest magnitude gives
// the nearest double (0 or a subnormal).
double LenientValue(std::string_view text);

// Reads the whole text (leading and trailing blanks allowed) as one number;
// empty when the text is not exactly one number or lies beyond the range of
// a double.
std::optional<double> StrictValue(std::string_view text);

// StrictValue, rounded half to even, within the 32-bit signed range.
std::optional<std::int32_t> WholeValue(std::string_view text);

// The general decimal text of a finite double (finite values only: the
// checked arithmetic keeps others away; debug builds assert it): 15 significant digits, no
// trailing zeros, plain digits from 1E-04 up to (not including) 1E+15 and an
// exponent form ('1.5E+20', '1E-05') outside that range. Both readers read
// the text back to the value rounded to 15 significant digits.
std::string ResultText(double x);

// Field texts are compared exactly: case-sensitive, no trimming, no folding.
inline bool TextEquals(std::string_view a, std::string_view b) {
    return a == b;
}

// The ASCII character for a form that an input method or a Chinese document
// writes in a number field: a full-width form (U+FF01 to U+FF5E), the
// ideographic full stop (a decimal point typed in Chinese punctuation mode)
// and the ideographic space. Any other character comes back as it is. One
// UTF-16 unit always gives one, so a caret keeps its place in the text.
constexpr char16_t FoldWideForm(char16_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<char16_t>(c - 0xFF01 + 0x21);
    if (c == 0x3002) return u'.';
    if (c == 0x3000) return u' ';
    return c;
}

// A UTF-8 text with every such form folded to ASCII; everything else,
// invalid UTF-8 included, stays byte for byte. The readers above are not
// changed by it: the number fields fold what arrives before a click reads.
std::string FoldWideForms(std::string_view utf8);

// A field is empty only when its text has no characters at all.
inline bool IsEmptyText(std::string_view text) {
    return text.empty();
}

}  // namespace calc
