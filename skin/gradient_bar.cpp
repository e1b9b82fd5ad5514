#include "gradient_bar.h"

#include <QPainter>
#include <algorithm>

#include "blend.h"

namespace skin {

GradientBar::GradientBar(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBar::setStartColor(const QColor& colour) {
    start_ = colour;
    update();
}

void GradientBar::setEndColor(const QColor& colour) {
    end_ = colour;
    update();
}

void GradientBar::setDirection(Direction direction) {
    direction_ = direction;
    update();
}

void GradientBar::setValue(int value) {
    value_ = value;
    update();
}

void GradientBar::setMax(int max) {
    max_ = max;
    update();
}

void GradientBar::setBorder(bool border) {
    border_ = border;
    update();
}

QColor GradientBar::bandColour(int band) const {
    return Blend(start_, end_, band / double(kBands - 1));
}

// The band that covers the pixel `position` pixels after the start edge.
int GradientBar::bandAt(int position, int length) {
    if (length >= kBands) return int(qint64(position) * kBands / length);
    // A band is thinner than a pixel here: step once per pixel so that both
    // edges still show the exact start and end colours.
    if (length <= 1) return 0;
    return qRound(position * (kBands - 1) / double(length - 1));
}

void GradientBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool across = direction_ == LeftToRight || direction_ == RightToLeft;
    const bool reversed = direction_ == RightToLeft || direction_ == BottomToTop;
    // The gradient spans the whole control, also where the parent clips it.
    const int length = across ? width() : height();
    const int breadth = across ? height() : width();
    const int filled = max_ > 0 ? int(qint64(length) * std::clamp(value_, 0, max_) / max_) : 0;

    // A strip of `count` pixels beginning `from` pixels after the start edge.
    const auto strip = [&](int from, int count) {
        const int at = reversed ? length - from - count : from;
        return across ? QRect(at, 0, count, breadth) : QRect(0, at, breadth, count);
    };

    painter.fillRect(strip(filled, length - filled), palette().color(QPalette::Window));
    for (int from = 0; from < filled;) {
        const int band = bandAt(from, length);
        int to = from + 1;
        while (to < filled && bandAt(to, length) == band) ++to;
        painter.fillRect(strip(from, to - from), bandColour(band));
        from = to;
    }
    if (border_) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace skin
