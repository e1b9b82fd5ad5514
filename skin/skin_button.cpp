#include "skin_button.h"

#include <QBitmap>
#include <QEnterEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "blend.h"

namespace skin {

namespace {

// Windows XP (Luna) push-button colours.
const QColor kXpOutline(0x00, 0x3C, 0x74);
const QColor kXpDisabledOutline(0xC9, 0xC7, 0xBA);
const QColor kXpHotTop(0xFF, 0xF0, 0xCF);
const QColor kXpHotBottom(0xE5, 0x97, 0x00);
const QColor kXpFocusTop(0xCE, 0xE7, 0xFF);
const QColor kXpFocusBottom(0x69, 0x82, 0xEE);
const QColor kFlatLight(Qt::white);
const QColor kFlatShadow(0x80, 0x80, 0x80);

// How far the XP look clips each corner, in pixels along each edge.
constexpr int kXpCorner = 2;
// The width of the hover and focus rim inside the outline.
constexpr int kXpRim = 2;
// How far the bevelled look cuts each corner.
constexpr int kBevelCorner = 3;
// The bevelled face against the button face: darker at rest, lighter under
// the pointer and lighter still while pressed.
constexpr int kBevelRest = -15;
constexpr int kBevelHover = 1;
constexpr int kBevelDown = 24;

// Cuts the square corners of `polygon` back by `cut` pixels along both of their
// edges; the corners of a slanted edge stay sharp.
QPolygon Chamfered(const QPolygon& polygon, int cut) {
    const auto step = [cut](int d) { return d > 0 ? cut : d < 0 ? -cut : 0; };
    QPolygon out;
    const int n = polygon.size();
    for (int i = 0; i < n; ++i) {
        const QPoint here = polygon[i];
        const QPoint before = polygon[(i + n - 1) % n] - here;
        const QPoint after = polygon[(i + 1) % n] - here;
        if ((before.x() != 0 && before.y() != 0) || (after.x() != 0 && after.y() != 0)) {
            out << here;
            continue;
        }
        out << here + QPoint(step(before.x()), step(before.y()))
            << here + QPoint(step(after.x()), step(after.y()));
    }
    return out;
}

}  // namespace

SkinButton::SkinButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);  // the hover rim follows the outline, not the rectangle
}

void SkinButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    keyed_ = picture;
    if (!picture.isNull()) {
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        keyed_.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, 0))));
    }
    updateGeometry();
    update();
}

void SkinButton::setShape(Shape shape) {
    shape_ = shape;
    setMask(area());
    update();
}

void SkinButton::setLook(Look look) {
    look_ = look;
    setMask(area());
    update();
}

QSize SkinButton::sizeHint() const {
    const QFontMetrics metrics(font());
    int height = metrics.height() + 8;
    int width = metrics.horizontalAdvance(text()) + 12;
    if (!picture_.isNull()) {
        height = std::max(height, kPictureSize + 8);
        width += kPictureSize + 2;
    }
    if (shape_ == SlantLeft || shape_ == SlantRight) width += height;
    if (shape_ == SlantBoth) width += 2 * height;
    return {width, height};
}

// The four corners of the outline moved `inset` pixels inwards, in pixel-edge
// coordinates, clockwise from the top left. A slanted edge moves sideways, so
// that a one-pixel inset takes one pixel off every row.
QPolygon SkinButton::corners(int inset) const {
    const int w = width();
    const int h = height();
    const int k = inset;
    const bool slantLeft = shape_ == SlantLeft || shape_ == SlantBoth;
    const bool slantRight = shape_ == SlantRight || shape_ == SlantBoth;
    return QPolygon{QPoint(slantLeft ? 2 * k : k, k), QPoint(slantRight ? w - h : w - k, k),
                    QPoint(slantRight ? w - 2 * k : w - k, h - k),
                    QPoint(slantLeft ? h : k, h - k)};
}

// The outline moved `inset` pixels inwards, its square corners cut back as
// the look has them.
QPolygon SkinButton::outline(int inset) const {
    const QPolygon square = corners(inset);
    switch (look_) {
        case XpTheme:
            return Chamfered(square, std::max(kXpCorner - inset, 0));
        case Bevelled:
            return Chamfered(square, std::max(kBevelCorner - inset, 0));
        case FlatRaised:
            break;
    }
    return square;
}

// The pixels whose centres lie inside outline(inset). With no inset: the mask,
// the clip and the clickable area alike.
QRegion SkinButton::area(int inset) const {
    if (size().isEmpty()) return {};
    QBitmap bitmap(size());
    bitmap.fill(Qt::color0);
    QPainter painter(&bitmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawPolygon(outline(inset));
    painter.end();
    return QRegion(bitmap);
}

bool SkinButton::hitButton(const QPoint& pos) const {
    return area().contains(pos);
}

void SkinButton::resizeEvent(QResizeEvent* event) {
    // The mask keeps presses and the pointer in the cut-off corners for the
    // widgets underneath, such as a neighbour whose slanted edge runs there.
    setMask(area());
    QAbstractButton::resizeEvent(event);
}

void SkinButton::mouseMoveEvent(QMouseEvent* event) {
    setHovered(hitButton(event->position().toPoint()));
    QAbstractButton::mouseMoveEvent(event);
}

void SkinButton::enterEvent(QEnterEvent* event) {
    setHovered(hitButton(event->position().toPoint()));
    QAbstractButton::enterEvent(event);
}

void SkinButton::leaveEvent(QEvent* event) {
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void SkinButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click starts no second click.
    event->accept();
}

void SkinButton::setHovered(bool hovered) {
    if (hovered == hovered_) return;
    hovered_ = hovered;
    update();
}

void SkinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRegion whole = area();
    const QRegion inside = area(1);
    painter.setClipRegion(whole);
    switch (look_) {
        case XpTheme:
            paintXpFace(painter, whole, inside);
            break;
        case FlatRaised:
            paintFlatFace(painter, whole, inside);
            break;
        case Bevelled:
            paintBevelledFace(painter, whole);
            break;
    }
    painter.setClipRegion(inside);
    paintContent(painter);
}

