#include "blend.h"

#include <QtNumeric>
#include <algorithm>
#include <cmath>

namespace skin {

QColor Blend(const QColor& from, const QColor& to, double towardsTo, Halves halves) {
    const double t = std::clamp(towardsTo, 0.0, 1.0);
    const auto channel = [t, halves](int a, int b) {
        const double level = a * (1 - t) + b * t;
        return halves == Halves::ToEven ? static_cast<int>(std::nearbyint(level)) : qRound(level);
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

}  // namespace skin
