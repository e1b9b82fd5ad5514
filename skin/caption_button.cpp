#include "caption_button.h"

#include <QPainter>

#include "skin_paint.h"
#include "skin_texts.h"

namespace skin {

namespace {

const char* TipOf(CaptionKind kind, bool maximised) {
    switch (kind) {
        case CaptionKind::Close:
            return text::kCloseTip;
        case CaptionKind::Minimise:
            return text::kMinimise;
        case CaptionKind::Maximise:
            return maximised ? text::kRestore : text::kMaximise;
    }
    return "";
}

}  // namespace

CaptionButton::CaptionButton(CaptionKind kind, QWidget* parent)
    : QAbstractButton(parent), kind_(kind) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    resize(kButtonSize, kButtonSize);
    followWindowState();
}

void CaptionButton::followWindowState() {
    setHovered(false);
    const QString tip = QString::fromUtf8(TipOf(kind_, window()->isMaximized()));
    setToolTip(tip);
    setAccessibleName(tip);
    update();
}

void CaptionButton::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    update();
}

void CaptionButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    setHovered(true);
}

void CaptionButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    setHovered(false);
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintCaptionButton(painter, rect(), kind_, hovered_, window()->isMaximized());
}

}  // namespace skin
