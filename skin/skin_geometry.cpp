#include "skin_geometry.h"

#include <algorithm>
#include <cmath>

namespace skin {

namespace {

constexpr int kBarBeyondFont = 10;
constexpr int kCloseButtonInset = 24;  // from the right edge to the close button's left edge
constexpr int kButtonPitch = 21;
constexpr int kButtonBelowMiddle = 2;
constexpr int kCaptionLeft = 31;
constexpr int kCaptionGap = 6;  // between the caption and the leftmost caption button
constexpr int kIconLeft = 9;
constexpr int kIconBelowMiddle = 2;
// The icon's press zone: more than this and less than kIconZoneEnd pixels
// from the left edge.
constexpr int kIconZoneStart = 2;
constexpr int kIconZoneEnd = 24;
constexpr int kStripWidth = 3;
constexpr int kStripInset = 1;  // between a strip and its edge
constexpr int kRightStripBelowBar = 9;
constexpr int kBottomStripEnds = 4;  // from either end of the bottom edge
constexpr int kCornerReach = 11;
constexpr int kLeastPointerX = 130;
constexpr int kLeastPointerBelowBar = 15;
constexpr int kSizeBeyondPointer = 5;

}  // namespace

bool ShownButtons::isOn(CaptionKind kind) const {
    switch (kind) {
        case CaptionKind::Close:
            return close;
        case CaptionKind::Maximise:
            return maximise;
        case CaptionKind::Minimise:
            return minimise;
    }
    return false;
}

int BarHeightFor(int fontHeight) {
    return std::max(fontHeight + kBarBeyondFont, kLeastBarHeight);
}

QRect CaptionButtonRect(CaptionKind kind, int width, int barHeight, ShownButtons shown) {
    // Halves of (h - 18) / 2 go to the even neighbour.
    const int top =
        static_cast<int>(std::nearbyint((barHeight - kButtonSize) / 2.0)) + kButtonBelowMiddle;
    int left = width - kCloseButtonInset;
    for (const CaptionKind each : kButtonOrder) {
        if (!shown.isOn(each)) continue;
        if (each == kind) return QRect(left, top, kButtonSize, kButtonSize);
        left -= kButtonPitch;
    }
    return QRect();
}

QRect CaptionRect(int width, int barHeight, ShownButtons shown) {
    int right = width;  // the leftmost caption button's left edge
    for (const CaptionKind each : kButtonOrder) {
        const QRect button = CaptionButtonRect(each, width, barHeight, shown);
        if (!button.isNull()) right = std::min(right, button.left());
    }
    return QRect(kCaptionLeft, 0, std::max(0, right - kCaptionGap - kCaptionLeft), barHeight);
}

QRect IconRect(int barHeight) {
    return QRect(kIconLeft, (barHeight - kIconSize) / 2 + kIconBelowMiddle, kIconSize, kIconSize);
}

bool OnIcon(QPoint pos, int barHeight) {
    return pos.y() >= 0 && pos.y() < barHeight && pos.x() > kIconZoneStart &&
           pos.x() < kIconZoneEnd;
}

QRect RightStripRect(QSize size, int barHeight) {
    const int top = barHeight + kRightStripBelowBar;
    return QRect(size.width() - kStripInset - kStripWidth, top, kStripWidth,
                 size.height() - kStripInset - top);
}

QRect BottomStripRect(QSize size) {
    return QRect(kBottomStripEnds, size.height() - kStripInset - kStripWidth,
                 size.width() - 2 * kBottomStripEnds, kStripWidth);
}

SkinPart PartAt(QPoint pos, QSize size, int barHeight, bool stripsShown) {
    if (stripsShown) {
        const bool right = RightStripRect(size, barHeight).contains(pos);
        if (right || BottomStripRect(size).contains(pos)) {
            if (size.width() - pos.x() <= kCornerReach && size.height() - pos.y() <= kCornerReach) {
                return SkinPart::Corner;
            }
            return right ? SkinPart::RightStrip : SkinPart::BottomStrip;
        }
    }
    return pos.y() >= 0 && pos.y() < barHeight ? SkinPart::Bar : SkinPart::Body;
}

QSize ResizedSize(QSize current, QPoint pointer, int barHeight, SkinPart grabbed) {
    const int x = std::max(pointer.x(), kLeastPointerX);
    const int y = std::max(pointer.y(), barHeight + kLeastPointerBelowBar);
    QSize size = current;
    if (grabbed == SkinPart::RightStrip || grabbed == SkinPart::Corner) {
        size.setWidth(x + kSizeBeyondPointer);
    }
    if (grabbed == SkinPart::BottomStrip || grabbed == SkinPart::Corner) {
        size.setHeight(y + kSizeBeyondPointer);
    }
    return size;
}

}  // namespace skin
