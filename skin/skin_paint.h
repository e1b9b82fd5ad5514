// How the form skin looks: its bar, its frame and the glyphs of its caption
// buttons, drawn pixel for pixel in the blue scheme.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include "skin_geometry.h"

class QFontMetrics;
class QPainter;

namespace skin {

// The pair every part of the frame is drawn with.
QColor SchemeDark();
QColor SchemeLight();

QColor Halved(const QColor& colour);

// The longest head of `text` that fits `space` with "..." after it, or the
// whole text when it fits; nothing when not even the dots fit.
QString Shortened(const QString& text, const QFontMetrics& metrics, int space);

// The bar across `width`: its shading, the icon and the caption.
struct BarLook {
    int width = 0;
    int height = 0;
    QPixmap icon;
    QFont font;
    QString caption;
    QRect captionRect;
};
void PaintBar(QPainter& painter, const BarLook& bar);

// The body below the bar, the bar's shadow on it and the three outlines.
void PaintFrame(QPainter& painter, QSize size, int barHeight, const QColor& body);

// A caption button in `box` (18 x 18): its glyph, and under the pointer the
// hover face and frame.
void PaintCaptionButton(QPainter& painter, QRect box, CaptionKind kind, bool hovered,
                        bool maximised);

}  // namespace skin
