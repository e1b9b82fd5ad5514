#include "skin_paint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include "blend.h"
#include "skin_texts.h"

namespace skin {

namespace {

constexpr int kBarShadeRows = 8;
constexpr int kShadowRows = 8;
constexpr int kOutlines = 3;

// Colours are written as the window system writes them, &H00BBGGRR&.
constexpr QRgb FromBgr(unsigned bgr) {
    return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

void PaintCross(QPainter& painter, QPoint at, const QColor& colour) {
    for (int k = 0; k < 8; ++k) {  // two strokes two pixels wide
        painter.fillRect(at.x() + 5 + k, at.y() + 5 + k, 2, 1, colour);
        painter.fillRect(at.x() + 12 - k, at.y() + 5 + k, 2, 1, colour);
    }
}

void PaintWindowOutline(QPainter& painter, QRect box, const QColor& colour) {
    painter.fillRect(box.left(), box.top(), box.width(), 2, colour);  // the thick top
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, colour);
    painter.fillRect(box.left(), box.top(), 1, box.height(), colour);
    painter.fillRect(box.right(), box.top(), 1, box.height(), colour);
}

void PaintBox(QPainter& painter, QRect box, const QColor& colour) {
    painter.fillRect(box.left(), box.top(), box.width(), 1, colour);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, colour);
    painter.fillRect(box.left(), box.top(), 1, box.height(), colour);
    painter.fillRect(box.right(), box.top(), 1, box.height(), colour);
}

}  // namespace

QColor SchemeDark() {
    return QColor(FromBgr(0x9C6113));
}

QColor SchemeLight() {
    return QColor(FromBgr(0xFEECDD));
}

QColor Halved(const QColor& colour) {
    return QColor(colour.red() / 2, colour.green() / 2, colour.blue() / 2);
}

QString Shortened(const QString& text, const QFontMetrics& metrics, int space) {
    if (metrics.horizontalAdvance(text) <= space) return text;
    const QString dots = QString::fromUtf8(text::kEllipsis);
    if (metrics.horizontalAdvance(dots) > space) return QString();
    qsizetype fits = 0;  // a head of this length fits
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (metrics.horizontalAdvance(text.left(middle) + dots) <= space) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    // Never split a surrogate pair.
    if (fits > 0 && text.at(fits - 1).isHighSurrogate()) --fits;
    return text.left(fits) + dots;
}

void PaintBar(QPainter& painter, const BarLook& bar) {
    const QColor dark = SchemeDark();
    const QColor light = SchemeLight();
    for (int row = 0; row < kBarShadeRows && row < bar.height; ++row) {
        painter.fillRect(0, row, bar.width, 1, Blend(light, dark, double(row) / kBarShadeRows));
    }
    if (bar.height > kBarShadeRows) {
        painter.fillRect(0, kBarShadeRows, bar.width, bar.height - kBarShadeRows, dark);
    }
    if (!bar.icon.isNull()) painter.drawPixmap(IconRect(bar.height), bar.icon);
    if (!bar.caption.isEmpty()) {
        painter.setFont(bar.font);
        painter.setPen(light);
        painter.drawText(bar.captionRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         bar.caption);
    }
}

void PaintFrame(QPainter& painter, QSize size, int barHeight, const QColor& body) {
    const int w = size.width();
    const int h = size.height();
    const int top = barHeight;
    if (h <= top) return;

    // The body, with the shadow that the bar casts on it.
    painter.fillRect(0, top, w, h - top, body);
    const QColor shade = Halved(body);
    for (int row = 0; row < kShadowRows && top + row < h; ++row) {
        painter.fillRect(0, top + row, w, 1, Blend(shade, body, double(row) / kShadowRows));
    }

    // Three nested outlines along the left, right and bottom edges.
    const QColor dark = SchemeDark();
    const QColor outlines[kOutlines] = {dark, dark, Halved(dark)};
    for (int k = 0; k < kOutlines; ++k) {
        const int bottom = h - 1 - k;
        if (bottom < top) break;
        painter.fillRect(k, top, 1, bottom - top + 1, outlines[k]);
        painter.fillRect(w - 1 - k, top, 1, bottom - top + 1, outlines[k]);
        painter.fillRect(k, bottom, w - 2 * k, 1, outlines[k]);
    }
}

void PaintCaptionButton(QPainter& painter, QRect box, CaptionKind kind, bool hovered,
                        bool maximised) {
    const QColor dark = SchemeDark();
    QColor glyph = SchemeLight();
    if (hovered) {
        const QColor from = Blend(dark, Qt::white, 0.5);
        for (int row = 0; row < box.height(); ++row) {
            painter.fillRect(box.left(), box.top() + row, box.width(), 1,
                             Blend(from, Qt::white, double(row) / (box.height() - 1)));
        }
        PaintBox(painter, box, dark);
        glyph = dark;
    }
    const QPoint at = box.topLeft();
    switch (kind) {
        case CaptionKind::Close:
            PaintCross(painter, at, glyph);
            break;
        case CaptionKind::Minimise:
            painter.fillRect(at.x() + 5, at.y() + 11, 8, 3, glyph);
            break;
        case CaptionKind::Maximise:
            if (maximised) {
                // The window behind shows only where the one in front leaves it.
                const QRect front(at + QPoint(3, 7), QSize(8, 7));
                painter.save();
                painter.setClipRegion(QRegion(box) - QRegion(front));
                PaintWindowOutline(painter, QRect(at + QPoint(6, 3), QSize(8, 7)), glyph);
                painter.restore();
                PaintWindowOutline(painter, front, glyph);
            } else {
                PaintWindowOutline(painter, QRect(at + QPoint(4, 4), QSize(10, 9)), glyph);
            }
            break;
    }
}

}  // namespace skin
