// The words of every caution a number field or pick-list shows, in one
// place, so that they keep one voice: short, saying what was read or what
// lies outside the usual, and asking for a check.
#pragma once

namespace calc {

// A value outside its field's plausible range: "超出常见范围 1～4.5 mmol/L".
inline constexpr const char* kOutOfRange = "超出常见范围 ";
// A likely unit slip: "若为 mg/dL：100 mg/dL ≈ 5.56 mmol/L".
inline constexpr const char* kIfInOtherUnit = "若为";
// The close of a range caution.
inline constexpr const char* kPleaseCheck = "，请核对";

// Readings a click makes otherwise than the text looks: an empty field,
// a number cut short at a decimal comma, a pick-list text that is none of
// the list's items.
inline constexpr const char* kUnfilledAsZero = "未填写，按 0 计算";
inline constexpr const char* kDecimalCommaHint = "，小数点请用“.”";
inline constexpr const char* kNotAnItem = "不是列表中的选项";

}  // namespace calc
