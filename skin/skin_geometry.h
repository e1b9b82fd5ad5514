// Where the form skin's parts lie, and the size rule of its resize strips:
// plain arithmetic on the skin's size and its bar's height, without widgets.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace skin {

// The caption buttons, and the order they are laid out from the right edge.
enum class CaptionKind { Close, Maximise, Minimise };
inline constexpr std::array<CaptionKind, 3> kButtonOrder = {
    CaptionKind::Close, CaptionKind::Maximise, CaptionKind::Minimise};

// Which caption buttons are on.
struct ShownButtons {
    bool close = true;
    bool maximise = false;
    bool minimise = true;
    bool isOn(CaptionKind kind) const;
};

// What lies under a point of the skin that no held control or caption button
// covers. The strips and their corner only while they are shown.
enum class SkinPart { Body, Bar, RightStrip, BottomStrip, Corner };

inline constexpr int kIconSize = 16;
inline constexpr int kButtonSize = 18;
// The lowest bar, kept for small fonts.
inline constexpr int kLeastBarHeight = kIconSize + 15;

// The bar's height for a bold font whose line is `fontHeight` pixels high
// (at least kLeastBarHeight).
int BarHeightFor(int fontHeight);

// A caption button's place in a skin `width` wide; empty when it is off.
QRect CaptionButtonRect(CaptionKind kind, int width, int barHeight, ShownButtons shown);
// The space the caption may fill.
QRect CaptionRect(int width, int barHeight, ShownButtons shown);
// Where the icon is drawn.
QRect IconRect(int barHeight);
// A left press here opens the system menu.
bool OnIcon(QPoint pos, int barHeight);

QRect RightStripRect(QSize size, int barHeight);
QRect BottomStripRect(QSize size);
SkinPart PartAt(QPoint pos, QSize size, int barHeight, bool stripsShown);

// The window's new size while `grabbed` (a strip or the corner) is dragged
// with the pointer at `pointer` in the window: the width follows the pointer's
// x and the height its y, 5 pixels beyond it, the pointer held at x >= 130 and
// y >= barHeight + 15; a strip leaves the other measure as it is.
QSize ResizedSize(QSize current, QPoint pointer, int barHeight, SkinPart grabbed);

}  // namespace skin
