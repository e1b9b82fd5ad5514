#include "circular_gauge.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace skin {

namespace {

// Degrees to radians as the gauge has always converted them; the points of
// its lines land on the pixels this factor gives.
constexpr double kRadiansPerDegree = 3.14159 / 180;

// Rounds to the nearest whole number, halves to the even neighbour.
int RoundHalfEven(double x) {
    return static_cast<int>(std::nearbyint(x));
}

QColor Blend(const QColor& a, const QColor& b, double s) {
    if (s <= 0) return a;
    if (s >= 1) return b;
    const auto channel = [s](int from, int to) { return RoundHalfEven(from * (1 - s) + to * s); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

// The largest whole n >= 0 with n * n < limit, or -1 when there is none.
int LargestSquareBelow(double limit) {
    if (limit <= 0) return -1;
    int n = static_cast<int>(std::sqrt(limit));
    while (n > 0 && double(n) * n >= limit) --n;
    while (double(n + 1) * (n + 1) < limit) ++n;
    return n;
}

// Screen readers read the gauge as a read-only value between its limits.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit GaugeAccessible(CircularGauge* gauge)
        : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(gauge()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return gauge()->value(); }
    void setCurrentValue(const QVariant&) override {}  // only the program sets it
    QVariant maximumValue() const override { return gauge()->maximum(); }
    QVariant minimumValue() const override { return gauge()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

  private:
    CircularGauge* gauge() const { return static_cast<CircularGauge*>(widget()); }
};

QAccessibleInterface* GaugeAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(CircularGauge::staticMetaObject.className()) && object &&
        object->isWidgetType()) {
        return new GaugeAccessible(static_cast<CircularGauge*>(object));
    }
    return nullptr;
}

}  // namespace

CircularGauge::CircularGauge(QWidget* parent) : QWidget(parent) {
    static const bool accessible = (QAccessible::installFactory(GaugeAccessibleFactory), true);
    Q_UNUSED(accessible);
    // Every paint covers the whole control with the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CircularGauge::setValue(int value) {
    value_ = std::clamp(value, min_, std::max(min_, max_));
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, value_);
        QAccessible::updateAccessibility(&event);
    }
}

void CircularGauge::setMinimum(int minimum) {
    min_ = minimum;
    setValue(value_);
}

void CircularGauge::setMaximum(int maximum) {
    max_ = maximum;
    setValue(value_);
}

void CircularGauge::setStartColor(const QColor& colour) {
    start_ = colour;
    update();
}

void CircularGauge::setMiddleColor(const QColor& colour) {
    middle_ = colour;
    update();
}

void CircularGauge::setEndColor(const QColor& colour) {
    end_ = colour;
    update();
}

void CircularGauge::setThreeColor(bool on) {
    threeColor_ = on;
    update();
}

QColor CircularGauge::sectorColour(double t) const {
    if (!threeColor_) return Blend(start_, end_, t);
    return t < 0.5 ? Blend(start_, middle_, 2 * t) : Blend(middle_, end_, 2 * t - 1);
}

void CircularGauge::setCircleColor(const QColor& colour) {
    circle_ = colour;
    update();
}

void CircularGauge::setBorderColor(const QColor& colour) {
    border_ = colour;
    update();
}

void CircularGauge::setBorderWidth(int pixels) {
    borderWidth_ = std::max(pixels, 0);
    update();
}

void CircularGauge::setNeedleColor(const QColor& colour) {
    needle_ = colour;
    update();
}

void CircularGauge::setShowNeedle(bool on) {
    showNeedle_ = on;
    update();
}

void CircularGauge::setTextColor(const QColor& colour) {
    text_ = colour;
    update();
}

void CircularGauge::setShadowColor(const QColor& colour) {
    shadow_ = colour;
    update();
}

void CircularGauge::setShowValue(bool on) {
    showValue_ = on;
    update();
}

void CircularGauge::setShowShadow(bool on) {
    showShadow_ = on;
    update();
}

void CircularGauge::setBackColor(const QColor& colour) {
    back_ = colour;
    update();
}

void CircularGauge::setAutoSize(bool on) {
    autoSize_ = on;
    update();
}

// The middle of the control, in whole pixels.
QPoint CircularGauge::center() const {
    return autoSize_ ? QPoint(width() / 2, height() / 2) : center_;
}

void CircularGauge::setCenter(const QPoint& centre) {
    center_ = centre;
    update();
}

// The smaller half less half the border, so that the border stays inside
// the control.
int CircularGauge::radius() const {
    if (!autoSize_) return radius_;
    const int half = width() > height() ? height() / 2 : width() / 2;
    return half - static_cast<int>(borderWidth_ / 2.0 + 0.5);
}

void CircularGauge::setRadius(int pixels) {
    radius_ = pixels;
    update();
}

