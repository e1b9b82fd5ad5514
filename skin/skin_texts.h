// The form skin's own texts: its system menu's entries and its caption
// buttons' tooltips (the restore, maximise and minimise entries also name
// the buttons that do the same).
#pragma once

namespace skin::text {

inline constexpr char kRestore[] = "还原";
inline constexpr char kMinimise[] = "最小化";
inline constexpr char kMaximise[] = "最大化";
inline constexpr char kCloseEntry[] = "关闭            Alt+F4";
inline constexpr char kStayOnTop[] = "窗体置顶";
inline constexpr char kCloseTip[] = "关闭";
// What follows a shortened caption.
inline constexpr char kEllipsis[] = "...";

}  // namespace skin::text
