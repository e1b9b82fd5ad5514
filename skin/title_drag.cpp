/*
 * Turns pointer events on caption widgets into window moves and clicks, through one shared state
 * of press point, pointer-to-window offset and a by-hand flag. press() arms it, move() decides
 * between a click and a drag and then moves the window, and release() disarms it. eventFilter()
 * routes a watched widget's events into the same three calls.
 */
#include "title_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace skin {

TitleDrag::TitleDrag(QWidget* window) : QObject(window), window_(window) {}

void TitleDrag::press(QPoint globalPos) {
    state_ = PointerState::WaitingToMove;
    byHand_ = false;
    pressPos_ = globalPos;
    // With the window gone the offset stays zero, which is harmless because move() then returns at
    // once.
    offset_ = window_ ? globalPos - window_->pos() : QPoint();
}

bool TitleDrag::move(QPoint globalPos) {
    if (state_ == PointerState::Idle || !window_) return false;
    if (state_ == PointerState::WaitingToMove) {
        // Manhattan length adds the axes: a move of (3, 4) counts as 7, so against a distance of
        // 10 it is still a click.
        if ((globalPos - pressPos_).manhattanLength() < QApplication::startDragDistance()) {
            return false;
        }
        state_ = PointerState::Moving;
        QWindow* handle = window_->windowHandle();
        // The move is done by hand when there is no native window or the window system refuses the
        // move.
        byHand_ = !(handle && handle->startSystemMove());
    }
    // Under a system move, later moves only report the drag. The window system moves the window.
    if (byHand_) window_->move(globalPos - offset_);
    return true;
}

bool TitleDrag::release() {
    const bool click = state_ == PointerState::WaitingToMove;
    state_ = PointerState::Idle;
    byHand_ = false;
    return click;
}

void TitleDrag::watch(QWidget* handle) {
    handle->installEventFilter(this);
}

bool TitleDrag::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        // A double click re-arms like a press, so its release can still count as a click.
        case QEvent::MouseButtonDblClick: {
            // Any button, as a caption takes it.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            press(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Moves while idle or below the drag distance are not consumed and reach the widget.
            return move(mouse->globalPosition().toPoint());
        }
        case QEvent::MouseButtonRelease: {
            // A release is always consumed, even when it ends a drag and raises nothing.
            if (release()) emit clicked();
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace skin