int CircularGauge::sectorRadius() const {
    return radius() - (borderWidth_ + 1) / 2;
}

int CircularGauge::strokeWidth() const {
    const int r = radius();
    return r <= 16 ? 1 : r / 48 + 2;
}

QPoint CircularGauge::pointAt(double distance, double degrees) const {
    const double angle = degrees * kRadiansPerDegree;
    const QPoint c = center();
    // The fractions are dropped, not rounded.
    return QPoint(static_cast<int>(c.x() + distance * std::sin(angle)),
                  static_cast<int>(c.y() - distance * std::cos(angle)));
}

int CircularGauge::valueDegrees() const {
    if (max_ <= min_) return 0;
    const double fraction = double(value_ - min_) / (max_ - min_);
    return RoundHalfEven(fraction * 360);
}

void CircularGauge::setOutOfDate(bool on) {
    outOfDate_ = on;
    update();
}

void CircularGauge::setNeedsCheck(bool on) {
    needsCheck_ = on;
    update();
}

void CircularGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), back_.isValid() ? back_ : palette().color(QPalette::Button));
    paintDisc(painter);
    if (value_ > min_) {
        const int end = valueDegrees();
        for (int k = 0; k <= end; ++k) paintLine(painter, k, shownColour(sectorColour(k / 360.0)));
    }
    paintRing(painter);
    if (showNeedle_) {
        paintLine(painter, valueDegrees(),
                  shownColour(needle_.isValid() ? needle_ : palette().color(QPalette::ButtonText)));
    }
    if (showValue_) paintValue(painter);
}

// A colour as shown: its grey of the same lightness while out of date.
QColor CircularGauge::shownColour(const QColor& colour) const {
    if (!outOfDate_) return colour;
    const int grey = qGray(colour.rgb());
    return QColor(grey, grey, grey);
}

// The disc is 2R + 1 pixels across: every pixel within R + 0.5 of the
// centre pixel.
void CircularGauge::paintDisc(QPainter& painter) const {
    const QPoint c = center();
    const double edge = radius() + 0.5;
    const int rows = static_cast<int>(std::ceil(edge));
    for (int dy = -rows; dy <= rows; ++dy) {
        const int dx = LargestSquareBelow(edge * edge - double(dy) * dy);
        if (dx < 0) continue;
        painter.fillRect(c.x() - dx, c.y() + dy, 2 * dx + 1, 1, circle_);
    }
}

// The border runs along the disc's edge at the border width, half of it
// inside the disc and half outside.
void CircularGauge::paintRing(QPainter& painter) const {
    if (borderWidth_ <= 0) return;
    const QPoint c = center();
    const double inner = radius() + 0.5 - borderWidth_ / 2.0;
    const double outer = radius() + 0.5 + borderWidth_ / 2.0;
    const int rows = static_cast<int>(std::ceil(outer));
    const int x0 = c.x();
    for (int dy = -rows; dy <= rows; ++dy) {
        const int y = c.y() + dy;
        const int out = LargestSquareBelow(outer * outer - double(dy) * dy);
        if (out < 0) continue;
        const int in = inner > 0 ? LargestSquareBelow(inner * inner - double(dy) * dy) : -1;
        if (in < 0) {
            painter.fillRect(x0 - out, y, 2 * out + 1, 1, border_);
        } else {
            painter.fillRect(x0 - out, y, out - in, 1, border_);
            painter.fillRect(x0 + in + 1, y, out - in, 1, border_);
        }
    }
}

void CircularGauge::paintLine(QPainter& painter, double degrees, const QColor& colour) const {
    painter.setPen(QPen(colour, strokeWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // From the middle of the centre pixel to the middle of the end pixel, as
    // the disc is laid around the middle of the centre pixel.
    const QPointF middle(0.5, 0.5);
    painter.drawLine(QPointF(center()) + middle,
                     QPointF(pointAt(sectorRadius(), degrees)) + middle);
}

void CircularGauge::paintValue(QPainter& painter) const {
    QFont face = font();
    face.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(face);
    const QFontMetrics metrics(face);
    const QString text = QString::number(value_);
    const QPoint c = center();
    const QPoint topLeft(c.x() - metrics.horizontalAdvance(text) / 2, c.y() - metrics.height() / 2);
    const QPoint baseline = topLeft + QPoint(0, metrics.ascent());
    if (needsCheck_) {
        // The inputs' caution colour, a light amber.
        const QRect box(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
        painter.fillRect(box.adjusted(-2, -1, 3, 1), QColor(0xFF, 0xE7, 0xB3));
    }
    if (showShadow_) {
        painter.setPen(shadow_);
        painter.drawText(baseline + QPoint(1, 1), text);
    }
    painter.setPen(text_);
    painter.drawText(baseline, text);
}

}  // namespace skin
