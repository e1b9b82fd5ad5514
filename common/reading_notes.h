// A click reads some inputs otherwise than a clinician reads their text: an
// empty field counts as 0, the lenient reading takes "7,40" as 7 and "<5"
// as 0, and a pick-list text that is none of its items counts as whatever
// the calculation makes of it. What the click computes stays exactly so;
// each such reading is noted with a caution that the window shows at the
// field, so that nothing is read silently in a way the user cannot see.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "outcome.h"

namespace calc {

// The caution texts of these readings.
inline constexpr const char* kUnfilledAsZero = "未填写，按 0 计算";
inline constexpr const char* kDecimalCommaHint = "，小数点请用“.”";
inline constexpr const char* kNotAnItem = "不是列表中的选项";

// The caution for a text read leniently: none when the text is one plain
// number (it reads as it looks); "未填写，按 0 计算" for an empty or blank
// text; otherwise "「text」按 value 计算" with the value written as a result
// text, and a hint where a decimal comma cut the number short.
std::optional<std::string> LenientCaution(std::string_view text);

// LenientValue, noting the reading in `notes` when it needs a caution.
double ReadLenient(std::vector<InputNote>& notes, std::string_view field, std::string_view text);

// The caution for a pick-list text that equals none of its items:
// "「text」不是列表中的选项", then "，按<countedAs>计算" where the click can say
// what it counted it as. None for a listed text.
std::optional<std::string> UnlistedCaution(std::string_view text,
                                           std::span<const char* const> items,
                                           std::string_view countedAs = {});

// UnlistedCaution, noted in `notes`.
void NoteUnlisted(std::vector<InputNote>& notes, std::string_view field, std::string_view text,
                  std::span<const char* const> items, std::string_view countedAs = {});

// "「text」", cut short with "…" past a length a tool tip can hold.
std::string Quoted(std::string_view text);

}  // namespace calc