void SkinButton::paintXpFace(QPainter& painter, const QRegion& whole, const QRegion& inside) const {
    const QColor face = palette().color(QPalette::Button);
    QLinearGradient shade(0, 0, 0, height());
    if (!isEnabled()) {
        shade.setColorAt(0, face);
    } else if (isDown()) {
        shade.setColorAt(0, face.darker(118));
        shade.setColorAt(0.2, face.darker(110));
        shade.setColorAt(1, face.darker(104));
    } else {
        shade.setColorAt(0, Qt::white);
        shade.setColorAt(0.45, Blend(face, Qt::white, 0.5));
        shade.setColorAt(0.85, face);
        shade.setColorAt(1, face.darker(112));
    }
    painter.fillRect(rect(), shade);

    if (isEnabled() && !isDown() && (hovered_ || hasFocus())) {
        QLinearGradient rim(0, 0, 0, height());
        rim.setColorAt(0, hovered_ ? kXpHotTop : kXpFocusTop);
        rim.setColorAt(1, hovered_ ? kXpHotBottom : kXpFocusBottom);
        painter.setClipRegion(inside - area(1 + kXpRim));
        painter.fillRect(rect(), rim);
    }
    painter.setClipRegion(whole - inside);
    painter.fillRect(rect(), isEnabled() ? kXpOutline : kXpDisabledOutline);
}

void SkinButton::paintFlatFace(QPainter& painter, const QRegion& whole,
                               const QRegion& inside) const {
    painter.fillRect(rect(), palette().color(QPalette::Button));
    // Light falls from the top left: the frame is lit above the diagonal from
    // the bottom-left to the top-right corner, and in shadow below it; pressed,
    // the other way round.
    const QPolygon corners = outline();
    const QRegion frame = whole - inside;
    const QRegion upperLeft(QPolygon{QPoint(0, 0), corners[1], corners[3]});
    painter.setClipRegion(frame & upperLeft);
    painter.fillRect(rect(), isDown() ? kFlatShadow : kFlatLight);
    painter.setClipRegion(frame - upperLeft);
    painter.fillRect(rect(), isDown() ? kFlatLight : kFlatShadow);

    if (hasFocus()) {
        painter.setClipRegion(inside);
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

QColor SkinButton::bevelledFace() const {
    const QColor face = palette().color(QPalette::Button);
    const int shift = isDown() ? kBevelDown : hovered_ ? kBevelHover : kBevelRest;
    const auto channel = [shift](int c) { return std::clamp(c + shift, 0, 255); };
    return QColor(channel(face.red()), channel(face.green()), channel(face.blue()));
}

// Two bands inside the cut outline, lit above the diagonal from the
// bottom-left to the top-right corner and in shadow below it: an outer band
// of strong contrast and an inner one of soft contrast.
void SkinButton::paintBevelledFace(QPainter& painter, const QRegion& whole) const {
    const QColor face = bevelledFace();
    painter.fillRect(rect(), face);
    const QPolygon square = corners(0);
    const QRegion upperLeft(QPolygon{QPoint(0, 0), square[1], square[3]});
    const QRegion inner = area(1);
    const QRegion bands[] = {whole - inner, inner - area(2)};
    const QColor light[] = {Blend(face, Qt::white, 0.8), Blend(face, Qt::white, 0.4)};
    const QColor dark[] = {face.darker(220), face.darker(140)};
    for (int band = 0; band < 2; ++band) {
        painter.setClipRegion(bands[band] & upperLeft);
        painter.fillRect(rect(), light[band]);
        painter.setClipRegion(bands[band] - upperLeft);
        painter.fillRect(rect(), dark[band]);
    }
    if (hasFocus()) {
        painter.setClipRegion(area(2));
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void SkinButton::paintContent(QPainter& painter) const {
    const int h = height();
    const bool slantLeft = shape_ == SlantLeft || shape_ == SlantBoth;
    const bool slantRight = shape_ == SlantRight || shape_ == SlantBoth;
    const int margin = look_ == XpTheme ? 4 : 3;
    if (look_ == FlatRaised && isDown()) painter.translate(1, 1);

    int captionLeft = margin + (slantLeft ? h / 2 : 0);
    if (!keyed_.isNull()) {
        QRect box(0, (h - kPictureSize) / 2, kPictureSize, kPictureSize);
        // Wholly right of a slanted left edge, which is furthest right at the bottom.
        box.moveLeft(margin + (slantLeft ? box.bottom() + 1 : 0));
        if (!isEnabled()) painter.setOpacity(0.5);
        painter.drawPixmap(box, keyed_);
        painter.setOpacity(1);
        captionLeft = box.right() + 1 + 2;
    }
    const int captionRight = width() - margin - (slantRight ? h / 2 : 0);
    const QRect space(captionLeft, 0, std::max(captionRight - captionLeft, 0), h);
    // A caption wider than its space starts at the picture rather than run over it.
    const bool fits = painter.fontMetrics().horizontalAdvance(text()) <= space.width();
    const int flags =
        Qt::AlignVCenter | Qt::TextShowMnemonic | (fits ? Qt::AlignHCenter : Qt::AlignLeft);

    if (look_ == FlatRaised) {
        painter.setPen(palette().color(QPalette::Button).darker(150));
        painter.drawText(space.translated(1, 1), flags, text());
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(space, flags, text());
}

}  // namespace skin
