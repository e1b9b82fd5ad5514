// The one colour mixer of the drawn controls: the button faces, the gradient
// bar's bands, the form skin's shading and the gauge's sector.
#pragma once

#include <QColor>

namespace skin {

// How a channel that falls exactly halfway between two levels is rounded:
// up, or to the even level (the circular gauge's sector).
enum class Halves { Up, ToEven };

// The colour `towardsTo` of the way from `from` to `to` (clamped to 0..1),
// each channel from * (1 - t) + to * t rounded to a whole level; opaque.
QColor Blend(const QColor& from, const QColor& to, double towardsTo, Halves halves = Halves::Up);

}  // namespace skin
